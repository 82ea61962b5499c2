#pragma once

namespace Tessel {

// A number that moves in a straight line to each new target over a fixed duration of game time.
class LinearAnimatedFloat {
 public:
  // Jumps to value with no animation.
  void Reset(float value);
  void SetDuration(float duration) { _duration = duration; }
  // Heads for value. An animation already running keeps its remaining time and now ends on
  // value. With no positive duration the value is reached at once.
  void SetValue(float value);
  // Advances by the frame's delta time; true while an animation runs.
  bool Update();
  float GetCurrent() const { return _current; }

 private:
  float _value = 0;     // the target
  float _current = 0;   // the value shown now
  float _oldValue = 0;  // where the running animation started
  float _duration = 0;  // seconds of one animation
  float _timer = 0;     // seconds left in the running animation
};

}  // namespace Tessel
