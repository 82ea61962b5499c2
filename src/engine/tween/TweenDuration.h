#pragma once

#include <string>

namespace engine {

// The shortest duration content may give a tween: shorter loops would have a frame step
// through thousands of them, and against a long-running clock they stop moving it at all.
inline constexpr float kShortestTweenDuration = 0.001f;

// The check of a field that holds a tween's duration (for TypeBuilder::Field).
inline std::string CheckTweenDuration(const float& seconds) {
  return seconds >= kShortestTweenDuration ? std::string() : "a duration is at least 0.001 s";
}

}  // namespace engine
