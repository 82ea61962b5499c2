#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// What one touch of this frame lands on: every raycast target under it, topmost first, cast
// once when the event system took the frame's touches, before any event of the frame was sent.
struct TouchRaycast {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0, 0};
  std::vector<RaycastResult> hits;

  const RaycastResult* Topmost() const { return hits.empty() ? nullptr : &hits.front(); }
  // Whether the object is among the hits (anywhere in the stack, not only on top).
  bool Hits(const Object& object) const {
    for (const RaycastResult& hit : hits) {
      if (hit.object == &object) return true;
    }
    return false;
  }
};

}  // namespace engine
