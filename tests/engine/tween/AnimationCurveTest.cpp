/*
 * Checks a keyframed curve by sampling it at chosen times and comparing with hand-worked values. A
 * curve is built from explicit keys, from two points, or empty and then filled, and wrap modes are
 * set before sampling outside the keys.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/AnimationCurve.h"

using engine::AnimationCurve;
using engine::CurveWrap;
using engine::Keyframe;

namespace {

TEST(AnimationCurve, EvaluatesAtKeysAndBetweenThem) {
  // Flat tangents: a smooth step from 0 to 1, then a straight climb to 3 with matching slopes.
  AnimationCurve curve({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 2}, Keyframe{2, 3, 2, 0}});
  struct Case {
    float time;
    float value;
  };
  const Case cases[] = {
      {0.0f, 0.0f},      {1.0f, 1.0f}, {2.0f, 3.0f},  // the keys themselves
      {0.5f, 0.5f},                                   // symmetric smooth step
      {0.25f, 0.15625f},                              // 3s² − 2s³ at s = 0.25
      {1.5f, 2.0f},                                   // slopes matching the chord: a straight line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f);
  }
}

TEST(AnimationCurve, ClampsOutsideItsKeysByDefault) {
  AnimationCurve curve = AnimationCurve::Linear(1, 2, 3, 6);
  EXPECT_FLOAT_EQ(curve.Evaluate(-5), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(10), 6);
  // Halfway between the keys (1, 2) and (3, 6), so halfway between their values.
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 4);
}

TEST(AnimationCurve, LoopAndPingPongRepeatTheKeys) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  curve.SetPostWrap(CurveWrap::Loop);
  curve.SetPreWrap(CurveWrap::PingPong);
  EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-5f);
  // Distinguishes the two modes: ping-pong mirrors -0.25 to 0.25, where a loop would give 0.75.
  EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(-1.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierKey) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve curve({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, inf, 0}});
  // An infinite tangent turns the segment into a step, so the value stays 1 until time 1 itself.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
  AnimationCurve curve;
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 0) << "an empty curve";
  curve.AddKey(2, 4);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 4) << "a single key is a constant";
  // The result is the index the key landed at: time 0 goes in front of the existing key at time 2.
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 1), 1);
  EXPECT_FLOAT_EQ(curve.Keys()[2].time, 2);
}

}  // namespace
