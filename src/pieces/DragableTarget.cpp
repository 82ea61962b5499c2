/*
 * Tests a drop by reducing both rectangles to upright boxes in world space and comparing their
 * ranges on x and y.
 */
#include "pieces/DragableTarget.h"

#include <algorithm>
#include <array>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace {

struct Box {
  float minX, minY, maxX, maxY;
};

// Starts from the first corner rather than from zero, which would stretch the box to the world's
// origin. For a rotated rectangle the box is larger than the shape: a square of side 10 turned by
// 45 degrees gives a box about 14.1 wide.
Box BoxOf(const engine::RectTransform& rect) {
  const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const glm::vec3& corner : corners) {
    box.minX = std::min(box.minX, corner.x);
    box.minY = std::min(box.minY, corner.y);
    box.maxX = std::max(box.maxX, corner.x);
    box.maxY = std::max(box.maxY, corner.y);
  }
  return box;
}

}  // namespace

bool DragableTarget::Contains(const engine::RectTransform* src) const {
  const engine::RectTransform* zone = engine::RectTransform::Of(GetTransform());
  if (!src || !zone) return false;
  const Box a = BoxOf(*src);
  const Box b = BoxOf(*zone);
  // The boxes are apart as soon as one axis has a gap, so all four comparisons must hold.
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}
