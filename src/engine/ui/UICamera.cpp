#include "engine/ui/UICamera.h"

#include <cmath>

namespace engine {

UICamera::UICamera(const glm::mat4& canvasToWorld, float scale, const Rect& viewport)
    : _canvasToWorld(canvasToWorld),
      _worldToCanvas(glm::inverse(canvasToWorld)),
      _scale(scale),
      _viewport(viewport) {}

glm::vec2 UICamera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec2 canvasPoint = glm::vec2(_worldToCanvas * glm::vec4(world, 1.0f));
  return _viewport.Center() + canvasPoint * _scale;
}

std::optional<glm::vec2> UICamera::ScreenPointToLocalOnPlane(const Transform& plane,
                                                             const glm::vec2& screen) const {
  // The line of sight through the screen point, in the plane's own space.
  glm::vec2 canvasPoint = (screen - _viewport.Center()) / _scale;
  glm::mat4 worldToPlane = plane.WorldToLocalMatrix();
  glm::vec3 origin =
      glm::vec3(worldToPlane * (_canvasToWorld * glm::vec4(canvasPoint, 0.0f, 1.0f)));
  glm::vec3 direction =
      glm::vec3(worldToPlane * (_canvasToWorld * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f)));
  // A plane squashed to nothing (a zero size or scale) has no inverse: its matrix is full of
  // infinities and NaNs, and no point lies on it.
  if (!std::isfinite(direction.z) || std::abs(direction.z) < 1e-6f) return std::nullopt;
  float along = -origin.z / direction.z;
  glm::vec2 local = glm::vec2(origin) + along * glm::vec2(direction);
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  return local;
}

std::optional<glm::vec3> UICamera::ScreenPointToWorldOnPlane(const Transform& plane,
                                                             const glm::vec2& screen) const {
  std::optional<glm::vec2> local = ScreenPointToLocalOnPlane(plane, screen);
  if (!local) return std::nullopt;
  return plane.TransformPoint(glm::vec3(*local, 0.0f));
}

}  // namespace engine
