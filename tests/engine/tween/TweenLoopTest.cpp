#include <cmath>

#include "TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;

namespace {

TEST_F(TweenTest, YoyoEndsAtTheStartAfterAnEvenNumberOfLegsAndAtTheEndAfterAnOdd) {
  struct Case {
    int loops;
    float expected;
  };
  for (const Case& c : {Case{2, 0.0f}, Case{4, 0.0f}, Case{3, 10.0f}}) {
    SCOPED_TRACE(c.loops);
    value = 0;
    Tween tween = FloatTween(10, 0.5f).SetLoops(c.loops, LoopType::Yoyo);
    int steps = 0;
    tween.OnStepComplete([&] { ++steps; });
    // Frames that do not divide the legs evenly, so every boundary is crossed mid-frame.
    for (int i = 0; i < 200 && tween.IsActive(); ++i) Step(0.03f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(steps, c.loops);
  }
}

TEST_F(TweenTest, YoyoReturnLegIsTheForwardLegRunBackwardInTime) {
  FloatTween(10, 1).SetLoops(2, LoopType::Yoyo);  // OutQuad
  Step(1.25f);
  // 0.25 s into the return leg is where the forward leg was at 0.75 s.
  EXPECT_FLOAT_EQ(value, 10 * engine::Easing::Evaluate(Ease::OutQuad, 0.75f));
}

TEST_F(TweenTest, OneLongFrameCrossingSeveralLoopEndsCountsEachOne) {
  Tween tween = FloatTween(10, 1).SetLoops(4);
  int steps = 0;
  tween.OnStepComplete([&] { ++steps; });
  Step(2.5f);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(tween.CompletedLoops(), 2);
  EXPECT_FLOAT_EQ(value, 7.5f);  // OutQuad at the middle of the third loop
}

TEST_F(TweenTest, IncrementalLoopsKeepAddingTheChange) {
  value = 1;
  FloatTween(3, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Step(1.5f);
  EXPECT_FLOAT_EQ(value, 4);
  Step(1.5f);
  EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, DelayOfASingleTweenRunsOnlyBeforeTheFirstLoop) {
  FloatTween(10, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(3);
  Step(1.0f);
  Step(1.5f);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, LoopCountsAreNormalised) {
  EXPECT_EQ(FloatTween(1, 1).SetLoops(0).Duration(), 1.0f);
  EXPECT_TRUE(std::isinf(FloatTween(1, 1).SetLoops(-5).Duration()));
}

}  // namespace
