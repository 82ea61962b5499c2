#pragma once

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/SmallFunction.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A tween that writes one value to its target: the start value is read at startup and the
// value written each step follows the ease (or a tween-specific shape: shakes, paths).
class Tweener : public TweenCore {
 protected:
  bool Startup() override;
  bool Apply(int prevLoop, float prevTime, int loop, float time, UpdateMode mode) override;

  // Reads the start value from the target.
  virtual void ReadStart() = 0;
  // Writes the value at eased progress `eased`, `localTime` seconds into the forward leg of a
  // loop, after `increments` whole changes added by incremental loops.
  virtual void Write(float eased, float localTime, int increments) = 0;
};

// Snapping for the value kinds tweens work on.
inline float SnapValue(float value) { return std::round(value); }
template <glm::length_t N>
glm::vec<N, float> SnapValue(const glm::vec<N, float>& value) {
  return glm::round(value);
}

// A tween of a float or vector read and written through a getter and a setter (a getter or
// setter of a few pointers and values is kept inside the tween: making one allocates nothing).
template <typename T>
class ValueTweener : public Tweener {
 public:
  using Getter = SmallFunction<T()>;
  using Setter = SmallFunction<void(const T&)>;

  ValueTweener(Getter getter, Setter setter, T endValue, float duration)
      : _getter(std::move(getter)), _setter(std::move(setter)), _given(endValue) {
    _duration = std::max(0.0f, duration);
  }

  void SetSnapping(bool snapping) { _snapping = snapping; }
  // Starts from this value instead of the target's current one.
  void SetFrom(const T& from) {
    _from = from;
    _hasFrom = true;
  }
  const T& StartValue() const { return _start; }
  const T& EndValue() const { return _end; }

 protected:
  void ReadStart() override {
    _start = _hasFrom ? _from : _getter();
    _end = _relative ? _start + _given : _given;
    _change = _end - _start;
    AdjustChange();
  }
  // Rotations pick their way round the circle here.
  virtual void AdjustChange() {}
  void Write(float eased, float /*localTime*/, int increments) override {
    T value = _start + _change * (static_cast<float>(increments) + eased);
    if (_snapping) value = SnapValue(value);
    _setter(value);
  }

  Getter _getter;
  Setter _setter;
  T _given;
  T _from{};
  bool _hasFrom = false;
  T _start{};
  T _end{};
  T _change{};
  bool _snapping = false;
};

// A turn about the screen axis in degrees. The start is the current angle in [0, 360); Fast
// takes the short way round, FastBeyond360 turns the full difference, a relative turn turns
// exactly the given amount.
class RotationTweener final : public ValueTweener<float> {
 public:
  RotationTweener(Getter getter, Setter setter, float endDegrees, float duration, RotateMode mode)
      : ValueTweener(std::move(getter), std::move(setter), endDegrees, duration), _mode(mode) {}

 protected:
  void AdjustChange() override;

 private:
  RotateMode _mode;
};

}  // namespace engine
