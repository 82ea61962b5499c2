/*
 * Checks how looping tweens turn elapsed time into a loop count, a position within the loop and
 * step callbacks. Restart, yoyo and incremental loops are driven by frames that end in mid-loop,
 * cross several loop ends or dwarf the loop itself. In that last case the loop count must keep up
 * with time while the callbacks per step stay under a cap. Tests that set no ease run on OutQuad.
 */
#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenCore.h"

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
    // Four legs last 2 s, about 67 frames of 0.03 s, so the limit of 200 frames is there to end a
    // tween that would never finish.
    int steps = 0;
    tween.OnStepComplete([&] { ++steps; });
    // Frames that do not divide the legs evenly, so every boundary is crossed mid-frame.
    for (int i = 0; i < 200 && tween.IsActive(); ++i) Step(0.03f);
    EXPECT_FALSE(tween.IsActive());
    // Compared exactly: the last value has to be the end point itself, not whatever the final
    // partial frame computed.
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(steps, c.loops);
  }
}

TEST_F(TweenTest, YoyoReturnLegIsTheForwardLegRunBackwardInTime) {
  FloatTween(10, 1).SetLoops(2, LoopType::Yoyo);  // OutQuad
  // The forward leg takes 1 s, leaving 0.25 s for the return. OutQuad at 0.75 is 0.9375, so the
  // value is 9.375.
  Step(1.25f);
  // 0.25 s into the return leg is where the forward leg was at 0.75 s.
  EXPECT_FLOAT_EQ(value, 10 * engine::Easing::Evaluate(Ease::OutQuad, 0.75f));
}

TEST_F(TweenTest, OneLongFrameCrossingSeveralLoopEndsCountsEachOne) {
  Tween tween = FloatTween(10, 1).SetLoops(4);
  int steps = 0;
  tween.OnStepComplete([&] { ++steps; });
  // Loop ends at 1 s and 2 s are crossed in one step, and the remaining 0.5 s lies in the third
  // loop.
  Step(2.5f);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(tween.CompletedLoops(), 2);
  EXPECT_FLOAT_EQ(value, 7.5f);  // OutQuad at the middle of the third loop
}

TEST_F(TweenTest, IncrementalLoopsKeepAddingTheChange) {
  value = 1;
  // The change is 3 - 1 = 2 per loop. At 1.5 s the second loop is halfway from 3 to 5, and the
  // third ends at 7.
  FloatTween(3, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Step(1.5f);
  EXPECT_FLOAT_EQ(value, 4);
  Step(1.5f);
  EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, DelayOfASingleTweenRunsOnlyBeforeTheFirstLoop) {
  FloatTween(10, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(3);
  Step(1.0f);
  // The delay is already spent, so 1.5 s reaches the middle of the second loop. A delay repeated
  // per loop would still be running here.
  Step(1.5f);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, LoopsTooShortToMeasureAdvanceByWholeLoopsWithBoundedCallbacks) {
  struct Case {
    float duration;
    int loops;
    LoopType type;
  };
  // Durations far below a frame: the playhead must jump whole loops, not count them one by one.
  const Case cases[] = {
      {1e-10f, -1, LoopType::Restart},
      {1e-10f, -1, LoopType::Yoyo},
      {1e-8f, 2000000000, LoopType::Restart},  // 20 s in all: still playing after 2 s
      {1e-7f, -1, LoopType::Incremental},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.duration << " s, " << c.loops << " loops");
    engine::Tweens::Reset();
    value = 0;
    int steps = 0;
    Tween tween = FloatTween(10, c.duration).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    tween.OnStepComplete([&] { ++steps; });
    for (int frame = 0; frame < 120; ++frame) {
      // The cap applies to one step, so the count is compared frame by frame and not over the
      // whole run.
      const int before = steps;
      Step(1.0f / 60.0f);
      EXPECT_LE(steps - before, engine::TweenCore::kMaxLoopCallbacksPerStep);
    }
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_GT(tween.CompletedLoops(), 1000) << "whole loops were counted";
    EXPECT_TRUE(std::isfinite(value));
  }
}

TEST_F(TweenTest, ASequenceOfTinyLoopsPlaysABoundedNumberOfThemPerFrame) {
  int passes = 0;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.AppendInterval(1e-9f).AppendCallback([&] { ++passes; }).SetLoops(-1);
  Step(1.0f / 60.0f);
  Step(1.0f / 60.0f);
  EXPECT_GT(passes, 0);
  // Two frames were stepped, and each may run the callback up to the cap and once more.
  EXPECT_LE(passes, 2 * (engine::TweenCore::kMaxLoopCallbacksPerStep + 1));
  EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(TweenTest, LoopCountsAreNormalised) {
  // Zero loops count as one, and a negative count as endless, which makes the total duration
  // infinite.
  EXPECT_EQ(FloatTween(1, 1).SetLoops(0).Duration(), 1.0f);
  EXPECT_TRUE(std::isinf(FloatTween(1, 1).SetLoops(-5).Duration()));
}

}  // namespace
