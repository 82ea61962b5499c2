#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

// A touch area that lets the child drag a panel larger than the screen around under it, kept
// so that the panel's edges never come inside the screen. On a 4:3 screen the panel may travel
// 180 units less at the top and at the bottom. The scene that uses it calls Init, then SetScene
// with the panel.
class DragableScene : public engine::Button, public engine::IDragHandler, public engine::IEndDragHandler {
 public:
  static constexpr const char* kTypeName = "DragableScene";
  static void Describe(engine::TypeBuilder<DragableScene>& type) { type.Inherit<engine::Button>(); }

  // The vertical travel a 4:3 screen gives up at each end.
  static constexpr float kNarrowScreenAllowance = 180.0f;

  void Init();
  // Puts the panel under this area, centred, and works out how far it may move.
  void SetScene(engine::Object* scene);
  void OnUpdate() {}

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  // The button's own highlight, press tint and click are not used.
  void OnPointerEnter(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}
  void OnPointerClick(engine::PointerEventData&) override {}

  const glm::vec2& Min() const { return _min; }
  const glm::vec2& Max() const { return _max; }
  engine::Object* Scene() const { return _scene.Get(); }

 private:
  bool LocalPoint(const engine::PointerEventData& event, glm::vec2* local) const;
  static float Limit(float value, float low, float high);

  engine::Ref<engine::RectTransform> _tranform;
  engine::Ref<engine::RectTransform> _sceneTransform;
  engine::Ref<engine::Object> _scene;
  glm::vec2 _max{0.0f};
  glm::vec2 _min{0.0f};
  glm::vec2 _offset{0.0f};
  bool _pointerDown = false;
};
