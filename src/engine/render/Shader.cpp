/*
 * What a shader does unless it overrides something: one layer showing the quad's own texture,
 * tinted by "_Color", with input changes mapped onto the output by scale.
 */
#include "engine/render/Shader.h"

#include <cmath>

namespace engine {

const std::vector<Shader::Layer>& Shader::Layers() const {
  static const std::vector<Layer> kQuadTexture{Layer{}};
  return kQuadTexture;
}

Color Shader::Tint(size_t, const Material& material) const {
  return material.GetColor("_Color", Color::White());
}

void Shader::Compute(size_t, const Texture&, const Material&, Texture&, const PixelRect&) const {}

PixelRect Shader::AffectedRect(const std::string&, const Texture& propertyTexture,
                               const PixelRect& changed, const Texture& output) const {
  if (changed.Empty()) return {};
  double sx = static_cast<double>(output.Width()) / propertyTexture.Width();
  double sy = static_cast<double>(output.Height()) / propertyTexture.Height();
  // Edges round outward so partly covered pixels are redone too: at scale 2.5, x 3 and width 1
  // span 7.5 to 10, giving columns 7 to 9.
  int left = static_cast<int>(std::floor(changed.x * sx));
  int top = static_cast<int>(std::floor(changed.y * sy));
  int right = static_cast<int>(std::ceil((changed.x + changed.width) * sx));
  int bottom = static_cast<int>(std::ceil((changed.y + changed.height) * sy));
  return PixelRect{left, top, right - left, bottom - top}.Intersect(
      {0, 0, output.Width(), output.Height()});
}

}  // namespace engine
