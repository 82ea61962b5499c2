#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/MonoSingleton.h"
#include "services/RenderLayerController.h"

// Collects the render-layer controllers under it once, at start, and ticks them every frame.
class RenderLayerManager : public Tessel::MonoSingleton<RenderLayerManager> {
 public:
  static constexpr const char* kTypeName = "RenderLayerManager";

  ~RenderLayerManager() override;

  // Empties the list, then takes every active controller under the manager in hierarchy order.
  virtual void Init();
  virtual void OnUpdate();
  // Adds a controller that does not sit under the manager (the museum room's items), set up.
  void Register(RenderLayerController& controller);

  std::vector<RenderLayerController*> Controllers() const;

 private:
  std::vector<engine::Ref<RenderLayerController>> _list;
};
