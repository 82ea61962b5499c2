/*
 * Multiplies a painting into a page, pixel by pixel, inside the rectangle asked for. Compute picks
 * the rows and falls back to copying the page, while Composite decides each pixel from its two
 * inputs alone.
 */
#include "engine/render/ColorLayerShader.h"

namespace engine {

const std::vector<Shader::Layer>& ColorLayerShader::Layers() const {
  static const std::vector<Layer> kLayers{Layer{"", true, {kColorTex}}};
  return kLayers;
}

Color32 ColorLayerShader::Composite(Color32 page, Color32 paint) {
  if (page.a == 0) return {0, 0, 0, 0};
  // An equal pixel counts as unpainted; multiplying it by itself would darken the page, turning a
  // grey of 128 into 64.
  if (paint == page) return page;
  auto multiply = [](uint8_t a, uint8_t b) {
    // Adding 127 rounds to nearest: 200 * 200 gives 157, where plain division would give 156.
    return static_cast<uint8_t>((static_cast<int>(a) * b + 127) / 255);
  };
  return {multiply(paint.r, page.r), multiply(paint.g, page.g), multiply(paint.b, page.b), page.a};
}

void ColorLayerShader::Compute(size_t, const Texture& source, const Material& material,
                               Texture& output, const PixelRect& rect) const {
  TexturePtr paintPtr = material.GetTexture(kColorTex);
  const bool sameSize =
      paintPtr && paintPtr->Width() == source.Width() && paintPtr->Height() == source.Height();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const Color32* page = source.Row(y);
    Color32* out = output.Row(y);
    if (!sameSize) {
      // No painting of the page's own size yet: the page alone.
      for (int x = rect.x; x < rect.x + rect.width; ++x) out[x] = page[x];
      continue;
    }
    const Color32* paint = paintPtr->Row(y);
    for (int x = rect.x; x < rect.x + rect.width; ++x) out[x] = Composite(page[x], paint[x]);
  }
}

}  // namespace engine
