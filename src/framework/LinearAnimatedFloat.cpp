#include "framework/LinearAnimatedFloat.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Tessel {

void LinearAnimatedFloat::Reset(float value) {
  _timer = 0;
  _value = _current = _oldValue = value;
}

void LinearAnimatedFloat::SetValue(float value) {
  if (_timer <= 0 && _current != value) {
    _oldValue = _value;
    _timer = _duration;
    // An animation of no length would never run; the value is simply there.
    if (_duration <= 0) _current = value;
  }
  _value = value;
}

bool LinearAnimatedFloat::Update() {
  if (_timer <= 0) return false;
  _timer -= engine::Time::DeltaTime();
  float t = std::clamp(_timer / _duration, 0.0f, 1.0f);
  _current = _value + (_oldValue - _value) * t;
  return true;
}

}  // namespace Tessel
