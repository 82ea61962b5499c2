#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Scene;

// Turns the frame's touches into pointer events for the UI of its scene. For every finger it
// finds the topmost raycast target under it (in drawing order, canvases sorted) and sends
// enter, exit, down, up, click and drag events to the handler components. Each finger has its
// own state; a drag stays with the object it began on wherever the finger goes.
class EventSystem : public Component {
 public:
  static constexpr const char* kTypeName = "EventSystem";
  static void Describe(TypeBuilder<EventSystem>& type) {
    type.Field("_dragThreshold", &EventSystem::_dragThreshold);
  }

  EventSystem();
  ~EventSystem() override;

  // The enabled event system that came last (none when there is none).
  static EventSystem* Current();

  // One frame: the touches on the screen now. A finger missing from the list is released
  // without a click, as if the touch had been cancelled.
  void Process(const std::vector<Touch>& touches);

  // Every raycast target under the screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint) const;
  void RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const;
  static void RaycastAll(const Scene& scene, const glm::vec2& screenPoint,
                         std::vector<RaycastResult>& out);

  // The state of a finger that is down, or null.
  const PointerEventData* Pointer(int fingerId) const;
  // Releases every finger without clicks (also done when the system is disabled).
  void CancelAll();

  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RaycastResult TopmostAt(const glm::vec2& screenPoint) const;
  void UpdateHover(PointerEventData& pointer, Object* target);
  void Press(PointerEventData& pointer);
  void Move(PointerEventData& pointer);
  void Release(PointerEventData& pointer, bool cancelled);

  float _dragThreshold = 10.0f;  // screen pixels a finger moves before a drag begins
  std::map<int, std::unique_ptr<PointerEventData>> _pointers;
};

}  // namespace engine
