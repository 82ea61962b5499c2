#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/DrawQuad.h"
#include "engine/render/Texture.h"

namespace rendertest {

// A square quad around a centre, turned counter-clockwise by degrees, in screen pixels with
// the origin at the bottom-left.
inline engine::DrawQuad QuadAround(glm::vec2 centre, float size, float degrees,
                                   const engine::Texture* texture) {
  engine::DrawQuad quad;
  float half = size / 2;
  const glm::vec2 offsets[4] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
  float radians = glm::radians(degrees);
  float c = std::cos(radians), s = std::sin(radians);
  for (int i = 0; i < 4; ++i) {
    glm::vec2 o = offsets[i];
    quad.corners[i] = centre + glm::vec2(o.x * c - o.y * s, o.x * s + o.y * c);
  }
  quad.texture = texture;
  return quad;
}

// The pixel of a captured frame at a screen point (origin bottom-left).
inline engine::Color32 Probe(const engine::Texture& frame, float x, float y) {
  return frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
}

// A texture of four coloured quadrants: red top-left, green top-right, blue bottom-left,
// white bottom-right.
inline std::shared_ptr<engine::Texture> Quadrants(int size = 8) {
  auto texture = std::make_shared<engine::Texture>(size, size, "quadrants");
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      bool right = x >= size / 2, bottom = y >= size / 2;
      engine::Color32 color =
          !bottom ? (right ? engine::Color32{0, 255, 0, 255} : engine::Color32{255, 0, 0, 255})
                  : (right ? engine::Color32{255, 255, 255, 255} : engine::Color32{0, 0, 255, 255});
      texture->Row(y)[x] = color;
    }
  }
  texture->MarkAllChanged();
  return texture;
}

constexpr engine::Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

}  // namespace rendertest
