#pragma once

#include "engine/render/Shader.h"

namespace engine {

// Paints "_Color" over the quad's texture where the mask "_MaskTex" is opaque, keeping the
// texture's own alpha: the texture's colour becomes lerp(texture, _Color, mask alpha ×
// _Color alpha). The mask is stretched over the texture. Without a mask the texture shows
// unchanged.
class TintOverMaskShader : public Shader {
 public:
  static constexpr const char* kName = "UI/TintOverMask";

  bool Composites() const override { return true; }
  Color Tint(const Material&) const override { return Color::White(); }
  void Composite(const Texture& source, const Material& material, Texture& output,
                 const PixelRect& rect) const override;
};

}  // namespace engine
