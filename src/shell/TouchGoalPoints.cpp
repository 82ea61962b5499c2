/*
 * Finds the screen position of interface objects and builds tap goals from it. TapOn relies on
 * ScreenCentre to refuse hidden objects and those without a camera.
 */
#include "shell/TouchGoalPoints.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace TouchGoalPoints {

glm::vec2 ScreenCentreOf(const engine::RectTransform& rect) {
  // Corners 0 and 2 are opposite, so their mean is the middle even of a rotated rectangle.
  auto corners = rect.GetWorldCorners();
  return engine::RectTransformUtility::WorldToScreenPoint(rect, (corners[0] + corners[2]) * 0.5f);
}

bool ScreenCentre(const engine::Object& object, glm::vec2* centre) {
  if (!object.ActiveInHierarchy()) return false;
  auto* rect = engine::RectTransform::Of(object.GetTransform());
  if (!rect || !engine::RectTransformUtility::CameraFor(*rect)) return false;
  *centre = ScreenCentreOf(*rect);
  return true;
}

bool TapOn(engine::Object& object, TouchGoal& goal) {
  glm::vec2 centre{0, 0};
  if (!ScreenCentre(object, &centre)) return false;
  // Cleared only once the centre is known, so a refusal leaves the caller's goal as it was.
  goal = {};
  goal.kind = TouchGoal::Kind::Tap;
  goal.Add(centre);
  goal.expected = &object;
  return true;
}

bool OnScreen(glm::vec2 screenPoint, float margin) {
  const glm::vec2 screen = engine::Canvas::ScreenSize();
  // Both edges count: on a 1920 pixel wide screen a margin of 10 accepts x from 10 to 1910.
  return screenPoint.x >= margin && screenPoint.y >= margin && screenPoint.x <= screen.x - margin &&
         screenPoint.y <= screen.y - margin;
}

}  // namespace TouchGoalPoints
