#include "stages/colouring/BrushStroke.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/IntCast.h"
#include "engine/render/Texture.h"

namespace {

// The x values where lo <= slope * x + offset <= hi, narrowed into [left, right].
void Narrow(float slope, float offset, float lo, float hi, float& left, float& right) {
  if (slope == 0.0f) {
    if (offset < lo || offset > hi) right = left - 1;  // no x at all
    return;
  }
  float a = (lo - offset) / slope, b = (hi - offset) / slope;
  if (a > b) std::swap(a, b);
  left = std::max(left, a);
  right = std::min(right, b);
}

// Widens [left, right] by the row's chord of the disc at centre.
void AddDisc(glm::vec2 centre, float radius, float rowY, float& left, float& right) {
  float dy = rowY - centre.y;
  if (std::abs(dy) > radius) return;
  float half = std::sqrt(radius * radius - dy * dy);
  left = std::min(left, centre.x - half);
  right = std::max(right, centre.x + half);
}

}  // namespace

engine::PixelRect PaintBrushStroke(engine::Texture& texture, glm::vec2 from, glm::vec2 to,
                                   float radius, engine::Color32 color) {
  if (radius <= 0.0f || texture.Width() <= 0 || texture.Height() <= 0) return {};
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  const glm::vec2 across = length > 0 ? glm::vec2(-along.y, along.x) / length : glm::vec2(0, 0);

  const int top =
      engine::ClampToInt(std::floor(std::min(from.y, to.y) - radius), 0, texture.Height());
  const int bottom =
      engine::ClampToInt(std::ceil(std::max(from.y, to.y) + radius), -1, texture.Height() - 1);
  int writtenLeft = texture.Width(), writtenRight = -1, writtenTop = -1, writtenBottom = -1;
  for (int y = top; y <= bottom; ++y) {
    // The brush covers one stretch of each row (it is convex): the union of the discs at both
    // ends and of the band between them.
    const float rowY = static_cast<float>(y) + 0.5f;
    float left = INFINITY, right = -INFINITY;
    AddDisc(from, radius, rowY, left, right);
    AddDisc(to, radius, rowY, left, right);
    if (length > 0) {
      float bandLeft = -INFINITY, bandRight = INFINITY;
      // 0 <= (p - from) . along <= length², and |(p - from) . across| <= radius.
      Narrow(along.x, (rowY - from.y) * along.y - from.x * along.x, 0.0f, length * length,
             bandLeft, bandRight);
      Narrow(across.x, (rowY - from.y) * across.y - from.x * across.x, -radius, radius, bandLeft,
             bandRight);
      if (bandLeft <= bandRight) {
        left = std::min(left, bandLeft);
        right = std::max(right, bandRight);
      }
    }
    if (left > right) continue;
    // Pixels whose centres x + 0.5 lie in [left, right].
    const int first = engine::ClampToInt(std::ceil(left - 0.5f), 0, texture.Width());
    const int last = engine::ClampToInt(std::floor(right - 0.5f), -1, texture.Width() - 1);
    if (first > last) continue;
    engine::Color32* row = texture.Row(y);
    int rowFirst = -1, rowLast = -1;
    for (int x = first; x <= last; ++x) {
      if (row[x] == color) continue;
      row[x] = color;
      if (rowFirst < 0) rowFirst = x;
      rowLast = x;
    }
    if (rowFirst < 0) continue;
    writtenLeft = std::min(writtenLeft, rowFirst);
    writtenRight = std::max(writtenRight, rowLast);
    if (writtenTop < 0) writtenTop = y;
    writtenBottom = y;
  }
  if (writtenTop < 0) return {};
  engine::PixelRect written{writtenLeft, writtenTop, writtenRight - writtenLeft + 1,
                            writtenBottom - writtenTop + 1};
  texture.MarkChanged(written);
  return written;
}
