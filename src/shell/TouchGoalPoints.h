#pragma once

#include <glm/vec2.hpp>

#include "shell/ITouchGoals.h"

namespace engine {
class Object;
class RectTransform;
}

// Where things are on the screen, for the screens and stages that answer touch goals.
namespace TouchGoalPoints {

// The middle of a rectangle in screen pixels (bottom-left origin), shown or not.
glm::vec2 ScreenCentreOf(const engine::RectTransform& rect);

// The middle of the object's rectangle in screen pixels (bottom-left origin); false for an object
// that is hidden or has no rectangle under a canvas.
bool ScreenCentre(const engine::Object& object, glm::vec2* centre);

// A tap on the middle of the object, expecting the ray cast to hit it; false when it is hidden.
bool TapOn(engine::Object& object, TouchGoal& goal);

// Whether a screen point lies on the screen the canvas is drawn on, at least margin pixels in.
bool OnScreen(glm::vec2 screenPoint, float margin);

}  // namespace TouchGoalPoints
