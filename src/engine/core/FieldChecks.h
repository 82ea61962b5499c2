#pragma once

#include <string>

namespace engine {

// Checks of authored values (for TypeBuilder::Field): each answers what is wrong, or nothing.

// The shortest duration content may give anything that repeats (a tween's loop, an emitter's
// cycle): shorter ones would have a frame step through millions of them, and against a
// long-running clock they stop moving it at all.
inline constexpr float kShortestDuration = 0.001f;

inline std::string CheckDuration(const float& seconds) {
  return seconds >= kShortestDuration ? std::string() : "a duration is at least 0.001 s";
}

}  // namespace engine
