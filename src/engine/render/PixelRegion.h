#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/render/PixelRect.h"

namespace engine {

// A few rectangles that together cover a set of pixels (what changed in a texture). Five
// fingers far apart stay five small rectangles instead of one that spans them all. Rectangles
// that share pixels or an edge are merged as they come; when the list is full, the two whose
// merge adds the least area are merged. A region only ever covers more than was added, never
// less. Fixed size, so keeping one costs no allocation.
class PixelRegion {
 public:
  static constexpr size_t kCapacity = 8;

  PixelRegion() = default;
  explicit PixelRegion(const PixelRect& rect) { Add(rect); }

  void Add(const PixelRect& rect);
  void Add(const PixelRegion& other);
  void Clear() { _count = 0; }

  bool Empty() const { return _count == 0; }
  size_t Size() const { return _count; }
  const PixelRect* begin() const { return _rects.data(); }
  const PixelRect* end() const { return _rects.data() + _count; }
  const PixelRect& operator[](size_t index) const { return _rects[index]; }
  // The smallest rectangle around the whole region.
  PixelRect Bounds() const;
  // Pixels the rectangles cover (they never overlap).
  int64_t Area() const;
  // The part inside `bounds`.
  PixelRegion Intersect(const PixelRect& bounds) const;

 private:
  // Takes every rectangle that touches `rect` out of the list, merged into `rect`.
  void Absorb(PixelRect& rect);
  void Remove(size_t index) { _rects[index] = _rects[--_count]; }

  std::array<PixelRect, kCapacity> _rects{};
  size_t _count = 0;
};

}  // namespace engine
