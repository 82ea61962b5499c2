#pragma once

#include "shell/ITouchGoals.h"

namespace engine {
class Object;
}

// A tap on the middle of a shown rectangle, expecting the ray to hit the object; false for an
// object that is hidden or has no rectangle.
bool TapGoalOn(engine::Object& object, TouchGoal& goal);
