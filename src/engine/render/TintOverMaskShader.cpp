#include "engine/render/TintOverMaskShader.h"

namespace engine {

void TintOverMaskShader::Composite(const Texture& source, const Material& material, Texture& output,
                                   const PixelRect& rect) const {
  TexturePtr mask = material.GetTexture("_MaskTex");
  if (!mask) {
    Shader::Composite(source, material, output, rect);
    return;
  }
  Color32 tint = Color32::From(material.GetColor("_Color", Color::White()));
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const Color32* in = source.Row(y);
    Color32* out = output.Row(y);
    int maskY = y * mask->Height() / source.Height();
    const Color32* maskRow = mask->Row(maskY);
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      int maskX = x * mask->Width() / source.Width();
      int weight = maskRow[maskX].a * tint.a;  // 0..255²
      auto mix = [weight](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>((from * (65025 - weight) + to * weight + 32512) / 65025);
      };
      out[x] = {mix(in[x].r, tint.r), mix(in[x].g, tint.g), mix(in[x].b, tint.b), in[x].a};
    }
  }
}

}  // namespace engine
