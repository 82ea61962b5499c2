/*
 * Plays small animations on a three-bone skeleton parsed from the JSON text below and checks the
 * pose and the order of the events that come out. The fixture builds skeleton and state from the
 * same data and lets log listen to the state; a test sets entries on tracks, advances time with
 * Step, then reads Arm, Leg or the log. Events caused by a call such as SetAnimation or ClearTrack
 * are in the log when the call returns, so many tests empty the log before the call they are
 * about. An entry can be deleted during a later Step or a clear, so pointers to entries must not
 * be followed after that.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonTestSupport.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Times are multiples of 0.25 s, which floats hold exactly.
constexpr const char* kSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "rotation": 10},
    {"name": "leg", "parent": "root"}
  ],
  "slots": [
    {"name": "hand", "bone": "arm", "attachment": "open"},
    {"name": "badge", "bone": "root", "attachment": "star"}
  ],
  "skins": {"default": {
    "hand": {"open": {"width": 1, "height": 1}, "fist": {"width": 1, "height": 1}},
    "badge": {"star": {"width": 1, "height": 1}, "moon": {"width": 1, "height": 1}}
  }},
  "animations": {
    "loop1": {
      "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}},
      "events": [{"time": 0.25, "name": "tick"}, {"time": 0.8, "name": "late"}]
    },
    "once": {"bones": {"leg": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 50}]}}},
    "raise": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 80}]}, "leg": {"translate": [{"time": 0, "x": 10}]}}},
    "lower": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "value": 0}]}}},
    "fist": {"duration": 1, "slots": {"hand": {"attachment": [{"time": 0, "name": "fist"}]}}},
    "sleep": {
      "duration": 2,
      "events": [{"time": 0.2, "name": "snore-start"}, {"time": 0.8, "name": "snore"}]
    }
  }
})";

// Within namespace engine, plain testing:: names engine::testing, the project's helpers, so
// gtest's own names need the leading colons of ::testing.
class AnimationStateTest : public ::testing::Test {
 protected:
  // log is built last and takes the state, so it hears every event from the first SetAnimation on.
  AnimationStateTest()
      : data(testing::ParseSkeleton(kSkeleton)), skeleton(data), state(data), log(state) {}

  // One frame of the pipeline.
  void Step(float dt = 0.25f) {
    // Time moves before the pose is written, so after two steps of 0.25 s the skeleton shows the
    // animation at 0.5 s, not at 0.25 s.
    state.Update(dt);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  // The local rotation, setup pose included: a rotate key is added to the arm's 10 degrees, so a
  // keyed 45 reads as 55.
  float Arm() { return skeleton.FindBone("arm")->rotation; }
  // The leg has no setup rotation, so this equals the keyed value itself.
  float Leg() { return skeleton.FindBone("leg")->rotation; }

  // Members are initialised in the order they are declared, whatever the constructor's list says:
  // data must stay before skeleton and state, which are built from it, and state before log.
  std::shared_ptr<const SkeletonData> data;
  Skeleton skeleton;
  AnimationState state;
  testing::EventLog log;
};

// A looping entry reports each pass but stays current: there is no "end" until something replaces
// or clears it.
TEST_F(AnimationStateTest, LoopingEntryCompletesAtTheEndOfEveryPass) {
  TrackEntry* entry = state.SetAnimation(0, "loop1", true);
  ASSERT_NE(entry, nullptr);
  EXPECT_THAT(log.Take(), ElementsAre("start loop1"));
  // Five steps reach 1.25 s. The event at 0.8 s falls in the frame from 0.75 to 1.0, the same
  // frame that ends the pass; the second "tick" belongs to 0.25 s of the next pass.
  for (int i = 0; i < 5; ++i) Step();
  // Events before the loop point come before "complete", those after the wrap after it.
  EXPECT_THAT(log.Take(), ElementsAre("event tick", "event late", "complete loop1", "event tick"));
  // Twelve steps in all make 3.0 s, the exact end of the third pass, so the animation time has
  // wrapped to 0. Take does not empty completeTrackTimes, which still holds the 1.0 from before.
  for (int i = 0; i < 7; ++i) Step();
  EXPECT_THAT(log.completeTrackTimes, ElementsAre(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(log.Count("end loop1"), 0u);
  EXPECT_EQ(state.GetCurrent(0), entry);
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.0f);
}

// The frame from 0 to 2.5 s crosses the pass ends at 1.0 and 2.0, yet gives a single "complete",
// stamped with the track time reached and not with the time of either end.
TEST_F(AnimationStateTest, OneLongFrameOverSeveralPassesCompletesOnce) {
  state.SetAnimation(0, "loop1", true);
  Step(2.5f);
  EXPECT_THAT(log.completeTrackTimes, ElementsAre(2.5f));
  Step();  // 2.75: still in the third pass
  EXPECT_EQ(log.completeTrackTimes.size(), 1u);
  Step();  // 3.0: the third pass ends
  EXPECT_THAT(log.completeTrackTimes, ElementsAre(2.5f, 3.0f));
}

// Track time runs on to 2.0 although the animation lasts 1 s. The entry stays current and holds
// the last key, because completing does not end it.
TEST_F(AnimationStateTest, NonLoopingEntryCompletesOnceAndHoldsItsLastFrame) {
  TrackEntry* entry = state.SetAnimation(0, "once", false);
  for (int i = 0; i < 8; ++i) Step();
  EXPECT_THAT(log.completeTrackTimes, ElementsAre(1.0f));
  EXPECT_THAT(log.Take(), ElementsAre("start once", "complete once"));
  EXPECT_EQ(state.GetCurrent(0), entry);
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_FLOAT_EQ(Leg(), 50.0f);
  EXPECT_FLOAT_EQ(entry->TrackComplete(), 2.0f);  // already past its end: the current time
}

TEST_F(AnimationStateTest, ANewAnimationEndsTheOldEntryAfterOneFadeFrame) {
  state.SetAnimation(0, "loop1", true);
  Step();
  Step();
  EXPECT_FLOAT_EQ(Arm(), 10 + 45.0f);
  // The reference turns null when the entry is deleted, which a plain pointer could not show.
  Ref<TrackEntry> old = state.GetCurrent(0);
  // Drops "start loop1" and the tick, so that the next Take holds just what the call below causes.
  log.Take();
  TrackEntry* next = state.SetAnimation(0, "once", false);
  // Interrupt and Start are handed out inside the call.
  EXPECT_THAT(log.Take(), ElementsAre("interrupt loop1", "start once"));
  EXPECT_EQ(next->MixingFrom(), old.Get());
  Step();
  // Without a mix the old entry is shown once more at no weight: the arm it keyed is back in
  // its setup pose, and it raises nothing (its "late" event and its end of pass are dropped).
  EXPECT_FLOAT_EQ(Arm(), 10.0f);
  EXPECT_THAT(log.Take(), IsEmpty());
  Step();
  EXPECT_THAT(log.Take(), ElementsAre("end loop1", "dispose loop1"));
  EXPECT_EQ(old, nullptr);  // deleted after Dispose
  EXPECT_EQ(next->MixingFrom(), nullptr);
}

// An entry's block is reused by a later entry: the later one is a new entry (its own handle, no
// listener of the old one), and a reference to the old one stays empty.
TEST_F(AnimationStateTest, AnEntryMadeWhereAnOldOneWasIsNew) {
  // The first entry gets a listener, a time scale and an alpha that differ from the defaults, so
  // anything left over in the reused block would show in the second entry.
  TrackEntry* first = state.SetAnimation(0, "once", false);
  Ref<TrackEntry> old = first;
  int heardByOld = 0;
  first->SetListener([&](TrackEntry&, TrackEventType, const EventData*) { ++heardByOld; });
  first->SetTimeScale(3);
  first->SetAlpha(0.5f);
  state.ClearTrack(0);
  // The entry is already gone here. From now on first serves as an address to compare and must not
  // be followed.
  ASSERT_EQ(old, nullptr);
  // Clearing the track raises events on the old entry too, so the count is taken after it; later
  // growth can come from the new entry alone.
  const int heardBeforeReuse = heardByOld;

  TrackEntry* second = state.SetAnimation(0, "loop1", true);
  // The checks below mean something only if both entries share a block, hence an assert that stops
  // the test.
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first)) << "the block was not reused";
  EXPECT_EQ(old, nullptr) << "a reference to the old entry names the new one";
  EXPECT_FLOAT_EQ(second->TimeScale(), 1);
  EXPECT_FLOAT_EQ(second->Alpha(), 1);
  EXPECT_FALSE(second->WasApplied());
  log.Take();
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(heardByOld, heardBeforeReuse) << "the new entry kept the old one's listener";
  EXPECT_THAT(log.Take(), ElementsAre("event tick", "event late", "complete loop1", "event tick"));
}

// One mix duration in seconds, and whether the outgoing entry should still report "complete" when
// it passes its end during the change.
struct MixCase {
  float mix;
  bool oldCompletes;
};
// gtest finds this by the argument's type, so it has to stay in the same namespace as MixCase.
void PrintTo(const MixCase& c, std::ostream* os) {
  *os << "mix " << c.mix << (c.oldCompletes ? ", the old entry completes" : "");
}

class MixingOutTest : public AnimationStateTest, public ::testing::WithParamInterface<MixCase> {};

// "once" is at 0.75 s when it is replaced, and the next frame of 0.5 s carries it past its end at
// 1 s. With no mix it is shown at no weight in that frame and stays silent; with a mix of one
// second it is still fading and completes.
TEST_P(MixingOutTest, AnEntryMixingOutCompletesOnlyDuringARealMix) {
  // A mix belongs to an ordered pair, from the first name to the second, and is set before the
  // change that uses it.
  state.Data().SetMix("once", "loop1", GetParam().mix);
  state.SetAnimation(0, "once", false);
  for (int i = 0; i < 3; ++i) Step();  // 0.75 of 1
  state.SetAnimation(0, "loop1", true);
  Step(0.5f);  // the old entry passes its end while it fades
  Step(0.5f);
  EXPECT_EQ(log.Count("complete once"), GetParam().oldCompletes ? 1u : 0u)
      << "mix " << GetParam().mix;
  // These four steps bring the time since the change to 2 s, well past the longer mix, so in both
  // cases the old entry has ended.
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(log.Count("end once"), 1u);
  EXPECT_EQ(state.GetCurrent(0)->MixingFrom(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Mixes, MixingOutTest,
                         ::testing::Values(MixCase{0.0f, false}, MixCase{1.0f, true}),
                         [](const ::testing::TestParamInfo<MixCase>& info) {
                           // Test names may not contain a dot, so the number cannot be used
                           // directly. Another case with a nonzero mix would need a name of its
                           // own, since names must be unique within the suite.
                           return std::string(info.param.mix == 0.0f ? "NoMix" : "OneSecondMix");
                         });

// No Step comes between the two calls, so "once" was never applied. It is ended and disposed of
// inside the second call, without the fade frame an entry that was showing would get.
TEST_F(AnimationStateTest, SettingTwiceBeforeAnApplyReplacesTheFirstOutright) {
  state.SetAnimation(0, "loop1", true);
  Step();
  log.Take();
  state.SetAnimation(0, "once", false);
  TrackEntry* last = state.SetAnimation(0, "raise", false);
  EXPECT_THAT(log.Take(), ElementsAre("interrupt loop1", "start once", "interrupt once", "end once",
                                      "dispose once", "start raise"));
  // The never-shown entry is skipped: the new one mixes from what was showing.
  ASSERT_NE(last->MixingFrom(), nullptr);
  EXPECT_EQ(last->MixingFrom()->GetAnimation().Name(), "loop1");
}

// Both listeners write to the same list, which makes their relative order visible.
TEST_F(AnimationStateTest, ListenersMayStartAnimationsFromInsideAnEvent) {
  std::vector<std::string> order;
  state.AddListener([&](TrackEntry& entry, TrackEventType type, const EventData*) {
    order.push_back(std::string("state ") + ToString(type) + " " + entry.GetAnimation().Name());
  });
  // The entry's own listener can be added only after SetAnimation has handed out Start, so it
  // misses that event; the state's listener hears it, and order.clear() removes it.
  TrackEntry* once = state.SetAnimation(0, "once", false);
  once->SetListener([&](TrackEntry& entry, TrackEventType type, const EventData*) {
    order.push_back(std::string("entry ") + ToString(type) + " " + entry.GetAnimation().Name());
    // Runs inside the fourth step, at 1.0 s. The fifth step raises the tick of "loop1" and the
    // sixth ends "once". The new entry has no listener of its own, so its events appear as "state"
    // lines only.
    if (type == TrackEventType::Complete) state.SetAnimation(0, "loop1", true);
  });
  order.clear();
  for (int i = 0; i < 6; ++i) Step();
  // The events that the handler causes come in the same pass, after the one being handed out;
  // the entry's own listener hears each event before the state's.
  EXPECT_THAT(order, ElementsAre("entry complete once", "state complete once",
                                 "entry interrupt once", "state interrupt once",
                                 "state start loop1", "state event loop1", "entry end once",
                                 "state end once", "entry dispose once", "state dispose once"));
  EXPECT_EQ(state.GetCurrent(0)->GetAnimation().Name(), "loop1");
}

// End is handed out while ClearTrack is still running. The entry that the handler sets must
// survive the clearing, and it has nothing to mix from because the old one is gone.
TEST_F(AnimationStateTest, AnEndHandlerMayStartTheNextAnimation) {
  TrackEntry* entry = state.SetAnimation(0, "once", false);
  entry->SetListener([&](TrackEntry&, TrackEventType type, const EventData*) {
    if (type == TrackEventType::End) state.SetAnimation(0, "loop1", true);
  });
  Step();
  state.ClearTrack(0);
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->GetAnimation().Name(), "loop1");
  EXPECT_EQ(state.GetCurrent(0)->MixingFrom(), nullptr);
  Step();
  EXPECT_EQ(log.Count("start loop1"), 1u);
}

// The first call comes from Start inside SetAnimation, so the listener is removed while the state
// is in the middle of calling it.
TEST_F(AnimationStateTest, AListenerMayRemoveItselfWhileItRuns) {
  int calls = 0;
  int id = 0;
  // id is captured by reference because its value is known only once AddListener has returned; a
  // copy would hold 0.
  id = state.AddListener([&](TrackEntry&, TrackEventType, const EventData*) {
    ++calls;
    state.RemoveListener(id);
  });
  state.SetAnimation(0, "once", false);
  Step();
  EXPECT_EQ(calls, 1);
}

// The sleeping pattern: whenever the track time reaches 1 s, it is set back to 0.6 s.
struct RepeatCase {
  bool loop;
};
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << (c.loop ? "looping" : "once"); }

class StretchRepeatTest : public AnimationStateTest,
                          public ::testing::WithParamInterface<RepeatCase> {};

// The time goes back in the middle of the animation, before its 2 s are over, so looping or not
// must make no difference.
TEST_P(StretchRepeatTest, TrackTimeMovedBackRepeatsTheStretchAndItsEvents) {
  TrackEntry* entry = state.SetAnimation(0, "sleep", GetParam().loop);
  std::vector<float> snoreTimes;
  entry->SetListener([&](TrackEntry& e, TrackEventType type, const EventData* event) {
    // The type is tested first, so event is read for Event alone and not for types that may carry
    // no data.
    if (type == TrackEventType::Event && event->name == "snore")
      snoreTimes.push_back(e.TrackTime());
  });
  for (int frame = 0; frame < 16; ++frame) {
    // Moved before the step, so the frame runs from 0.6 to 0.85 and crosses 0.8. After four frames
    // up to 1.0 s, the other twelve form six pairs, 0.85 and 1.1, which gives the six repeats.
    if (entry->TrackTime() >= 1.0f) entry->SetTrackTime(0.6f);
    Step();
  }
  // First pass 0 → 1 s, then 0.6 → 0.85 → 1.1 repeating: the event at 0.8 s comes each time,
  // the one at 0.2 s only once, and the animation never reaches its end.
  EXPECT_THAT(snoreTimes, ElementsAre(1.0f, 0.85f, 0.85f, 0.85f, 0.85f, 0.85f, 0.85f));
  EXPECT_EQ(log.Count("event snore-start"), 1u);
  EXPECT_EQ(log.Count("complete sleep"), 0u);
}

INSTANTIATE_TEST_SUITE_P(LoopOrNot, StretchRepeatTest,
                         ::testing::Values(RepeatCase{true}, RepeatCase{false}),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) {
                           return std::string(info.param.loop ? "Looping" : "Once");
                         });

// Moving the time back before the end makes the end count again, for a single pass as well as for
// a loop.
TEST_F(AnimationStateTest, CompletesAgainAfterTheTrackTimeIsMovedBack) {
  TrackEntry* once = state.SetAnimation(0, "once", false);
  for (int i = 0; i < 5; ++i) Step();  // 1.25: complete
  // The next step shows 0.75 s, where the leg is at 50 × 0.75 = 37.5; the one after reaches 1.0 s
  // again.
  once->SetTrackTime(0.5f);
  Step();
  EXPECT_FLOAT_EQ(Leg(), 37.5f);
  Step();  // 1.0 again
  EXPECT_EQ(log.Count("complete once"), 2u);

  state.ClearTracks();
  // Without this the two "complete" lines would stay in the log next to those of the second half.
  log.lines.clear();
  TrackEntry* loop = state.SetAnimation(0, "loop1", true);
  for (int i = 0; i < 6; ++i) Step();  // 1.5: one pass
  loop->SetTrackTime(0.5f);
  Step();
  Step();  // 1.0: the first pass ends once more
  EXPECT_EQ(log.Count("complete loop1"), 2u);
}

// The track holds three kinds of entry: "lower" is current, "raise" is fading out and "once" is
// queued. The queued one never started, so it is disposed of without an "end".
TEST_F(AnimationStateTest, ClearTrackEndsEverythingAndKeepsThePose) {
  state.Data().SetMix("raise", "lower", 1.0f);
  state.SetAnimation(0, "raise", false);
  Step();
  state.SetAnimation(0, "lower", false);
  state.AddAnimation(0, "once", false, 0);
  Step();
  // Taken in the middle of the mix. Clearing must leave the bones as they are, and a step with no
  // entry on the track must not write them either.
  const float arm = Arm();
  log.Take();
  state.ClearTrack(0);
  EXPECT_THAT(log.Take(), ElementsAre("end lower", "dispose lower", "dispose once", "end raise",
                                      "dispose raise"));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  Step();
  EXPECT_FLOAT_EQ(Arm(), arm);
  EXPECT_THAT(log.Take(), IsEmpty());
}

// The empty entry keys nothing, so mixing to it leads back to the setup pose. Its track end equals
// its mix duration, so the track clears itself once the fade is over.
TEST_F(AnimationStateTest, EmptyAnimationFadesToTheSetupPoseThenClearsTheTrack) {
  state.SetAnimation(0, "raise", false);
  Step();
  EXPECT_FLOAT_EQ(Arm(), 90.0f);
  log.Take();
  TrackEntry* empty = state.SetEmptyAnimation(0, 0.5f);
  EXPECT_FLOAT_EQ(empty->MixDuration(), 0.5f);
  EXPECT_FLOAT_EQ(empty->TrackEnd(), 0.5f);
  Step();
  EXPECT_FLOAT_EQ(Arm(), 50.0f);  // halfway back to 10
  EXPECT_FLOAT_EQ(skeleton.FindBone("leg")->x, 5.0f);
  Step();
  EXPECT_FLOAT_EQ(Arm(), 10.0f);
  EXPECT_FLOAT_EQ(skeleton.FindBone("leg")->x, 0.0f);
  // The fade is complete, but the old entry and then the empty one still need further frames to
  // end.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_THAT(log.Take(),
              ElementsAre("interrupt raise", "start <empty>", "complete <empty>", "end raise",
                          "dispose raise", "end <empty>", "dispose <empty>"));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

// Where both animations key a property, the mix goes from one value to the other: 90 + (10 - 90) ×
// 0.25 = 70. Where only the old one does, its share shrinks: 10 × 0.75 = 7.5.
TEST_F(AnimationStateTest, CrossfadeBlendsWhatBothKeyAndFadesTheRestToSetup) {
  state.Data().SetMix("raise", "lower", 1.0f);
  state.SetAnimation(0, "raise", false);
  Step();
  state.SetAnimation(0, "lower", false);
  Step();
  // A quarter of the way from raise (10 + 80) to lower (10 + 0).
  EXPECT_FLOAT_EQ(Arm(), 70.0f);
  // Only raise keys the leg: it fades toward the setup pose.
  EXPECT_FLOAT_EQ(skeleton.FindBone("leg")->x, 7.5f);
  // Together with the step above this makes 1.5 s, past the mix of 1 s, so "raise" has ended.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FLOAT_EQ(Arm(), 10.0f);
  EXPECT_EQ(log.Count("end raise"), 1u);
}

// A delay of 0 means after the previous entry, and the call turns it into a real time. At 1.25 s
// the next entry takes over with the 0.25 s left over, not from 0, so its tick comes in that same
// frame.
TEST_F(AnimationStateTest, QueuedAnimationTakesOverAfterThePreviousEnds) {
  state.SetAnimation(0, "once", false);
  TrackEntry* next = state.AddAnimation(0, "loop1", true, 0);
  EXPECT_FLOAT_EQ(next->Delay(), 1.0f);  // the end of "once", no mix
  for (int i = 0; i < 5; ++i) Step();
  // "once" is shown at its end (and completes) before the next one takes over.
  EXPECT_THAT(log.Take(), ElementsAre("start once", "complete once", "interrupt once",
                                      "start loop1", "event tick"));
  EXPECT_EQ(state.GetCurrent(0), next);
  EXPECT_FLOAT_EQ(next->TrackTime(), 0.25f);

  // On an empty track it starts at once.
  TrackEntry* other = state.AddAnimation(1, "lower", false, 0);
  EXPECT_EQ(state.GetCurrent(1), other);
  EXPECT_THAT(log.Take(), ElementsAre("start lower"));
}

// The stretch from 0.25 to 0.75 lasts 0.5 s, so the entry completes at track time 0.5. The event
// at 0.25 s lies exactly on the start and is still raised.
TEST_F(AnimationStateTest, AStretchOfTheAnimationPlaysBetweenItsStartAndEnd) {
  TrackEntry* entry = state.SetAnimation(0, "loop1", false);
  entry->SetAnimationStart(0.25f);
  entry->SetAnimationEnd(0.75f);
  for (int i = 0; i < 4; ++i) Step();
  // Clamped to its end: 10 + 90 × 0.75. The event at 0.8 s lies outside and is dropped.
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.75f);
  EXPECT_FLOAT_EQ(Arm(), 77.5f);
  EXPECT_THAT(log.completeTrackTimes, ElementsAre(0.5f));
  EXPECT_THAT(log.Take(), ElementsAre("start loop1", "event tick", "complete loop1"));

  // Looping, it wraps inside the stretch.
  entry = state.SetAnimation(0, "loop1", true);
  entry->SetAnimationStart(0.25f);
  entry->SetAnimationEnd(0.75f);
  // One pass of 0.5 s plus 0.25 s: the animation time is 0.25 + 0.25 = 0.5, and the second pass
  // ends at track time 1.0. No step is needed, as both values follow from the times just set.
  entry->SetTrackTime(0.75f);
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
  EXPECT_FLOAT_EQ(entry->TrackComplete(), 1.0f);
}

// The entry stays current for one more frame after reaching its track end. That frame returns the
// arm to the setup pose before the track is emptied.
TEST_F(AnimationStateTest, TrackEndFadesTheEntryOutAndClearsTheTrack) {
  TrackEntry* entry = state.SetAnimation(0, "loop1", true);
  entry->SetTrackEnd(0.5f);
  Step();
  EXPECT_FLOAT_EQ(Arm(), 10 + 22.5f);
  Step();  // reaches its end: shown at no weight
  EXPECT_FLOAT_EQ(Arm(), 10.0f);
  EXPECT_NE(state.GetCurrent(0), nullptr);
  Step();
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(log.Count("end loop1"), 1u);
}

// The attachment key is written again in each frame, so it wins over the change to "hand". The
// animation has no key for "badge", which keeps what was set by hand.
TEST_F(AnimationStateTest, AttachmentKeysOverrideManualChangesOnlyOnKeyedSlots) {
  state.SetAnimation(0, "fist", true);
  Step();
  EXPECT_EQ(skeleton.FindSlot("hand")->attachment->Name(), "fist");
  skeleton.SetAttachment("hand", "open");
  skeleton.SetAttachment("badge", "moon");
  Step();
  EXPECT_EQ(skeleton.FindSlot("hand")->attachment->Name(), "fist");
  EXPECT_EQ(skeleton.FindSlot("badge")->attachment->Name(), "moon");
}

// The upper track blends from the result of the lower one, 90, and not from the setup pose;
// otherwise half alpha would leave the arm at 10.
TEST_F(AnimationStateTest, HigherTracksApplyOverLowerOnes) {
  state.SetAnimation(0, "raise", false);
  TrackEntry* top = state.SetAnimation(1, "lower", false);
  top->SetAlpha(0.5f);
  Step();
  EXPECT_FLOAT_EQ(Arm(), 50.0f);  // halfway from 90 to 10
  top->SetAlpha(1);
  Step();
  EXPECT_FLOAT_EQ(Arm(), 10.0f);
}

TEST_F(AnimationStateTest, UnknownAnimationIsLoggedAndReturnsNull) {
  // Captures the engine's log, while the fixture's log records the state's events. It must exist
  // before the calls whose errors it checks.
  LogCapture capture;
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "dance", true, 0), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error,
                               "Skeleton: animation not found: \"dance\" in \"test.json\""));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_THAT(log.Take(), IsEmpty());
}

// The track end is so large that an entry does not end by itself unless a test sets one.
TEST_F(AnimationStateTest, NewEntryStartsWithTheDocumentedTimes) {
  TrackEntry* entry = state.SetAnimation(0, "sleep", true);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 0);
  EXPECT_FLOAT_EQ(entry->Delay(), 0);
  EXPECT_FLOAT_EQ(entry->TimeScale(), 1);
  EXPECT_FLOAT_EQ(entry->Alpha(), 1);
  EXPECT_FLOAT_EQ(entry->AnimationStart(), 0);
  EXPECT_FLOAT_EQ(entry->AnimationEnd(), 2);
  EXPECT_FLOAT_EQ(entry->AnimationLast(), -1);
  EXPECT_FLOAT_EQ(entry->MixDuration(), 0);
  EXPECT_GT(entry->TrackEnd(), 1e30f);
  // The two time scales multiply: a step of 1 s × 2 × 0.5 moves the track by 1 s.
  entry->SetTimeScale(2);
  state.SetTimeScale(0.5f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 1.0f);
}

}  // namespace
}  // namespace engine
