#include "engine/render/Shader.h"

#include <cmath>
#include <cstring>

namespace engine {

void Shader::Composite(const Texture& source, const Material&, Texture& output,
                       const PixelRect& rect) const {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    std::memcpy(output.Row(y) + rect.x, source.Row(y) + rect.x, rect.width * sizeof(Color32));
  }
}

PixelRect Shader::AffectedRect(const std::string&, const Texture& propertyTexture,
                               const PixelRect& changed, const Texture& output) const {
  if (changed.Empty()) return {};
  double sx = static_cast<double>(output.Width()) / propertyTexture.Width();
  double sy = static_cast<double>(output.Height()) / propertyTexture.Height();
  int left = static_cast<int>(std::floor(changed.x * sx));
  int top = static_cast<int>(std::floor(changed.y * sy));
  int right = static_cast<int>(std::ceil((changed.x + changed.width) * sx));
  int bottom = static_cast<int>(std::ceil((changed.y + changed.height) * sy));
  return PixelRect{left, top, right - left, bottom - top}.Intersect(
      {0, 0, output.Width(), output.Height()});
}

}  // namespace engine
