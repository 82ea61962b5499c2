#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tweener.h"

namespace engine {

struct ShakeSettings {
  float duration = 1;
  glm::vec3 strength{1.0f};
  int vibrato = 10;       // shakes per second
  float randomness = 90;  // degrees of spread around the reversed direction
  bool snapping = false;
  bool fadeOut = true;
  bool perAxisStrength = false;  // clamp each axis to its own strength
};

// Shakes a vector (a local position, or Euler angles for a rotation shake) through offsets
// drawn once from the engine's random stream when the tween is made, so a replay repeats them.
// The motion between offsets is linear whatever the ease, and the last offset is zero, so the
// shake ends exactly where it began.
class ShakeTweener final : public Tweener {
 public:
  using Getter = SmallFunction<glm::vec3()>;
  using Setter = SmallFunction<void(const glm::vec3&)>;
  enum class Kind { Planar, ScreenAngle };

  ShakeTweener(Getter getter, Setter setter, const ShakeSettings& settings, Kind kind);

  const std::vector<glm::vec3>& Offsets() const { return _offsets; }

 protected:
  void ReadStart() override { _origin = _getter(); }
  void Write(float eased, float localTime, int increments) override;

 private:
  Getter _getter;
  Setter _setter;
  bool _snapping;
  glm::vec3 _origin{0.0f};
  std::vector<glm::vec3> _offsets;
  std::vector<float> _ends;  // end time of each segment
};

}  // namespace engine
