#pragma once

#include <cmath>

namespace engine {

// How a clip's play position moves on the frame clock, shared by sources and the silent back end.
struct ClipTiming {
  // Frame deltas are floats, so thirty frames of 1/60 s may sum a hair under half a second.
  // A clip counts as over within this much of its end (well under one sample at 44.1 kHz).
  static constexpr double kEndTolerance = 1e-5;

  // Moves time on by delta seconds. Returns false when a non-looping clip has ended (time is
  // then its length); a looping clip wraps around instead. A zero-length looping clip stays at 0.
  static bool Advance(double& time, double delta, double length, bool loop) {
    time += delta;
    if (time < length - kEndTolerance) return true;
    if (!loop) {
      time = length;
      return false;
    }
    if (length <= 0.0) {
      time = 0.0;
      return true;
    }
    time = std::fmod(time, length);
    if (time > length - kEndTolerance) time = 0.0;
    return true;
  }
};

}  // namespace engine
