#pragma once

#include <array>
#include <cstddef>

#include "engine/render/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// What a quad actually shows once its material's shader had its say: layers drawn one over
// the other in the quad's shape, bottom first.
struct ShadedPicture {
  struct Layer {
    const Texture* texture = nullptr;  // none: a solid layer of the tint
    Color tint = Color::White();       // multiplies the quad's colour
  };
  std::array<Layer, Shader::kMaxLayers> layers{};
  size_t count = 0;

  const Layer* begin() const { return layers.data(); }
  const Layer* end() const { return layers.data() + count; }
  void Add(const Texture* texture, const Color& tint) {
    if (count < layers.size()) layers[count++] = {texture, tint};
  }
};

}  // namespace engine
