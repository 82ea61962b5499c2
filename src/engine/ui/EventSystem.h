#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Touch.h"
#include "engine/ui/CanvasBatches.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/TouchRaycast.h"

namespace engine {

class Scene;

// Turns the frame's touches into pointer events for the UI of its scene. For every finger it
// finds the topmost raycast target under it (in drawing order, canvases sorted) and sends
// enter, exit, down, up, click and drag events to the handler components. Each finger has its
// own state; a drag stays with the object it began on wherever the finger goes.
//
// Handlers may change the system while it sends: turning it off (or calling CancelAll) lets the
// event being sent finish, sends nothing more of that frame, and then releases every finger
// without clicks. The fingers' records live as long as the system, so nothing a handler does
// leaves the sending holding a freed one. A handler that removes the system itself uses
// Destroy (done at the end of the frame), never DestroyImmediate.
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
  // without a click, as if the touch had been cancelled; a finger is pressed only by a touch
  // that begins. A disabled system does nothing.
  void Process(const std::vector<Touch>& touches);

  // The frame's ray casts: one per touch given to the last Process, in the order of the
  // touches, cast over the canvases as they were when the frame began. Components that look at
  // touches themselves (a draggable item watching for fingers that land on it) read these
  // instead of casting rays of their own; they hold until the next Process.
  std::span<const TouchRaycast> FrameRaycasts() const {
    return {_frameRaycasts.data(), _frameRaycastCount};
  }
  // The frame's ray cast of one finger, or null when that finger sent no touch this frame.
  const TouchRaycast* FrameRaycast(int fingerId) const;

  // Every raycast target under the screen point, topmost first, as the scene is now. The
  // second form reuses the caller's vector and, once the buffers have grown, allocates nothing.
  std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint) const;
  void RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const;

  // The state of a finger that is down, or null.
  const PointerEventData* Pointer(int fingerId) const;
  // Releases every finger without clicks (also done when the system is disabled). Called while
  // an event is being sent, it happens once that event is done.
  void CancelAll();

  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A finger's record. Records are reused for later fingers and freed only with the system.
  struct PointerRecord {
    PointerEventData data;
    bool down = false;
  };
  class Sending;

  void CastFrameRays(const std::vector<Touch>& touches);
  void Dispatch(const Touch& touch, const TouchRaycast& cast);
  PointerRecord* FindDown(int fingerId) const;
  PointerRecord& FreeRecord();
  void UpdateHover(PointerEventData& pointer, Object* target);
  void Press(PointerRecord& record, const Touch& touch, const TouchRaycast& cast);
  void Move(PointerEventData& pointer, const Touch& touch, const TouchRaycast& cast);
  void Release(PointerRecord& record, bool cancelled);
  void ReleaseAll();

  float _dragThreshold = 10.0f;  // screen pixels a finger moves before a drag begins
  std::vector<std::unique_ptr<PointerRecord>> _records;
  bool _sending = false;
  bool _cancelRequested = false;

  // Buffers kept from frame to frame so that a frame allocates nothing once they have grown.
  mutable CanvasBatches _batches;
  std::vector<TouchRaycast> _frameRaycasts;  // the first _frameRaycastCount are this frame's
  size_t _frameRaycastCount = 0;
  std::vector<Ref<Object>> _exiting;
  std::vector<Ref<Object>> _entering;
};

}  // namespace engine
