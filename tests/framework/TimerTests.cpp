/*
 * Checks a timer that compares elapsed time with a duration, and a float that moves linearly to a
 * target. The timer is given its seconds in Update, while the float reads the frame time of the
 * engine's global clock. Its tests therefore begin a frame before they update, and the fixture
 * resets the clock around each test.
 */
#include "framework/Timer.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.h"
#include "framework/LinearAnimatedFloat.h"

namespace {

using Tessel::LinearAnimatedFloat;
using Tessel::Timer;

TEST(TimerTest, OutOfTimeOnlyStrictlyAfterTheDuration) {
  Timer timer;
  timer.SetTime(0.5f);
  timer.Reset();
  // Quarters and sixteenths are exact in binary, so the sum is exactly 0.5 and the comparison at
  // the limit isn't blurred by rounding.
  timer.Update(0.25f);
  timer.Update(0.25f);
  EXPECT_FALSE(timer.OutOfTime());  // exactly at the duration
  timer.Update(0.0625f);
  EXPECT_TRUE(timer.OutOfTime());
  timer.Reset();
  EXPECT_FALSE(timer.OutOfTime());
  EXPECT_EQ(timer.GetNormalizedTime(), 0.0f);
}

TEST(TimerTest, NormalizedTimeGrowsLinearlyAndStopsAtOne) {
  struct Case {
    float time;
    float elapsed;
    float expected;
  };
  // Half a second of two gives 0.25, and nine seconds are held at 1. A duration of zero counts as
  // complete from the start instead of dividing zero by zero.
  const Case cases[] = {
      {2.0f, 0.0f, 0.0f}, {2.0f, 0.5f, 0.25f}, {2.0f, 1.5f, 0.75f}, {2.0f, 2.0f, 1.0f},
      {2.0f, 9.0f, 1.0f}, {0.0f, 0.0f, 1.0f},  {0.0f, 0.1f, 1.0f},
  };
  for (const Case& c : cases) {
    Timer timer;
    timer.SetTime(c.time);
    timer.Update(c.elapsed);
    EXPECT_FLOAT_EQ(timer.GetNormalizedTime(), c.expected) << c.time << " " << c.elapsed;
  }
}

TEST(TimerTest, ATimerOfNoDurationRunsOutOnAnyPositiveUpdate) {
  Timer timer;
  // Nothing has elapsed yet, and zero is not more than a duration of zero.
  EXPECT_FALSE(timer.OutOfTime());
  timer.Update(1e-6f);
  EXPECT_TRUE(timer.OutOfTime());
}

TEST(TimerTest, ForceOutOfTimeBeatsAnyFiniteDuration) {
  Timer timer;
  timer.SetTime(1e30f);
  timer.ForceOutOfTime();
  EXPECT_TRUE(timer.OutOfTime());
  EXPECT_EQ(timer.GetNormalizedTime(), 1.0f);
  timer.SetTime(std::numeric_limits<float>::max());
  EXPECT_FALSE(timer.OutOfTime());  // the largest duration itself is not exceeded
}

class LinearAnimatedFloatTest : public ::testing::Test {
 protected:
  // Time scale and frame time are static, so without the reset the scale set in one test would
  // slow down the next.
  void SetUp() override { engine::Time::Reset(); }
  void TearDown() override { engine::Time::Reset(); }
  static void Frame(float seconds) { engine::Time::BeginFrame(seconds); }
};

TEST_F(LinearAnimatedFloatTest, MovesLinearlyToTheTargetOverItsDuration) {
  LinearAnimatedFloat value;
  value.Reset(5);
  value.SetDuration(1);
  value.SetValue(10);
  EXPECT_EQ(value.GetCurrent(), 5.0f);
  for (int frame = 1; frame <= 8; ++frame) {
    Frame(0.125f);
    EXPECT_TRUE(value.Update()) << frame;
    // After frame 3, for example, the value is 5 + 5 * 0.375 = 6.875.
    EXPECT_FLOAT_EQ(value.GetCurrent(), 5.0f + 5.0f * 0.125f * static_cast<float>(frame)) << frame;
  }
  EXPECT_EQ(value.GetCurrent(), 10.0f);
  Frame(0.125f);
  // Update reports whether the value was still moving: true including the frame that reaches the
  // target, false from then on.
  EXPECT_FALSE(value.Update());
  EXPECT_EQ(value.GetCurrent(), 10.0f);
}

TEST_F(LinearAnimatedFloatTest, LandsExactlyOnTheTargetWhenTheLastFrameOvershoots) {
  LinearAnimatedFloat value;
  value.Reset(0);
  value.SetDuration(0.3f);
  value.SetValue(1);
  Frame(0.25f);
  EXPECT_TRUE(value.Update());
  Frame(0.25f);
  EXPECT_TRUE(value.Update());
  // Two frames make 0.5 s of a 0.3 s move. The value must be exactly 1, neither past it nor off by
  // rounding.
  EXPECT_EQ(value.GetCurrent(), 1.0f);
  EXPECT_FALSE(value.Update());
}

TEST_F(LinearAnimatedFloatTest, SettingTheCurrentValueStartsNothing) {
  LinearAnimatedFloat value;
  value.Reset(5);
  value.SetDuration(1);
  value.SetValue(5);
  Frame(0.125f);
  EXPECT_FALSE(value.Update());
  EXPECT_EQ(value.GetCurrent(), 5.0f);
}

TEST_F(LinearAnimatedFloatTest, ANewTargetKeepsTheRemainingTime) {
  LinearAnimatedFloat value;
  value.Reset(0);
  value.SetDuration(1);
  value.SetValue(10);
  for (int i = 0; i < 4; ++i) {
    Frame(0.125f);
    value.Update();
  }
  EXPECT_FLOAT_EQ(value.GetCurrent(), 5.0f);
  value.SetValue(20);  // half a second left, now from 0 towards 20
  Frame(0.125f);
  value.Update();
  // The start stays at 0 and the clock runs on: 0.625 of the way to 20 is 12.5. The value thus
  // jumps from 5 instead of gliding on from there.
  EXPECT_FLOAT_EQ(value.GetCurrent(), 12.5f);
  for (int i = 0; i < 3; ++i) {
    Frame(0.125f);
    EXPECT_TRUE(value.Update());
  }
  EXPECT_EQ(value.GetCurrent(), 20.0f);
  Frame(0.125f);
  EXPECT_FALSE(value.Update());
}

TEST_F(LinearAnimatedFloatTest, FollowsScaledGameTime) {
  LinearAnimatedFloat value;
  value.Reset(0);
  value.SetDuration(1);
  value.SetValue(8);
  engine::Time::SetTimeScale(0.5f);
  Frame(0.25f);  // 0.125 s of game time
  value.Update();
  EXPECT_FLOAT_EQ(value.GetCurrent(), 1.0f);
}

TEST_F(LinearAnimatedFloatTest, NoDurationReachesTheTargetAtOnce) {
  LinearAnimatedFloat value;
  value.Reset(1);
  // Without a duration, SetValue itself puts the value on the target, so the next Update has
  // nothing to move and returns false.
  value.SetValue(3);
  EXPECT_EQ(value.GetCurrent(), 3.0f);
  Frame(0.125f);
  EXPECT_FALSE(value.Update());
  EXPECT_EQ(value.GetCurrent(), 3.0f);
}

}  // namespace
