#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;

// One textured quad of a frame, in the order it is drawn (later quads cover earlier ones).
// Corners are screen pixels with the origin at the bottom-left, in the order bottom-left,
// top-left, top-right, bottom-right; uv are 0..1 over the texture with v = 0 at its top.
struct DrawQuad {
  std::array<glm::vec2, 4> corners;
  std::array<glm::vec2, 4> uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
  Color color = Color::White();        // multiplies the texture
  const Texture* texture = nullptr;    // none: a solid quad of the colour
  const Material* material = nullptr;  // none: the default UI shader
  // Screen rectangle outside which nothing of the quad is drawn (a scroll area's mask).
  bool clipped = false;
  glm::vec2 clipMin{0, 0};
  glm::vec2 clipMax{0, 0};
};

using DrawList = std::vector<DrawQuad>;

}  // namespace engine
