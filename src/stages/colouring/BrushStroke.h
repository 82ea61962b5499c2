#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/PixelRect.h"

namespace engine {
class Texture;
}

// Paints a round brush dragged along a straight line from `from` to `to` (a single disc when they
// are the same point) into a texture: every pixel whose centre lies within `radius` of the line.
// Points are in texture pixels from the top-left. Only the pixels under the brush are visited,
// row by row, and only those that change are written; the answer is the rectangle written (empty
// when nothing changed), which is also marked changed in the texture.
engine::PixelRect PaintBrushStroke(engine::Texture& texture, glm::vec2 from, glm::vec2 to,
                                  float radius, engine::Color32 color);
