#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/RectTransform.h"

namespace engine {

// How a root canvas is seen on the screen: the canvas's own plane is scaled by a factor and
// centred in a viewport of the screen (letterboxed), looked at straight along its z axis.
// Screen points are pixels with the origin at the bottom-left.
class UICamera {
 public:
  UICamera() = default;
  UICamera(const glm::mat4& canvasToWorld, float scale, const Rect& viewport);

  float Scale() const { return _scale; }
  // The part of the screen the canvas covers, in pixels.
  const Rect& Viewport() const { return _viewport; }

  glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
  // The world point on the plane of a rectangle under this screen point, or none when the
  // rectangle is seen edge-on.
  std::optional<glm::vec3> ScreenPointToWorldOnPlane(const Transform& plane,
                                                     const glm::vec2& screen) const;
  // The same point in the rectangle's own space (its pivot is the origin).
  std::optional<glm::vec2> ScreenPointToLocalOnPlane(const Transform& plane,
                                                     const glm::vec2& screen) const;

 private:
  glm::mat4 _canvasToWorld{1.0f};
  glm::mat4 _worldToCanvas{1.0f};
  float _scale = 1.0f;
  Rect _viewport{0, 0, 1920, 1080};
};

}  // namespace engine
