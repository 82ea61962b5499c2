/*
 * Builds sequences from linear float tweens, intervals and callbacks, steps the shared tween
 * manager by hand and compares the driven fields with values worked out from a straight line.
 * Items go in before the first step, because starting a sequence closes its timeline to further
 * ones. The steps add up to the playhead's time, so a result checks both where an item was placed
 * and how far it has run. The fixture resets the manager around each test, so no tween carries
 * over.
 */
#include "TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

namespace {

class SequenceTest : public TweenTest {
 protected:
  // The tweens write through references to these fields; the base fixture's TearDown clears the
  // manager while the fields still exist.
  float a = 0, b = 0, c = 0;
  // `end` is an absolute target and the start value is read through the getter. After t of d
  // seconds the field holds start + (end - start) * t / d.
  Tween Linear(float& field, float end, float duration) {
    return Tweens::To([&field] { return field; }, [&field](float v) { field = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, AppendedTweensFollowOneAnotherAndChainTheirStartValues) {
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Linear(a, 10, 1)).Append(Linear(a, 20, 1));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
  // At 1.5 s the second tween is halfway from 10 to 20. With a start value taken when it was
  // built, a would be 10 here.
  Step(1.0f);
  EXPECT_FLOAT_EQ(a, 15) << "the second tween starts from the first one's end";
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 20);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AJoinedTweenStartsWithThePreviousStep) {
  Sequence sequence = Tweens::NewSequence();
  // c joins b at 1 s and runs to 3 s, so it outlasts the last appended tween and sets the
  // duration.
  sequence.Append(Linear(a, 10, 1)).Append(Linear(b, 10, 1)).Join(Linear(c, 10, 2));
  EXPECT_FLOAT_EQ(sequence.Duration(), 3);
  Step(0.9f);
  EXPECT_FLOAT_EQ(c, 0);
  Step(0.6f);  // 1.5 s: half a second into the second step
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_FLOAT_EQ(c, 2.5f);
}

TEST_F(SequenceTest, JoinAfterAnIntervalLinesUpWithTheIntervalsStart) {
  Sequence sequence = Tweens::NewSequence();
  // The interval covers 1 s to 3 s. b runs inside it, from 1 s to 2 s, and adds nothing to the
  // duration.
  sequence.Append(Linear(a, 10, 1)).AppendInterval(2).Join(Linear(b, 10, 1));
  Step(1.5f);
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_FLOAT_EQ(sequence.Duration(), 3);
}

TEST_F(SequenceTest, InsertPlacesATweenAtATimePlusItsDelay) {
  Sequence sequence = Tweens::NewSequence();
  // b runs from 0.5 s to 1.5 s; c's delay moves it to 3 s to 4 s, which makes the duration 4.
  sequence.Append(Linear(a, 10, 1))
      .Insert(0.5f, Linear(b, 10, 1))
      .Insert(0, Linear(c, 10, 1).SetDelay(3));
  EXPECT_FLOAT_EQ(sequence.Duration(), 4);
  Step(1.0f);
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_FLOAT_EQ(c, 0);
  Step(2.5f);
  EXPECT_FLOAT_EQ(c, 5);
}

TEST_F(SequenceTest, PrependIntervalPushesEverythingLater) {
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Linear(a, 10, 1)).PrependInterval(1);
  Step(1.5f);
  EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(SequenceTest, CallbacksFireOnceWhenThePlayheadPassesThem) {
  Sequence sequence = Tweens::NewSequence();
  sequence.AppendCallback([&] { events.push_back("at 0"); })
      .Append(Linear(a, 10, 1))
      .AppendCallback([&] { events.push_back("at 1"); })
      .InsertCallback(0.5f, [&] { events.push_back("at 0.5"); });
  sequence.OnComplete([&] { events.push_back("complete"); });
  Step(0.25f);
  EXPECT_EQ(events, (Events{"at 0"}));
  Step(0.25f);
  Step(0.25f);
  EXPECT_EQ(events, (Events{"at 0", "at 0.5"}));
  // The playhead goes from 0.75 s past the end at 1 s; the callback sitting on the end must still
  // fire, ahead of completion.
  Step(1.0f);
  EXPECT_EQ(events, (Events{"at 0", "at 0.5", "at 1", "complete"}));
}

TEST_F(SequenceTest, CallbacksPassedInOneStepFireByTimeThenInTheOrderTheyWereAdded) {
  Sequence sequence = Tweens::NewSequence();
  // Added out of time order on purpose. The 2 s tween keeps the sequence running beyond the 1.5 s
  // step.
  sequence.InsertCallback(1, [&] { events.push_back("1 first"); })
      .InsertCallback(0.5f, [&] { events.push_back("0.5"); })
      .InsertCallback(1, [&] { events.push_back("1 second"); })
      .PrependCallback([&] { events.push_back("0"); })
      .Insert(0, Linear(a, 10, 2))
      .InsertCallback(1, [&] { events.push_back("1 third"); });
  Step(1.5f);
  EXPECT_EQ(events, (Events{"0", "0.5", "1 first", "1 second", "1 third"}));
}

TEST_F(SequenceTest, RewindPutsEveryTargetBackToTheEarliestTweensStart) {
  transform().SetLocalPosition({1, 0, 0});
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Tweens::LocalMove(transform(), {10, 0, 0}, 1))
      .Append(Tweens::LocalMove(transform(), {20, 0, 0}, 1))
      .Join(Linear(a, 10, 1))
      .Append(Tweens::Scale(transform(), 3, 1));
  Step(2.5f);
  EXPECT_FLOAT_EQ(a, 10);
  // Both moves drive the same position: the second started at 10, the first at 1. The first one's
  // start has to win, or x would be left at 10.
  sequence.Rewind();
  EXPECT_EQ(position(), glm::vec3(1, 0, 0));
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_EQ(transform().LocalScale(), glm::vec3(1));
  EXPECT_FALSE(sequence.IsPlaying());
  EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, ASequenceRestartingItselfReplaysItsChildrenAndCallbacks) {
  int calls = 0;
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Linear(a, 10, 1)).AppendCallback([&] { ++calls; }).SetLoops(-1);
  Step(0.5f, 7);  // 3.5 loops
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_TRUE(sequence.IsPlaying());
  sequence.Restart();
  EXPECT_FLOAT_EQ(a, 0);
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 2.5f);
}

TEST_F(SequenceTest, YoyoSequencePlaysItsChildrenBackward) {
  Sequence sequence = Tweens::NewSequence();
  // Forward until 2 s, then backward until 4 s. At 2.5 s the playhead is back at 1.5 s, so b is
  // half undone while a is still at its end.
  sequence.Append(Linear(a, 10, 1)).Append(Linear(b, 10, 1)).SetLoops(2, LoopType::Yoyo);
  Step(2.5f);
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_FLOAT_EQ(a, 10);
  Step(1.0f);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 5);
  Step(1.0f);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildrenAfterItself) {
  Tween child = Linear(a, 10, 1).OnKill([&] { events.push_back("child kill"); });
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(child).OnKill([&] { events.push_back("sequence kill"); });
  Step(0.5f);
  sequence.Kill();
  EXPECT_EQ(events, (Events{"sequence kill", "child kill"}));
  EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, CompleteJumpsToTheEndWithoutTheSequencesOwnCallbacks) {
  int calls = 0;
  bool childComplete = false;
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Linear(a, 10, 1).OnComplete([&] { childComplete = true; }))
      .AppendCallback([&] { ++calls; })
      .Append(Linear(b, 10, 1));
  // Called before any step, so the tweens have to start and finish within this call.
  sequence.Complete();
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(childComplete);
}

TEST_F(SequenceTest, ItemsAddedAfterTheStartAreIgnored) {
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Linear(a, 10, 1));
  // The first step starts the sequence. The log is captured afterwards, so the one warning counted
  // comes from the late Append.
  Step(0.1f);
  engine::LogCapture log;
  sequence.Append(Linear(b, 10, 1));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(SequenceTest, AnEmptySequenceIsKilledAtStartup) {
  Sequence sequence = Tweens::NewSequence();
  Step(0.1f);
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace

namespace {

// A timeline built paused and started later with Restart (an idle hint) runs the callback at its
// very start when it plays, and again at the start of every loop.
TEST_F(SequenceTest, ACallbackAtTheStartOfAPausedSequenceRunsWhenItIsRestarted) {
  int calls = 0;
  Sequence sequence = Tweens::NewSequence();
  // The interval gives each loop a length of 1 s; the callback itself takes no time.
  sequence.AppendCallback([&calls] { ++calls; }).AppendInterval(1.0f);
  sequence.SetAutoKill(false).SetLoops(-1, LoopType::Restart);
  sequence.Pause();
  Step(0.5f);
  EXPECT_EQ(calls, 0);
  sequence.Restart();
  Step(0.1f);
  EXPECT_EQ(calls, 1);
  Step(1.0f);
  EXPECT_EQ(calls, 2) << "the next loop passes the start again";
  sequence.Rewind();
  sequence.Restart();
  Step(0.1f);
  EXPECT_EQ(calls, 3);
}

}  // namespace
