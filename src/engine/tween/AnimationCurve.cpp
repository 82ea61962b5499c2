/*
 * Evaluates a curve by bringing the time into the range of the keys, finding the two keys around
 * it and blending them. The binary searches in AddKey and Evaluate need the keys sorted by time:
 * the constructor sorts what it is given, and AddKey inserts at the right place.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { SortKeys(); }

// The tangents facing each other equal the slope, which reduces the Hermite blend to a straight
// line: from (0, 0) to (2, 6) both are 3. Equal times get slope 0 instead of a division by zero.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  const float span = timeEnd - timeStart;
  const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  return AnimationCurve(
      {Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

// The stable sort keeps keys of equal time in the order they were given.
void AnimationCurve::SortKeys() {
  std::stable_sort(_keys.begin(), _keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                             [](float time, const Keyframe& k) { return time < k.time; });
  // Taken before the insert, which invalidates the iterator. A key goes after those already at its
  // time.
  const auto index = at - _keys.begin();
  _keys.insert(at, key);
  return static_cast<int>(index);
}

namespace {

// fmod keeps the sign of the time, so a negative offset is moved up by one period. Over 0 to 2,
// Loop turns -0.5 into 1.5, and PingPong turns 3 into 4 - 3 = 1.
float Wrap(float time, float start, float end, CurveWrap wrap) {
  const float span = end - start;
  if (span <= 0.0f) return start;
  switch (wrap) {
    case CurveWrap::Clamp:
      return std::clamp(time, start, end);
    case CurveWrap::Loop: {
      float offset = std::fmod(time - start, span);
      if (offset < 0.0f) offset += span;
      return start + offset;
    }
    case CurveWrap::PingPong: {
      float offset = std::fmod(time - start, 2.0f * span);
      if (offset < 0.0f) offset += 2.0f * span;
      return start + (offset <= span ? offset : 2.0f * span - offset);
    }
  }
  return std::clamp(time, start, end);
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (_keys.size() == 1) return _keys.front().value;
  const Keyframe& first = _keys.front();
  const Keyframe& last = _keys.back();
  if (time < first.time) time = Wrap(time, first.time, last.time, _preWrap);
  if (time > last.time) time = Wrap(time, first.time, last.time, _postWrap);
  // Past these two returns the time lies strictly between the first and last keys, so the search
  // below finds a key on each side.
  if (time <= first.time) return first.value;
  if (time >= last.time) return last.value;

  auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *after;
  const Keyframe& a = *(after - 1);
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  // Tested before the blend, where an infinite tangent would give infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of s. Halfway,
  // the values weigh 0.5 each and the tangents 0.125 and -0.125.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
