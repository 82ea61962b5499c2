/*
 * Does rectangle arithmetic on edges, where right and bottom lie one past the last pixel.
 */
#include "engine/render/PixelRect.h"

#include <algorithm>

namespace engine {

PixelRect PixelRect::Union(const PixelRect& other) const {
  // Without these checks an empty rectangle at 0, 0 would stretch the union to the corner.
  if (Empty()) return other;
  if (other.Empty()) return *this;
  int left = std::min(x, other.x);
  int top = std::min(y, other.y);
  int right = std::max(x + width, other.x + other.width);
  int bottom = std::max(y + height, other.y + other.height);
  return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::Intersect(const PixelRect& other) const {
  int left = std::max(x, other.x);
  int top = std::max(y, other.y);
  int right = std::min(x + width, other.x + other.width);
  int bottom = std::min(y + height, other.y + other.height);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

bool PixelRect::Touches(const PixelRect& other) const {
  if (Empty() || other.Empty()) return false;
  // <= lets bare edges count: x 0 with width 4 touches x 4, though Intersect finds nothing there.
  // Meeting at a corner counts too.
  return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
         other.y <= y + height;
}

}  // namespace engine
