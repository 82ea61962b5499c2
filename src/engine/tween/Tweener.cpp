#include "engine/tween/Tweener.h"

#include <cmath>

namespace engine {

bool Tweener::Startup() {
  if (!TargetAlive()) return false;
  ReadStart();
  return true;
}

bool Tweener::Apply(int /*prevLoop*/, float /*prevTime*/, int loop, float time,
                    UpdateMode /*mode*/) {
  // The target is checked before every write: a destroyed one is never touched.
  if (!TargetAlive()) return false;
  // A backward yoyo leg is the forward leg run backward in time.
  const float local = IsInverseLoop(loop) ? _duration - time : time;
  const float eased = Easing::Evaluate(_ease, local, _duration, _overshoot, _period);
  const int increments = _loopType == LoopType::Incremental ? loop : 0;
  Write(eased, local, increments);
  return true;
}

void RotationTweener::AdjustChange() {
  float start = std::fmod(_start, 360.0f);
  if (start < 0.0f) start += 360.0f;
  _start = start;
  if (_relative) {
    _change = _given;
  } else if (_mode == RotateMode::FastBeyond360) {
    _change = _given - _start;
  } else {
    const float end = std::fmod(_given, 360.0f);
    _change = end - _start;
    if (std::abs(_change) > 180.0f) _change += _change > 0.0f ? -360.0f : 360.0f;
  }
  _end = _start + _change;
}

}  // namespace engine
