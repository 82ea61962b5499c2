/*
 * Reduces each rectangle to the upright box around its world corners, ignoring depth, and answers
 * both hit tests by comparing box edges.
 */
#include "framework/RectUtility.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace Tessel {
namespace {

struct Bounds {
  glm::vec2 min;
  glm::vec2 max;
};

Bounds WorldBounds(const engine::RectTransform& rect) {
  auto corners = rect.GetWorldCorners();
  // Starting from a real corner keeps the origin out of the box.
  Bounds bounds{glm::vec2(corners[0]), glm::vec2(corners[0])};
  for (const glm::vec3& corner : corners) {
    bounds.min = glm::min(bounds.min, glm::vec2(corner));
    bounds.max = glm::max(bounds.max, glm::vec2(corner));
  }
  return bounds;
}

}  // namespace

bool RectUtility::Contains(const engine::RectTransform& src, const engine::RectTransform& dest) {
  Bounds a = WorldBounds(src);
  Bounds b = WorldBounds(dest);
  // A gap on one axis is enough to separate the boxes. Spans 0 to 2 and 2 to 5 still meet, since 2
  // < 2 is false.
  return !(a.max.x < b.min.x || a.max.y < b.min.y || b.max.x < a.min.x || b.max.y < a.min.y);
}

bool RectUtility::Contains(const glm::vec2& src, const engine::RectTransform& dest) {
  Bounds b = WorldBounds(dest);
  return src.x >= b.min.x && src.x <= b.max.x && src.y >= b.min.y && src.y <= b.max.y;
}

}  // namespace Tessel
