#pragma once

#include <cstdint>

namespace engine {

// A rectangle of whole pixels; x, y from the top-left of the texture.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  int64_t Area() const { return Empty() ? 0 : static_cast<int64_t>(width) * height; }
  // The smallest rectangle holding both (an empty one holds nothing).
  PixelRect Union(const PixelRect& other) const;
  PixelRect Intersect(const PixelRect& other) const;
  // Whether the two share a pixel or an edge, so that their union adds little.
  bool Touches(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
