#pragma once

#include <algorithm>
#include <limits>

namespace Tessel {

// A countdown its owner advances by hand with the frame time: Reset and SetTime when it starts
// measuring, Update every frame, then ask OutOfTime.
class Timer {
 public:
  void SetTime(float time) { _time = time; }
  void Reset() { _timer = 0; }
  void Update(float delta) { _timer += delta; }
  // Strictly past the duration: false while the time so far equals it exactly.
  bool OutOfTime() const { return _timer > _time; }
  void ForceOutOfTime() { _timer = std::numeric_limits<float>::max(); }
  // How far the timer has run, from 0 up to 1 (1 at and after the duration, so a timer of no
  // duration reads 1 rather than 0 / 0).
  float GetNormalizedTime() const {
    return _timer >= _time ? 1.0f : std::min(_timer / _time, 1.0f);
  }

 private:
  float _time = 0;   // the duration to measure, in seconds
  float _timer = 0;  // seconds accumulated so far
};

}  // namespace Tessel
