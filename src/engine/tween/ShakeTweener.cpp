/*
 * Plans a shake when it is built, as a list of target offsets with the time at which each is
 * reached, then plays it back by moving in a straight line from target to target. ReadStart has to
 * set the origin before Write runs, since the offsets are relative to it. Write follows the plain
 * local time and ignores the eased value.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {

ShakeTweener::ShakeTweener(Getter getter, Setter setter, const ShakeSettings& settings, Kind kind)
    : _getter(std::move(getter)), _setter(std::move(setter)), _snapping(settings.snapping) {
  _duration = std::max(0.0f, settings.duration);
  _ease = Ease::Linear;
  const int count = std::max(2, static_cast<int>(std::floor(settings.vibrato * _duration)));

  // Later shakes are slower when fading out: segment lengths grow as 1, 2, ..., count.
  std::vector<float> weights(count);
  // With fade out, four segments over 1 second weigh 1, 2, 3 and 4 parts of 10 and end at 0.1,
  // 0.3, 0.6 and 1.
  float total = 0;
  for (int i = 0; i < count; ++i) {
    weights[i] = settings.fadeOut ? static_cast<float>(i + 1) : 1.0f;
    total += weights[i];
  }
  _ends.resize(count);
  float end = 0;
  for (int i = 0; i < count; ++i) {
    end += weights[i] / total * _duration;
    _ends[i] = end;
  }
  // Rounding in the sum could leave the last end just off the duration.
  _ends.back() = _duration;

  const glm::vec3 strength = glm::abs(settings.strength);
  const float initial = kind == Kind::ScreenAngle ? strength.z : glm::length(strength);
  float magnitude = initial;
  float angle = Random::Range(0.0f, 360.0f);
  _offsets.resize(count, glm::vec3(0.0f));
  for (int i = 0; i < count - 1; ++i) {
    // Turns back, then spreads: after 30 degrees with randomness 90, the next angle lies between
    // -240 and -60.
    if (i > 0) angle = angle - 180.0f + Random::Range(-settings.randomness, settings.randomness);
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    glm::vec3 offset(0.0f);
    if (kind == Kind::ScreenAngle) {
      offset.z = magnitude * std::cos(radians);
    } else {
      offset = glm::vec3(magnitude * std::cos(radians), magnitude * std::sin(radians), 0.0f);
      if (settings.perAxisStrength) offset = glm::clamp(offset, -strength, strength);
    }
    _offsets[i] = offset;
    if (settings.fadeOut) magnitude -= initial / static_cast<float>(count);
  }
  // The last target is the origin itself.
}

void ShakeTweener::Write(float /*eased*/, float localTime, int /*increments*/) {
  // With ends at 0.1, 0.3, 0.6 and 1, time 0.2 falls in segment 1 at fraction 0.5. A time equal to
  // an end counts as that target reached.
  size_t segment = 0;
  while (segment + 1 < _ends.size() && localTime > _ends[segment]) ++segment;
  const float segmentStart = segment == 0 ? 0.0f : _ends[segment - 1];
  const float length = _ends[segment] - segmentStart;
  const float fraction =
      length > 0.0f ? std::clamp((localTime - segmentStart) / length, 0.0f, 1.0f) : 1.0f;
  const glm::vec3 from = segment == 0 ? glm::vec3(0.0f) : _offsets[segment - 1];
  const glm::vec3& to = _offsets[segment];
  glm::vec3 value = _origin + from + (to - from) * fraction;
  if (fraction >= 1.0f) value = _origin + to;  // exact on each target, and at the end
  if (_snapping) value = glm::round(value);
  _setter(value);
}

}  // namespace engine
