/*
 * Turns elapsed time into eased progress through one switch over closed formulas. The share of the
 * run that is done is t; u doubles it, so that the polynomial InOut cases can split at u = 1 into
 * two halves. The bounce and elastic cases lean on the helpers at the top. Time is not clamped, so
 * values outside the run carry the formulas beyond their ends.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Four parabolas of equal steepness that meet at height 1. Each shift of t puts the low point of
// an arc at zero, and the added constant is the height of that low point: 0.75, 0.9375, then
// 0.984375.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// The outward bounce played backwards and upside down.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Amplitude below 1 is raised to 1 with a quarter-period phase; otherwise the phase makes the
// curve start at 0.
void ElasticShape(float& amplitude, float period, float& phase) {
  // asin has no result above 1, which 1 / amplitude would exceed here. At amplitude 1 both
  // branches agree, since asin(1) is a quarter turn. The caller must go on with the raised
  // amplitude.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    phase = period / 4.0f;
  } else {
    phase = period / kTwoPi * std::asin(1.0f / amplitude);
  }
}

}  // namespace

float Easing::Evaluate(Ease ease, float time, float duration, float overshoot, float period) {
  // A run without length counts as finished, which also keeps the division below from a zero
  // divisor.
  if (duration <= 0.0f) return 1.0f;
  const float t = time / duration;
  const float u = 2.0f * t;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return (1.0f - std::cos(kPi * t)) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return u < 1.0f ? u * u / 2.0f : 1.0f - (2.0f - u) * (2.0f - u) / 2.0f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      // The base is negative during the run; pow accepts that because the exponent is a whole
      // number.
      return 1.0f + std::pow(t - 1.0f, 3.0f);
    case Ease::InOutCubic:
      return u < 1.0f ? u * u * u / 2.0f : (std::pow(u - 2.0f, 3.0f) + 2.0f) / 2.0f;
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1.0f - std::pow(t - 1.0f, 4.0f);
    case Ease::InOutQuart:
      return u < 1.0f ? std::pow(u, 4.0f) / 2.0f : 1.0f - std::pow(u - 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1.0f + std::pow(t - 1.0f, 5.0f);
    case Ease::InOutQuint:
      return u < 1.0f ? std::pow(u, 5.0f) / 2.0f : (std::pow(u - 2.0f, 5.0f) + 2.0f) / 2.0f;
    case Ease::InExpo:
      // The power alone would start at 2^-10, about 0.001, so the exact start is returned by hand.
      // OutExpo does the same at its end.
      return time == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return time == duration ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (time == 0.0f) return 0.0f;
      if (time == duration) return 1.0f;
      return u < 1.0f ? std::exp2(10.0f * (u - 1.0f)) / 2.0f
                      : (2.0f - std::exp2(-10.0f * (u - 1.0f))) / 2.0f;
    case Ease::InCirc:
      // Rounding or a time past the end could make the root's argument negative, hence the max.
      return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return u < 1.0f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - u * u))) / 2.0f
                      : (std::sqrt(std::max(0.0f, 1.0f - (u - 2.0f) * (u - 2.0f))) + 1.0f) / 2.0f;
    case Ease::InBack:
      // Negative while t < s / (s + 1), about 0.63 for the default overshoot, with a dip of about
      // 0.1.
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float v = t - 1.0f;
      return v * v * ((s + 1.0f) * v + s) + 1.0f;
    }
    case Ease::InOutBack: {
      // Each half is scaled by 1/2, which would halve the dip too. The larger factor brings it
      // back to about 0.1 for the default overshoot.
      const float s2 = s * 1.525f;
      if (u < 1.0f) return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
      const float v = u - 2.0f;
      return (v * v * ((s2 + 1.0f) * v + s2) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at half height: t = 0.25 gives InBounce(0.5) / 2, about
      // 0.117.
      return t < 0.5f ? InBounce(2.0f * t) / 2.0f : OutBounce(2.0f * t - 1.0f) / 2.0f + 0.5f;
    case Ease::InElastic: {
      if (time == 0.0f) return 0.0f;
      if (time == duration) return 1.0f;
      // An explicit period is in seconds; as a share of the run it becomes period / duration.
      const float p = period == 0.0f ? 0.3f : period / duration;
      float a = s;
      float sigma = 0.0f;
      ElasticShape(a, p, sigma);
      // From -1 to 0, so the swing grows from about 0.001 of the amplitude to all of it. The phase
      // makes the sine -1 / a at v = 0, which lands the curve on 1.
      const float v = t - 1.0f;
      return -(a * std::exp2(10.0f * v) * std::sin((v - sigma) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      if (time == 0.0f) return 0.0f;
      if (time == duration) return 1.0f;
      // A period of 0.6 seconds in a 2 second run gives 0.3, the same as the default share.
      const float p = period == 0.0f ? 0.3f : period / duration;
      float a = s;
      float sigma = 0.0f;
      ElasticShape(a, p, sigma);
      return a * std::exp2(-10.0f * t) * std::sin((t - sigma) * kTwoPi / p) + 1.0f;
    }
    case Ease::InOutElastic: {
      if (time == 0.0f) return 0.0f;
      if (time == duration) return 1.0f;
      const float p = period == 0.0f ? 0.45f : period / duration;
      float a = s;
      float sigma = 0.0f;
      ElasticShape(a, p, sigma);
      const float v = u - 1.0f;
      // At v = 0 both halves come to 0.5, so they join without a jump.
      if (u < 1.0f) return -0.5f * a * std::exp2(10.0f * v) * std::sin((v - sigma) * kTwoPi / p);
      return 0.5f * a * std::exp2(-10.0f * v) * std::sin((v - sigma) * kTwoPi / p) + 1.0f;
    }
  }
  // Anything unknown eases like the default.
  return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace engine
