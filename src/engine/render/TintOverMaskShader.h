#pragma once

#include "engine/render/Shader.h"

namespace engine {

// Paints "_Color" over the quad's texture where the mask "_MaskTex" is opaque: the texture,
// and over it a computed layer that is opaque where both the mask and the texture are,
// tinted with "_Color" when drawn. Where the texture is opaque its colour becomes
// lerp(texture, _Color, mask alpha × _Color alpha); its transparent pixels stay clear. The
// mask is stretched over the texture. Only a change of the mask or the texture recomputes the
// layer, so a colour fade costs nothing but the drawing.
class TintOverMaskShader : public Shader {
 public:
  static constexpr const char* kName = "UI/TintOverMask";
  static constexpr size_t kPaintLayer = 1;

  const std::vector<Layer>& Layers() const override;
  Color Tint(size_t layer, const Material& material) const override;
  void Compute(size_t layer, const Texture& source, const Material& material, Texture& output,
               const PixelRect& rect) const override;
};

}  // namespace engine
