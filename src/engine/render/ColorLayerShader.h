#pragma once

#include "engine/render/Shader.h"

namespace engine {

// Draws a colouring page: the painting "_ColorTex" (a copy of the page that a brush writes)
// laid over the page so that the page's outlines stay on top. Where a painted pixel differs
// from the page, the paint is multiplied by the page: white paper takes the paint's colour,
// dark outlines stay dark, soft edges shade it. Unpainted pixels show the page as it is, and
// the page's transparent pixels stay clear, so paint never spills outside the picture. Only
// the rectangles written in the painting are recomputed.
class ColorLayerShader : public Shader {
 public:
  static constexpr const char* kName = "UI/ColorLayer";
  static constexpr const char* kColorTex = "_ColorTex";

  const std::vector<Layer>& Layers() const override;
  void Compute(size_t layer, const Texture& source, const Material& material, Texture& output,
               const PixelRect& rect) const override;

  // One pixel as drawn: the page's pixel and the painting's.
  static Color32 Composite(Color32 page, Color32 paint);
};

}  // namespace engine
