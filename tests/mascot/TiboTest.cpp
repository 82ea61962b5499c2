// The mascot's moods on the shipped skeleton: names and loops, the completion event, the tool
// skins, the sleep loop, and the completion of moods that cannot play.
#include <gtest/gtest.h>

#include "MascotWorld.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/TrackEntry.h"

namespace mascot_test {
namespace {

// Asks the mascot for moods through PlayTiboAnimation and checks two results: the entry that now
// plays on the skeleton's track, and the completion event the call returns. The entry changes
// within the call, while the event fires from a later frame, so listeners can be added after
// asking. A new request replaces the playing mood, and the replaced one must not report. In
// MoodCase, loop is what the test asks for and loops is what the track must then show.
struct MoodCase {
  ETiboAnimation mood;
  bool loop;
  const char* name;
  bool loops;
};

TEST(TiboTest, EachMoodPlaysItsAnimationWithTheLoopAskedFor) {
  const MoodCase cases[] = {
      {ETiboAnimation::Tibo_Idle_Stand, true, "idle", true},
      {ETiboAnimation::Tibo_Idle_Boring, true, "bored", true},
      {ETiboAnimation::Tibo_Compliment, false, "compliment", false},
      {ETiboAnimation::Tibo_Cheers, false, "cheer", false},
      {ETiboAnimation::Tibo_Drilling, true, "drill", true},
      {ETiboAnimation::Tibo_Sleeping, true, "sleep", true},
      {ETiboAnimation::Tibo_Laughing, false, "laugh", false},
      {ETiboAnimation::Tibo_HoldTool, false, "hold-tool", false},
      {ETiboAnimation::Tibo_Speak, true, "speak", true},
      {ETiboAnimation::Tibo_Speak, false, "speak", false},
      // Unknown stands, looping whatever was asked.
      {ETiboAnimation::Unknown, false, "idle", true},
  };
  MascotWorld world;
  // The cases share one world, so each mood also has to replace the one before it. The Unknown row
  // asks for no loop, yet the track must show a looping "idle", while CurrentAnimation still
  // answers Unknown and not the standing mood.
  for (const MoodCase& c : cases) {
    world.tibo->PlayTiboAnimation(c.mood, c.loop, ETiboTool::Unknown);
    SCOPED_TRACE(c.name);
    // Stops the test here when nothing plays, because the lines below dereference the entry.
    ASSERT_NE(world.Current(), nullptr);
    EXPECT_EQ(world.CurrentName(), c.name);
    EXPECT_EQ(world.Current()->Loop(), c.loops);
    EXPECT_EQ(world.tibo->CurrentAnimation(), c.mood);
    world.Frame();
  }
}

TEST(TiboTest, TheCompletionEventFiresOnceAtTheEndAndAReplacedAnimationsNever) {
  MascotWorld world;
  int compliments = 0;
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Compliment, false, ETiboTool::Unknown)
      ->AddListener([&] { ++compliments; });
  world.Seconds(1.0f);
  EXPECT_EQ(compliments, 0) << "the compliment lasts 1.2 s";
  world.Seconds(0.5f);
  EXPECT_EQ(compliments, 1);
  // By now 3.5 s have passed. A compliment that looped would have ended a second pass at 2.4 s and
  // raised the count to 2.
  world.Seconds(2.0f);
  EXPECT_EQ(compliments, 1) << "it holds its last pose and does not report again";

  int cheers = 0;
  int laughs = 0;
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, false, ETiboTool::Unknown)
      ->AddListener([&] { ++cheers; });
  // The cheer is cut off after half a second, before its end, so the laugh below takes over a
  // track whose event has not fired yet.
  world.Seconds(0.5f);
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Laughing, false, ETiboTool::Unknown)
      ->AddListener([&] { ++laughs; });
  world.Seconds(2.0f);
  EXPECT_EQ(cheers, 0) << "the replaced cheer's listeners were dropped";
  EXPECT_EQ(laughs, 1);
}

// The mascot hands out again an event nobody holds any more: it must come as a new one, and an
// event somebody still holds is never handed out again.
TEST(TiboTest, AnEventHandedOutAgainHasNoneOfItsOldListeners) {
  MascotWorld world;
  int cheers = 0;
  // Kept just to compare addresses further down; it is not dereferenced, since it does not keep
  // the event alive.
  const AnimationFinishedEvent* cheerEvent = nullptr;
  {
    // The shared handle lives in this inner block, so the test's hold on the event ends with the
    // block and the event becomes free for reuse once the mascot lets go too.
    auto event = world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, false, ETiboTool::Unknown);
    event->AddListener([&] { ++cheers; });
    cheerEvent = event.get();
  }
  world.Seconds(0.25f);
  // Held by the test: this one must stay what it is.
  auto held = world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Laughing, false, ETiboTool::Unknown);
  int laughs = 0;
  held->AddListener([&] { ++laughs; });

  int compliments = 0;
  // Two older events exist now. The laugh's is still held by the test, so the one to hand out
  // again has to be the cheer's.
  auto again = world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Compliment, false, ETiboTool::Unknown);
  ASSERT_EQ(again.get(), cheerEvent) << "the cheer's event, held by nobody, was not handed out again";
  EXPECT_NE(again, held);
  // A reused event must look new: a leftover listener would hear the wrong mood end, and a
  // leftover fired state would claim an end that has not come.
  EXPECT_EQ(again->ListenerCount(), 0u);
  EXPECT_FALSE(again->HasFired());
  again->AddListener([&] { ++compliments; });
  world.Seconds(2.0f);
  EXPECT_EQ(cheers, 0) << "the replaced cheer's listener heard the compliment";
  EXPECT_EQ(compliments, 1);
  EXPECT_EQ(laughs, 0) << "the replaced laugh's event fired";
  // Being replaced does not strip an event that somebody holds: the laugh's keeps its listener,
  // though it never fires.
  EXPECT_EQ(held->ListenerCount(), 1u);
}

TEST(TiboTest, AnOldLoopMixingOutDoesNotFinishTheNewAnimation) {
  MascotWorld world;
  // With a mix of 0.5 s the old loop keeps advancing under the new animation. It stands at 1.9 s
  // when the laugh starts, passes its 2 s end 0.1 s later, and is still mixing out at the check
  // after 0.4 s.
  world.State()->Data().SetDefaultMix(0.5f);
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, true, ETiboTool::Unknown);
  world.Seconds(1.9f);  // the standing loop ends its pass at 2 s, during the mix below
  // A request in between frees the standing loop's event, whose memory the laugh's event may
  // then be given: the old loop must still not count as the laugh.
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, false, ETiboTool::Unknown);
  int finished = 0;
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Laughing, false, ETiboTool::Unknown)
      ->AddListener([&] { ++finished; });
  world.Seconds(0.4f);
  EXPECT_EQ(finished, 0) << "the standing loop's pass ended, not the laugh";
  world.Seconds(1.0f);
  EXPECT_EQ(finished, 1);
}

TEST(TiboTest, TheShovelSkinMovesTool02IntoTheToolSlotAndThePickaxeComesBack) {
  MascotWorld world;
  engine::Skeleton& skeleton = *world.GetSkeleton();
  const int toolSlot = skeleton.FindSlotIndex("Tool");
  // The shovel's picture belongs to the slot "Tool02" in the default skin. The test looks for this
  // same attachment object in the slot "Tool" later.
  const auto shovel =
      skeleton.Data().DefaultSkin()->GetAttachment(skeleton.FindSlotIndex("Tool02"), "Tool02");
  const auto pickaxe = skeleton.Data().DefaultSkin()->GetAttachment(toolSlot, "Tool");
  // Both must exist, or a comparison with an empty slot below could pass as null equal to null.
  ASSERT_TRUE(shovel && pickaxe);

  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, false, ETiboTool::Shovel);
  world.Frame();
  ASSERT_NE(skeleton.GetSkin(), nullptr);
  EXPECT_EQ(skeleton.GetSkin()->Name(), "custom");
  EXPECT_EQ(skeleton.Slots()[static_cast<size_t>(toolSlot)].attachment, shovel);
  // Remembers which skin object was built, to compare it after the pickaxe has switched back to
  // the default skin.
  const engine::Skin* custom = skeleton.GetSkin().get();

  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, false, ETiboTool::Unknown);
  world.Frame();
  EXPECT_EQ(skeleton.Slots()[static_cast<size_t>(toolSlot)].attachment, shovel)
      << "no tool keeps the one in the hand";

  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, false, ETiboTool::Pickaxe);
  world.Frame();
  EXPECT_EQ(skeleton.GetSkin()->Name(), "default");
  EXPECT_EQ(skeleton.Slots()[static_cast<size_t>(toolSlot)].attachment, pickaxe);

  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, false, ETiboTool::Shovel);
  EXPECT_EQ(skeleton.GetSkin().get(), custom) << "the shovel's skin is made once";
}

TEST(TiboTest, HoldingTheToolAgainStartsWhereTheToolIsUp) {
  MascotWorld world;
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, false, ETiboTool::Pickaxe);
  // Naming a tool plays just the stretch from kHoldToolLiftStart to kHoldToolLiftEnd, from its
  // beginning. The values are read straight after the call, before a frame can move the track
  // time.
  EXPECT_FLOAT_EQ(world.Current()->AnimationStart(), Tibo::kHoldToolLiftStart);
  EXPECT_FLOAT_EQ(world.Current()->AnimationEnd(), Tibo::kHoldToolLiftEnd);
  EXPECT_FLOAT_EQ(world.Current()->TrackTime(), 0);
  world.Seconds(0.5f);
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, false, ETiboTool::Unknown);
  // Without a tool the entry covers the animation from 0 but its track time is set to the end of
  // the lift, so the lift is not shown a second time.
  EXPECT_FLOAT_EQ(world.Current()->AnimationStart(), 0);
  EXPECT_FLOAT_EQ(world.Current()->TrackTime(), Tibo::kHoldToolLiftEnd);
}

TEST(TiboTest, TheSleepingMascotRepeatsItsBreathUntilItWakes) {
  MascotWorld world;
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Sleeping, true, ETiboTool::Unknown);
  float latest = 0;
  bool wentBack = false;
  for (int frame = 0; frame < 240; ++frame) {
    world.Frame();
    const float time = world.Current()->TrackTime();
    // The jump back happens in a frame after the end was passed, so the time may overrun
    // kSleepLoopEnd by less than two frames of a sixtieth of a second.
    ASSERT_LT(time, Tibo::kSleepLoopEnd + 2.0f / 60) << "frame " << frame;
    // Track time otherwise grows, so a smaller value than in the frame before can only be the jump
    // back.
    if (time < latest) {
      wentBack = true;
      EXPECT_GE(time, Tibo::kSleepLoopStart) << "it jumps back to the breath, not to lying down";
    }
    latest = time;
  }
  // Without this the loop above would also pass for a mascot that never reached the end of its
  // breath.
  EXPECT_TRUE(wentBack);

  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, true, ETiboTool::Unknown);
  world.Seconds(1.5f);
  // The jump back must belong to sleeping alone. After 1.5 s awake the time has to be near 1.5,
  // and 1.4 leaves a few frames of slack.
  EXPECT_GT(world.Current()->TrackTime(), 1.4f) << "awake, the standing loop runs on";
}

// A mood that cannot play still reports, on the next frame, so nobody waits for it forever.
TEST(TiboTest, AMoodThatCannotPlayFinishesOnTheNextFrame) {
  struct Case {
    const char* what;
    std::function<void(MascotWorld&)> spoil;
    bool withSkeleton;
  };
  const Case cases[] = {
      {"no skeleton", [](MascotWorld&) {}, false},
      {"an unknown name",
       [](MascotWorld& w) { SetField(*w.tibo, "_tiboCheers", std::string("gone")); }, true},
      {"no name", [](MascotWorld& w) { SetField(*w.tibo, "_tiboCheers", std::string()); }, true},
      {"a hidden mascot", [](MascotWorld& w) { w.mascot->SetActive(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    MascotWorld world(c.withSkeleton ? ShippedSkeleton() : nullptr);
    // The world is spoiled after it is built and before the mood is asked for, so the failure is
    // met in PlayTiboAnimation and not at set-up.
    c.spoil(world);
    int finished = 0;
    world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, false, ETiboTool::Unknown)
        ->AddListener([&] { ++finished; });
    // OnUpdate is called by hand, so the test does not depend on whether the app updates a hidden
    // object. This first call falls in the frame of the request and must not fire; StepHeadless
    // then moves on to the next frame.
    world.tibo->OnUpdate({});
    EXPECT_EQ(finished, 0) << "not in the frame it was asked for";
    world.app.StepHeadless();
    world.tibo->OnUpdate({});
    EXPECT_EQ(finished, 1);
    world.app.StepHeadless();
    world.tibo->OnUpdate({});
    EXPECT_EQ(finished, 1);
  }
}

TEST(TiboTest, ASkeletonWithoutAMoodOrTheToolSlotIsNamedAndTheMascotStandsStill) {
  // This skeleton has the other moods but neither "hold-tool" nor a "Tool" slot, so both gaps have
  // to turn up in the one message.
  auto data = engine::SkeletonJson::Parse(R"({
    "bones": [ { "name": "root" } ],
    "slots": [ { "name": "body", "bone": "root" } ],
    "animations": { "idle": {}, "bored": {}, "compliment": {}, "cheer": {}, "drill": {},
                    "sleep": {}, "laugh": {}, "speak": {} }
  })",
                                          "lacking.json");
  ASSERT_TRUE(data) << data.error;
  // The capture has to exist before the world, because the message is logged while the mascot is
  // being set up.
  engine::LogCapture log;
  MascotWorld world(data.data);
  bool named = false;
  for (const engine::LogEntry& entry : log.Entries()) {
    // The conditions must hold together for a single entry; |= keeps a hit when later entries do
    // not match.
    named |= entry.level == engine::LogLevel::Error &&
             entry.text.find("lacking.json") != std::string::npos &&
             entry.text.find("\"hold-tool\"") != std::string::npos &&
             entry.text.find("\"Tool\"") != std::string::npos;
  }
  EXPECT_TRUE(named) << "one message names the file, the animation and the slot";

  int finished = 0;
  world.tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, false, ETiboTool::Shovel)
      ->AddListener([&] { ++finished; });
  world.Seconds(0.1f);
  EXPECT_EQ(finished, 1) << "the tool pose cannot play, so it is over at once";
  EXPECT_EQ(world.GetSkeleton()->GetSkin(), nullptr) << "no shovel skin without its slots";
}

}  // namespace
}  // namespace mascot_test
