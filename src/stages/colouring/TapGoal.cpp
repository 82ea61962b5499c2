/*
 * Turns a shown rectangle into a tap goal at its screen middle, leaving the goal untouched on
 * failure.
 */
#include "stages/colouring/TapGoal.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

bool TapGoalOn(engine::Object& object, TouchGoal& goal) {
  auto* rect = engine::RectTransform::Of(object.GetTransform());
  if (!rect || !object.ActiveInHierarchy()) return false;
  auto corners = rect->GetWorldCorners();
  goal = {};
  goal.kind = TouchGoal::Kind::Tap;
  // Corners 0 and 2 are opposite, so their average is the centre.
  goal.Add(engine::RectTransformUtility::WorldToScreenPoint(*rect, (corners[0] + corners[2]) * 0.5f));
  goal.expected = &object;
  return true;
}
