/*
 * Scales the rectangle about its centre, turns it, then moves it to (x, y), in that order, so
 * scaling follows the picture's own axes.
 */
#include "engine/skeleton/Attachment.h"

#include <cmath>
#include <numbers>

namespace engine {

Attachment::Attachment(std::string name, std::string image, const Placement& placement)
    : _name(std::move(name)), _image(std::move(image)), _placement(placement) {
  const float halfWidth = placement.width * placement.scaleX * 0.5f;
  const float halfHeight = placement.height * placement.scaleY * 0.5f;
  const float radians = placement.rotation * std::numbers::pi_v<float> / 180.0f;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  const glm::vec2 unrotated[4] = {{-halfWidth, -halfHeight},
                                  {halfWidth, -halfHeight},
                                  {halfWidth, halfHeight},
                                  {-halfWidth, halfHeight}};
  for (int i = 0; i < 4; ++i) {
    // A 4 × 2 picture at (10, 0) turned by 90 degrees sends its first corner (-2, -1) to (11, -2).
    const glm::vec2 p = unrotated[i];
    _corners[i] = {placement.x + p.x * cosine - p.y * sine,
                   placement.y + p.x * sine + p.y * cosine};
  }
}

}  // namespace engine
