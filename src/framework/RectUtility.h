#pragma once

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

namespace Tessel {

// Hit tests of UI rectangles by the axis-aligned bounds of their world corners, so rotated and
// scaled rectangles are tested by the box around them.
class RectUtility {
 public:
  // Whether the two rectangles overlap at all (touching edges count).
  static bool Contains(const engine::RectTransform& src, const engine::RectTransform& dest);
  // Whether a world-space point lies inside dest's bounds, edges included.
  static bool Contains(const glm::vec2& src, const engine::RectTransform& dest);
};

}  // namespace Tessel
