#include "engine/render/TintOverMaskShader.h"

namespace engine {

namespace {
constexpr const char* kMask = "_MaskTex";
}

const std::vector<Shader::Layer>& TintOverMaskShader::Layers() const {
  static const std::vector<Layer> kLayers{Layer{}, Layer{"", true, {kMask}}};
  return kLayers;
}

Color TintOverMaskShader::Tint(size_t layer, const Material& material) const {
  if (layer != kPaintLayer) return Color::White();
  // Without a mask there is nothing to paint.
  return material.HasTexture(kMask) ? material.GetColor("_Color", Color::White()) : Color::Clear();
}

void TintOverMaskShader::Compute(size_t, const Texture& source, const Material& material,
                                 Texture& output, const PixelRect& rect) const {
  TexturePtr maskPtr = material.GetTexture(kMask);
  if (!maskPtr) return;
  const Texture& mask = *maskPtr;
  // A mask of the picture's own size (the usual case) needs no stretching: no division a pixel.
  const bool sameWidth = mask.Width() == source.Width();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const Color32* in = source.Row(y);
    const Color32* maskRow = mask.Row(y * mask.Height() / source.Height());
    Color32* out = output.Row(y);
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      int maskX = sameWidth ? x : x * mask.Width() / source.Width();
      int coverage = maskRow[maskX].a * in[x].a;  // 0..255²
      out[x] = {255, 255, 255, static_cast<uint8_t>((coverage + 127) / 255)};
    }
  }
}

}  // namespace engine
