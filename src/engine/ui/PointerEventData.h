#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// What the event system knows about one finger, handed to every handler it calls.
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0, 0};
  glm::vec2 delta{0, 0};  // movement since the last event of this finger
  glm::vec2 pressPosition{0, 0};

  // The topmost element under the finger now, and the one under it when it went down. Their
  // pointers are for the frame of the event; the Ref fields below are safe to keep.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<Object> pointerEnter;          // the topmost object the finger is over
  Ref<Object> pointerPress;          // the object that took the press (it gets the up)
  Ref<Object> rawPointerPress;       // the object under the finger when it went down
  Ref<Object> pointerDrag;           // the object the drag events go to, found at the press
  std::vector<Ref<Object>> hovered;  // every object the finger is inside, innermost first

  bool eligibleForClick = false;
  bool dragging = false;

  // The camera of the canvas the finger is over (or was over at the press).
  const UICamera& Camera() const {
    return pointerCurrentRaycast.IsValid() ? pointerCurrentRaycast.camera
                                           : pointerPressRaycast.camera;
  }
};

}  // namespace engine
