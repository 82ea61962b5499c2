/*
 * Checks the easing functions against a table of midpoint values, then checks how a duration and
 * an elastic period scale the time. The table test uses normalised time from 0 to 1; the other
 * tests pass seconds plus a run length.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Easing;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  // In and Out midpoints of one family add up to 1, as 0.25 and 0.75 do for Quad, except for
  // Elastic.
  float half;  // value at t = 0.5
};

// Values at the midpoint worked out from the Penner formulas (overshoot 1.70158, elastic
// amplitude 1.70158 and period 0.3, 0.45 for InOut).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.13397460f},
    {Ease::OutCirc, "OutCirc", 0.86602540f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
    {Ease::InElastic, "InElastic", -0.05288374f},
    {Ease::OutElastic, "OutElastic", 0.97836626f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
};

TEST(Ease, EveryCurveAtStartMiddleAndEnd) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The tight tolerance matters for InExpo: the bare power 2^(10(t - 1)) is about 0.00098 at t =
    // 0, which would fail.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
  }
}

TEST(Ease, TimeIsMeasuredAgainstTheDuration) {
  // One second of two is t = 0.5, the OutQuad midpoint in the table.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutQuad, 1.0f, 2.0f), 0.75f, 1e-6f);
  // A quarter of the run, since the midpoint of an InOut curve is 0.5 whatever its shape.
  EXPECT_NEAR(Easing::Evaluate(Ease::InOutElastic, 0.5f, 2.0f), 0.02579667f, 1e-5f);
  // A run of no length is already at its end.
  EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
}

// Both sides sample the same point, as 0.7 s of 2 s is t = 0.35.
TEST(Ease, ElasticPeriodGivenInSeconds) {
  // Period 0.6 s over a 2 s run is the default share 0.3, so the curves agree.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.7f, 2.0f, 1.70158f, 0.6f),
              Easing::Evaluate(Ease::OutElastic, 0.35f), 1e-5f);
}

}  // namespace
