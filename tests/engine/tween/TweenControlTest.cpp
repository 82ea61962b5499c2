/*
 * Checks the control calls on a single tween: completing, killing, rewinding, restarting, pausing,
 * reversing and jumping. Most tests step a recorded tween partway, clear the event list, make one
 * call and compare the events and the value that follow. The last ones cover stale handles, tweens
 * owned by a sequence and killing by target.
 */
#include "TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

namespace {

TEST_F(TweenTest, CompleteJumpsToTheEndFiringOnlyUpdateCompleteAndKill) {
  Tween tween = Record(FloatTween(10, 1));
  Step(0.25f);
  // Drops the events of the ordinary playback, so that only those caused by the call remain.
  events.clear();
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(events, (Events{"update", "complete", "kill"}));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateReadsTheStartFirst) {
  value = 4;
  Tween tween = FloatTween(3, 1).SetRelative().SetLoops(2, LoopType::Incremental);
  tween.Complete();
  // Starts at 4 and adds 3 for each of two incremental loops: 4 + 3 + 3 = 10.
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, CompleteOnAnInfiniteLoopDoesNothing) {
  Tween tween = Record(FloatTween(10, 1)).SetEase(Ease::Linear).SetLoops(-1);
  Step(0.25f);
  events.clear();
  // An endless loop has no end to jump to, so the tween must carry on untouched.
  tween.Complete();
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, CompleteAfterEvenYoyoLoopsEndsAtTheStart) {
  FloatTween(10, 1).SetLoops(4, LoopType::Yoyo).Complete();
  // The fourth pass runs backward, so the final value is the start, not 10.
  EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, KillTrueRunsTheCompletionAndKillFalseDoesNot) {
  struct Case {
    bool complete;
    float expected;
    Events events;
  };
  const Case cases[] = {{true, 10, {"update", "complete", "kill"}}, {false, 2.5f, {"kill"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete);
    // Each case starts with no tweens and a zero value, so nothing carries over from the one
    // before.
    Tweens::Reset();
    value = 0;
    Tween tween = Record(FloatTween(10, 1)).SetEase(Ease::Linear);
    Step(0.25f);
    events.clear();
    tween.Kill(c.complete);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(tween.IsActive());
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, c.expected) << "a killed tween never writes again";
  }
}

TEST_F(TweenTest, KillTrueOnAnInfiniteLoopOnlyKills) {
  Tween tween = Record(FloatTween(10, 1)).SetEase(Ease::Linear).SetLoops(-1);
  Step(0.25f);
  events.clear();
  tween.Kill(true);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_EQ(events, (Events{"kill"}));
}

TEST_F(TweenTest, RewindWritesTheStartStopsAndKeepsTheTween) {
  Tween tween = Record(FloatTween(10, 1)).SetDelay(0.5f);
  // After the 0.5 s delay this is halfway through the run, so the rewind has something to undo.
  Step(1.0f);
  events.clear();
  tween.Rewind();
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_EQ(events, (Events{"update", "rewind", "pause"}));
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  // Nothing changed this time: no rewind callback.
  events.clear();
  tween.Rewind();
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, RestartUsesTheFirstRunsStartValuesAndReplaysTheDelay) {
  value = 1;
  Tween tween = FloatTween(5, 1).SetRelative().SetEase(Ease::Linear).SetDelay(0.5f);
  // Needed because the step below runs past the end, and a killed tween could not be restarted.
  tween.SetAutoKill(false);
  Step(2.0f);
  EXPECT_FLOAT_EQ(value, 6);
  tween.Restart();
  EXPECT_FLOAT_EQ(value, 1);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 1) << "the delay plays again";
  Step(1.0f);
  // The start stays at 1, so the end is 1 + 5 = 6 again and not 11.
  EXPECT_FLOAT_EQ(value, 6) << "the relative offset is not added a second time";
}

TEST_F(TweenTest, PauseAndPlayFireTheirCallbacksOnlyOnAChange) {
  Tween tween = Record(FloatTween(10, 1));
  Step(0.1f);
  events.clear();
  tween.Pause();
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  tween.Play();
  EXPECT_EQ(events, (Events{"pause", "play"}));
}

TEST_F(TweenTest, PlayOnACompletedTweenDoesNothing) {
  Tween tween = FloatTween(10, 1).SetAutoKill(false);
  Step(1.0f);
  tween.Play();
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStartAndStops) {
  Tween tween = Record(FloatTween(10, 1)).SetEase(Ease::Linear).SetAutoKill(false);
  Step(1.0f);
  events.clear();
  tween.PlayBackwards();
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(tween.IsPlaying());
  // One update for each step; the second reaches the start, which reports a rewind and then a
  // pause.
  EXPECT_EQ(events, (Events{"play", "update", "update", "rewind", "pause"}));
  tween.PlayForward();
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, GotoMovesThePlayheadWithoutPlaying) {
  Tween tween = FloatTween(10, 1).SetEase(Ease::Linear).SetLoops(3).SetAutoKill(false);
  // With 1 s loops, 1.5 s is one finished loop plus half of the next.
  tween.Goto(1.5f);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(tween.CompletedLoops(), 1);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusesItsSlot) {
  Tween old = FloatTween(10, 1);
  // Killing first frees the slot that the next tween may take over.
  old.Kill();
  float other = 0;
  Tween fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10, 1);
  EXPECT_FALSE(old.IsActive());
  // Calls through the stale handle must do nothing, even if the new tween occupies the same slot.
  old.Kill();
  old.Pause();
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_FALSE(old == fresh);
}

TEST_F(TweenTest, ControlOfATweenInsideASequenceIsIgnored) {
  Tween child = FloatTween(10, 1);
  // From here on the child is controlled by its sequence, which goes on existing without a kept
  // handle.
  Tweens::NewSequence().Append(child);
  engine::LogCapture log;
  child.Kill();
  child.Complete();
  EXPECT_TRUE(child.IsActive());
  // One warning for each refused call.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(TweenTest, FilteredKillReachesOnlyTheTargetsTopLevelTweens) {
  engine::Object& other = scene.CreateObject("Other");
  Tweens::LocalMove(transform(), {10, 0, 0}, 1);
  Tweens::Scale(transform(), 2, 1);
  Tween kept = Tweens::LocalMove(other.GetTransform(), {10, 0, 0}, 1);
  // The result counts the tweens reached, here the move and the scale. Passing true completes them
  // first, which is why both end values are written.
  EXPECT_EQ(Tweens::Kill(transform(), true), 2);
  EXPECT_EQ(position(), glm::vec3(10, 0, 0));
  EXPECT_EQ(transform().LocalScale(), glm::vec3(2));
  EXPECT_TRUE(kept.IsActive());
}

}  // namespace
