#pragma once

#include <glm/glm.hpp>

namespace engine {

// A screen rectangle outside which nothing of an element is drawn or hit (a scroll area's
// mask, the bars beside a letterboxed canvas). An inactive clip lets everything through.
struct ClipRect {
  bool active = false;
  glm::vec2 min{0, 0};
  glm::vec2 max{0, 0};

  static ClipRect Of(const glm::vec2& min, const glm::vec2& max) { return {true, min, max}; }
  bool Contains(const glm::vec2& point) const {
    return !active ||
           (point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y);
  }
  ClipRect Intersect(const ClipRect& other) const {
    if (!active) return other;
    if (!other.active) return *this;
    glm::vec2 low = glm::max(min, other.min);
    return {true, low, glm::max(low, glm::min(max, other.max))};
  }
};

}  // namespace engine
