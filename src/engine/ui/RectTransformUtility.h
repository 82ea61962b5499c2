#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/RectTransform.h"
#include "engine/ui/UICamera.h"

namespace engine {

// Conversions between screen points and UI rectangles. Without a camera given, the camera of
// the canvas the rectangle is under is used; outside any canvas the conversions fail.
class RectTransformUtility {
 public:
  static std::optional<UICamera> CameraFor(const Transform& inCanvas);

  // The point of the rectangle's plane under the screen point, in the rectangle's own space
  // (its pivot is the origin). False when there is no camera or the plane is seen edge-on.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                 const glm::vec2& screenPoint, glm::vec2* local);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                 const glm::vec2& screenPoint,
                                                 const UICamera& camera, glm::vec2* local);
  // The same point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                 const glm::vec2& screenPoint, glm::vec3* world);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint);

  // Where a world point of the canvas that holds inCanvas shows on the screen.
  static glm::vec2 WorldToScreenPoint(const Transform& inCanvas, const glm::vec3& world);
};

}  // namespace engine
