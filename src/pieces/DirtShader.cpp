/*
 * Composes each dirt layer pixel by pixel from the picture's shape, a repeating tile and an erase
 * mask, and tells which tint each layer is drawn with. One table holds the property names and
 * fallback colours, so Layers, Tint and Compute agree on what an index means. The factors are read
 * in Tint alone, so changing one leaves the composed pixels valid.
 */
#include "pieces/DirtShader.h"

#include <memory>

#include "engine/render/ShaderRegistry.h"

namespace {

struct DirtLayer {
  const char* factor;
  const char* tile;
  const char* mask;
  engine::Color32 wash;  // drawn where no tile is given
};

// Indexed by layer - kDirt.
constexpr DirtLayer kDirtLayers[] = {
    {"_DirtyFactor", "_DirtyTex", "_DirtyTexFactor", {120, 78, 40, 200}},
    {"_RockFactor", "_RockTex", "_RockTexFactor", {132, 118, 100, 235}},
    {"_DustFactor", "_DustTex", "_DustTexFactor", {205, 200, 190, 150}},
};

// Null for the picture itself and for an index past dust; kDirt, which is 1, maps to table entry
// 0.
const DirtLayer* LayerOf(size_t layer) {
  if (layer < DirtShader::kDirt || layer > DirtShader::kDust) return nullptr;
  return &kDirtLayers[layer - DirtShader::kDirt];
}

// a × b × c / 255², rounded: three alphas in one.
uint8_t Coverage(int a, int b, int c) { return static_cast<uint8_t>((a * b * c + 32512) / 65025); }

}  // namespace

const std::vector<engine::Shader::Layer>& DirtShader::Layers() const {
  // The order must match the layer indices, with the plain picture first.
  static const std::vector<Layer> kLayers{
      Layer{},
      Layer{"", true, {kDirtLayers[0].tile, kDirtLayers[0].mask}},
      Layer{"", true, {kDirtLayers[1].tile, kDirtLayers[1].mask}},
      Layer{"", true, {kDirtLayers[2].tile, kDirtLayers[2].mask}},
  };
  return kLayers;
}

engine::Color DirtShader::Tint(size_t layer, const engine::Material& material) const {
  if (layer == kPicture) return material.GetColor("_Color", engine::Color::White());
  const DirtLayer* dirt = LayerOf(layer);
  return dirt && material.GetFloat(dirt->factor) > 0.0f ? engine::Color::White()
                                                        : engine::Color::Clear();
}

void DirtShader::Compute(size_t layer, const engine::Texture& source,
                         const engine::Material& material, engine::Texture& output,
                         const engine::PixelRect& rect) const {
  const DirtLayer* dirt = LayerOf(layer);
  if (!dirt) return;
  // The shared pointers keep both textures alive for the whole loop.
  engine::TexturePtr tilePtr = material.GetTexture(dirt->tile);
  engine::TexturePtr maskPtr = material.GetTexture(dirt->mask);
  const engine::Texture* tile = tilePtr.get();
  const engine::Texture* mask = maskPtr.get();
  // An empty tile would make the modulo below divide by zero, so it counts as no tile and the wash
  // is used.
  if (tile && (tile->Width() <= 0 || tile->Height() <= 0)) tile = nullptr;
  const bool maskSameSize =
      mask && mask->Width() == source.Width() && mask->Height() == source.Height();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const engine::Color32* in = source.Row(y);
    const engine::Color32* tileRow = tile ? tile->Row(y % tile->Height()) : nullptr;
    // A mask of another size is sampled at the nearest lower row: with a 512-row picture and a
    // 256-row mask, row 301 reads mask row 150.
    const engine::Color32* maskRow =
        mask ? mask->Row(maskSameSize ? y : y * mask->Height() / source.Height()) : nullptr;
    engine::Color32* out = output.Row(y);
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      engine::Color32 paint = tileRow ? tileRow[x % tile->Width()] : dirt->wash;
      int kept = 255;
      if (maskRow) kept = maskRow[maskSameSize ? x : x * mask->Width() / source.Width()].a;
      // Only the alpha is combined. A wash of 200 over an opaque pixel with a mask of 128 gives
      // 100.
      paint.a = Coverage(paint.a, in[x].a, kept);
      out[x] = paint;
    }
  }
}

void DirtShader::Register() {
  engine::ShaderRegistry::Register(kName, std::make_shared<DirtShader>());
}
