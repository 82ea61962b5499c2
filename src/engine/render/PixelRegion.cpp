#include "engine/render/PixelRegion.h"

#include <limits>

namespace engine {

void PixelRegion::Absorb(PixelRect& rect) {
  // A merge can reach rectangles the first pass had passed, so look again after each one.
  for (size_t i = 0; i < _count;) {
    if (_rects[i].Touches(rect)) {
      rect = rect.Union(_rects[i]);
      Remove(i);
      i = 0;
    } else {
      ++i;
    }
  }
}

void PixelRegion::Add(const PixelRect& added) {
  if (added.Empty()) return;
  PixelRect rect = added;
  for (;;) {
    Absorb(rect);
    if (_count < kCapacity) {
      _rects[_count++] = rect;
      return;
    }
    // Full: merge the closest two of the list and the new one (index _count stands for it).
    auto at = [&](size_t i) -> const PixelRect& { return i == _count ? rect : _rects[i]; };
    size_t bestA = 0, bestB = 1;
    int64_t bestCost = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a <= _count; ++a) {
      for (size_t b = a + 1; b <= _count; ++b) {
        int64_t cost = at(a).Union(at(b)).Area() - at(a).Area() - at(b).Area();
        if (cost < bestCost) {
          bestCost = cost;
          bestA = a;
          bestB = b;
        }
      }
    }
    PixelRect merged = at(bestA).Union(at(bestB));
    if (bestB == _count) {  // the new one merges with a listed one
      Remove(bestA);
    } else {  // two listed ones merge; the new one takes one of their places
      Remove(bestB);
      Remove(bestA);
      _rects[_count++] = rect;
    }
    rect = merged;  // placed again on the next turn, absorbing what it now touches
  }
}

void PixelRegion::Add(const PixelRegion& other) {
  for (const PixelRect& rect : other) Add(rect);
}

PixelRect PixelRegion::Bounds() const {
  PixelRect bounds;
  for (const PixelRect& rect : *this) bounds = bounds.Union(rect);
  return bounds;
}

int64_t PixelRegion::Area() const {
  int64_t area = 0;
  for (const PixelRect& rect : *this) area += rect.Area();
  return area;
}

PixelRegion PixelRegion::Intersect(const PixelRect& bounds) const {
  PixelRegion inside;
  for (const PixelRect& rect : *this) inside.Add(rect.Intersect(bounds));
  return inside;
}

}  // namespace engine
