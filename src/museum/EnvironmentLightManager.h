#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/MonoSingleton.h"

class EnvironmentLight;
class LightToggle;

// Which light switches light which darkness overlay, and the share of each overlay's light
// that is on.
class EnvironmentLightManager : public Tessel::MonoSingleton<EnvironmentLightManager> {
 public:
  static constexpr const char* kTypeName = "EnvironmentLightManager";

  // Forgets every registration (the room's set-up, before its switches register).
  void Init() { _lightToggleDictionary.clear(); }
  // A switch without an overlay lights nothing and is not registered.
  void Register(LightToggle& lightToggle, EnvironmentLight* environmentLight);
  // Sum of the switched-on intensities over the sum of all (0 when they sum to nothing), handed
  // to the overlay.
  void LightChanged(EnvironmentLight* environmentLight);
  float Ratio(const EnvironmentLight* environmentLight) const;

 private:
  using Entry = std::pair<engine::Ref<EnvironmentLight>, std::vector<engine::Ref<LightToggle>>>;
  const Entry* Find(const EnvironmentLight* environmentLight) const;

  std::vector<Entry> _lightToggleDictionary;
};
