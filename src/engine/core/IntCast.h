#pragma once

#include <optional>

namespace engine {

// Float positions become pixel indexes only through these: a cast of NaN, an infinity or a value
// beyond int is undefined, and positions can be any of those (an off-screen touch, a rectangle
// squashed to nothing).

// The largest whole number not above value, when that fits in an int; none otherwise.
std::optional<int> FloorToInt(float value);

// value clamped to [low, high] before it is cast (NaN gives low).
int ClampToInt(float value, int low, int high);

}  // namespace engine
