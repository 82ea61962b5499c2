/*
 * Follows a tween from creation through delay, startup, updates and completion to its removal, and
 * checks what each stage does to the driven value and to the callbacks. Tests build tweens on the
 * fixture's float, step the manager by hand and compare the value or the order of recorded events.
 * A tween reads its start value on the step that starts it, so changes made between creation and
 * that step still count. Kills and new tweens requested inside a callback take effect around the
 * running pass, not in the middle of it.
 */
#include <stdexcept>
#include "TweenFixture.h"

using engine::Ease;
using engine::Tween;
using engine::Tweens;

namespace {

TEST_F(TweenTest, OneStepFiresCallbacksInOrderThenKillsAtTheEndOfThePass) {
  Record(FloatTween(10, 1));
  Step(1.0f);
  EXPECT_EQ(events, (Events{"start", "play", "update", "step", "complete", "kill"}));
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Two half-second steps give two updates. Completion then shows up as a pause where the
// auto-killed tween would record a kill, so the handle stays usable.
TEST_F(TweenTest, WithoutAutoKillACompletedTweenPausesAndStaysAlive) {
  Tween tween = Record(FloatTween(10, 1)).SetAutoKill(false);
  Step(0.5f);
  Step(0.5f);
  EXPECT_EQ(events, (Events{"start", "play", "update", "update", "step", "complete", "pause"}));
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, DelayIsConsumedFirstAndTheLeftoverAppliesInTheSameFrame) {
  Tween tween = FloatTween(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(tween.HasStarted());
  EXPECT_TRUE(tween.IsPlaying()) << "a tween in its delay counts as playing";
  Step(0.5f);  // 0.25 s of delay left, 0.25 s of tweening
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, StartValueIsReadAtStartupNotAtCreation) {
  FloatTween(10, 1).SetEase(Ease::Linear);
  value = 6;
  Step(0.5f);
  // Halfway from 6 to 10 is 8; a start value captured at creation, 0, would give 5.
  EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStartReadAtStartup) {
  value = 3;
  FloatTween(2, 1).SetRelative();
  value = 4;
  Step(1.0f);
  // The start read on the first step is 4, so the end is 4 + 2 = 6, and the 3 held at creation
  // plays no part.
  EXPECT_FLOAT_EQ(value, 6);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  Record(FloatTween(7, 0));
  // Even a step of zero seconds is enough to start, complete and kill a tween without duration.
  Step(0.0f);
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_EQ(events.back(), "kill");
}

TEST_F(TweenTest, PausedTweenDoesNotCountDownItsDelay) {
  Tween tween = FloatTween(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  tween.Pause();
  // If the pause let time through, this second would use up the delay. Afterwards 0.75 s covers
  // the 0.5 s delay and 0.25 s of tweening, which gives 2.5.
  Step(1.0f);
  tween.Play();
  Step(0.75f);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, KillFromInsideACallbackWaitsForTheEndOfThePass) {
  Tween first = FloatTween(10, 1);
  first.OnUpdate([&] {
    events.push_back("first update");
    first.Kill();
  });
  first.OnKill([&] { events.push_back("first kill"); });
  FloatTween(10, 1).OnUpdate([&] { events.push_back("second update"); });
  Step(0.1f);
  // The second tween's update falls between the kill request and the kill callback, which shows
  // that the pass finishes before the killed tween is removed.
  EXPECT_EQ(events, (Events{"first update", "second update", "first kill"}));
  EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTest, ACallbackThatThrowsKillsItsTweenWithAWarningAndTheFrameGoesOn) {
  const char* phases[] = {"start", "update", "step", "complete"};
  for (const char* phase : phases) {
    SCOPED_TRACE(phase);
    engine::Tweens::Reset();
    events.clear();
    value = 0;
    float other = 0;
    // Two loops of 0.1 s put start, update and the first step callback in frame one and completion
    // in frame two, so each phase is reached within the three frames stepped below.
    Tween throwing = FloatTween(10, 0.1f).SetLoops(2);
    auto fail = [] { throw std::runtime_error("a broken callback"); };
    // Held as a string so that the comparisons below look at the text and not at pointers.
    const std::string which = phase;
    if (which == "start") throwing.OnStart(fail);
    if (which == "update") throwing.OnUpdate(fail);
    if (which == "step") throwing.OnStepComplete(fail);
    if (which == "complete") throwing.OnComplete(fail);
    throwing.OnKill([&] { events.push_back("kill"); });
    engine::Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.3f)
        .SetEase(Ease::Linear);
    // Capturing starts after the setup, so the count covers just the warnings logged while
    // stepping.
    engine::LogCapture log;
    EXPECT_NO_THROW(Step(0.1f, 3));
    EXPECT_FALSE(throwing.IsActive());
    EXPECT_EQ(events, (Events{"kill"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_FLOAT_EQ(other, 1.0f) << "the other tween ran on";
  }
}

// Counts the callbacks it gets; tweens bind to it as game components do.
struct Listening : engine::Component {
  int completes = 0;
  void OnDone() { ++completes; }
};

TEST_F(TweenTest, CallbacksTiedToAComponentAreSkippedOnceItIsGone) {
  auto& kept = object->AddComponent<Listening>();
  auto& gone = scene.CreateObject("Gone").AddComponent<Listening>();
  int ownedCalls = 0;
  // Binds in two ways: a component pointer with a method, and a component with a lambda. The
  // lambda touches a local counter alone, so a call made after the component is gone would still
  // show up.
  FloatTween(1, 0.1f).OnComplete({&gone, &Listening::OnDone}).OnKill({gone, [&ownedCalls] {
                                                                        ++ownedCalls;
                                                                      }});
  FloatTween(1, 0.1f).OnComplete({&kept, &Listening::OnDone});
  // Both tweens are still running here. Losing the listener silences its callbacks but does not
  // stop the tween, which finishes and leaves the manager empty.
  engine::DestroyImmediate(&gone.GetObject());
  Step(0.1f);
  EXPECT_EQ(kept.completes, 1);
  EXPECT_EQ(ownedCalls, 0);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenMadeInACallbackFirstMovesOnTheNextFrame) {
  float other = 0;
  FloatTween(1, 0.1f).OnComplete([&] {
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 5, 1).SetEase(Ease::Linear);
  });
  Step(0.1f);
  EXPECT_FLOAT_EQ(other, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(other, 2.5f);
}

TEST_F(TweenTest, SettingsThatLockAtStartAreIgnoredAfterwards) {
  Tween tween = FloatTween(10, 1).SetEase(Ease::Linear);
  Step(0.5f);
  // Three loops or a switched-off auto-kill would leave the tween active after the next half
  // second.
  tween.SetLoops(3).SetDelay(2).SetAutoKill(false);
  Step(0.5f);
  EXPECT_FALSE(tween.IsActive()) << "loops, delay and autoKill changed after the start";
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, TimeScalesMultiplyAndUnscaledTweensUseRealTime) {
  float scaled = 0;
  float unscaled = 0;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 10, 1)
      .SetEase(Ease::Linear)
      .SetTimeScale(0.5f);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // The tween manager's scale applies to both tweens, while the engine's time scale below reaches
  // just the one that follows game time.
  Tweens::SetTimeScale(2);
  engine::Time::SetTimeScale(0.5f);
  engine::Time::BeginFrame(0.2f);  // 0.1 s of game time
  Tweens::Update();
  EXPECT_FLOAT_EQ(scaled, 1);    // 0.1 × 2 × 0.5
  EXPECT_FLOAT_EQ(unscaled, 4);  // 0.2 × 2
}

TEST_F(TweenTest, FixedTweensMoveOnlyOnTheFixedStep) {
  Tween tween = FloatTween(10, 1).SetEase(Ease::Linear).SetUpdate(engine::UpdateType::Fixed);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0);
  // The ordinary steps above leave a fixed tween at 0; this one moves it by 0.02 of its one
  // second, to 0.2.
  Tweens::FixedUpdate(0.02f);
  EXPECT_FLOAT_EQ(value, 0.2f);
  EXPECT_TRUE(tween.IsPlaying());
}

}  // namespace
