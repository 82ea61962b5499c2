/*
 * Runs the skeleton component inside a scene and a headless app, and checks loading, playback by
 * frames, listeners that replace or destroy the component, and the draw list. Adding the object to
 * the scene loads the skeleton file and starts the initial animation. From then on StepHeadless()
 * advances it, through the hook the fixture installs, by 1/60 s a frame. Tests therefore count
 * frames instead of waiting: 30 frames are 0.5 s.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonTestSupport.h"

namespace engine {
namespace {

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  SkeletonAnimationTest() : app(scene) {
    // Time is global, so it is reset before and after each test; otherwise one test's clock would
    // carry over into the next.
    Time::Reset();
    SkeletonAnimation::InstallFrameHook(app);
  }
  ~SkeletonAnimationTest() override { Time::Reset(); }

  // A waving figure on a new object; the file is loaded when the object joins the scene.
  SkeletonAnimation& AddWaver(const char* animation = "idle", bool loop = true) {
    auto root = Object::Create("Waver");
    auto& component = root->AddComponent<SkeletonAnimation>();
    // The file and the initial animation have to be set before scene.Add(), which triggers the
    // load. The scene owns the object afterwards, so the returned reference holds until the object
    // is destroyed.
    component.SetSkeletonDataFile(testing::ContentSkeleton("waver.json").string());
    component.SetInitialAnimation(animation, loop);
    scene.Add(std::move(root));
    return component;
  }

  Scene scene;
  App app;
};

TEST_F(SkeletonAnimationTest, LoadsOnAwakeAndTicksInTheSkeletonPhase) {
  SkeletonAnimation& waver = AddWaver();
  ASSERT_TRUE(waver.IsValid());
  TrackEntry* idle = waver.GetAnimationState()->GetCurrent(0);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->GetAnimation().Name(), "idle");
  const float headBefore = waver.GetSkeleton()->FindBone("head")->rotation;
  for (int i = 0; i < 30; ++i) app.StepHeadless();
  EXPECT_NEAR(idle->TrackTime(), 0.5f, 1e-4f);
  // Posed and world transforms updated: the head has turned and follows its parent.
  const Bone& head = *waver.GetSkeleton()->FindBone("head");
  EXPECT_GT(head.rotation, headBefore + 1.0f);
  const Bone& torso = *waver.GetSkeleton()->FindBone("torso");
  EXPECT_NEAR(head.worldY, torso.worldY + 62.0f, 1e-3f);
}

TEST_F(SkeletonAnimationTest, DisabledComponentsAreNotTicked) {
  SkeletonAnimation& waver = AddWaver();
  waver.SetEnabled(false);
  for (int i = 0; i < 10; ++i) app.StepHeadless();
  EXPECT_FLOAT_EQ(waver.GetAnimationState()->GetCurrent(0)->TrackTime(), 0.0f);
  waver.SetEnabled(true);
  waver.SetTimeScale(2);
  // Six frames at double speed give 6/60 × 2 = 0.2 s, so the ten frames spent disabled are not
  // caught up.
  for (int i = 0; i < 6; ++i) app.StepHeadless();
  EXPECT_NEAR(waver.GetAnimationState()->GetCurrent(0)->TrackTime(), 0.2f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, ABrokenFileIsLoggedAndLeavesNoSkeleton) {
  LogCapture log;
  auto root = Object::Create("Broken");
  auto& component = root->AddComponent<SkeletonAnimation>();
  component.SetSkeletonDataFile(testing::TestData("broken-parent.json").string());
  scene.Add(std::move(root));
  // The load has already failed inside scene.Add(), without an exception. The component stays on
  // its object with neither skeleton nor state.
  EXPECT_FALSE(component.IsValid());
  EXPECT_EQ(component.GetAnimationState(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  app.StepHeadless();  // ticking a component without a skeleton is harmless
}

TEST_F(SkeletonAnimationTest, CompleteFiresDuringTheFrameLoopAndAnotherAnimationMayStart) {
  SkeletonAnimation& waver = AddWaver();
  AnimationState& state = *waver.GetAnimationState();
  int completes = 0;
  state.AddListener([&](TrackEntry& entry, TrackEventType type, const EventData*) {
    // The name check keeps passes of "idle" from being counted or from starting it again. The wave
    // ends near frame 90, which leaves about 30 frames for "idle" to run.
    if (type == TrackEventType::Complete && entry.GetAnimation().Name() == "wave") {
      ++completes;
      state.SetAnimation(0, "idle", true);
    }
  });
  state.SetAnimation(0, "wave", false);
  for (int i = 0; i < 120; ++i) app.StepHeadless();  // 2 s; the wave lasts 1.5 s
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(state.GetCurrent(0)->GetAnimation().Name(), "idle");
}

// Both reactions do away with the state that is just handing out the event, along with its entries
// and stored listeners. Dispatch must get through this without touching what is gone.
TEST_F(SkeletonAnimationTest, ACostumeChangeOrARemovalFromAnEventListenerIsSafe) {
  enum class Reaction { NewData, Destroy };
  struct Case {
    const char* name;
    bool onEntry;  // the entry's own listener, or the state's
    Reaction reaction;
  };
  const Case cases[] = {
      {"costume change from the state's listener", false, Reaction::NewData},
      {"costume change from the entry's listener", true, Reaction::NewData},
      {"removal from the state's listener", false, Reaction::Destroy},
      {"removal from the entry's listener", true, Reaction::Destroy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkeletonAnimation& waver = AddWaver("idle", true);
    // Turns null when the component is destroyed, whereas `waver` would dangle; the handler and
    // the checks after the loop therefore go through it.
    Ref<SkeletonAnimation> ref(&waver);
    int completes = 0;
    auto react = [&, reaction = c.reaction](TrackEntry& entry, TrackEventType type,
                                            const EventData*) {
      if (type != TrackEventType::Complete || entry.GetAnimation().Name() != "wave") return;
      ++completes;
      if (reaction == Reaction::Destroy) {
        DestroyImmediate(&ref->GetObject());
        return;
      }
      // The new costume's data: a fresh copy of the same skeleton file.
      ASSERT_TRUE(ref->LoadSkeletonData(testing::ContentSkeleton("waver.json")));
    };
    AnimationState* state = waver.GetAnimationState();
    TrackEntry* wave = state->SetAnimation(0, "wave", false);
    if (c.onEntry) {
      wave->SetListener(react);
    } else {
      state->AddListener(react);
    }
    // About half a second of frames follows the event, so the app also has to go on ticking with
    // the component replaced or gone.
    for (int i = 0; i < 120; ++i) app.StepHeadless();  // 2 s; the wave lasts 1.5 s
    EXPECT_EQ(completes, 1);
    if (c.reaction == Reaction::Destroy) {
      EXPECT_FALSE(ref);
    } else {
      ASSERT_TRUE(ref);
      ASSERT_NE(ref->GetAnimationState(), state);
      // Loading new data starts the initial animation again in a new state, so "idle" plays and
      // the wave is not carried over.
      EXPECT_EQ(ref->GetAnimationState()->GetCurrent(0)->GetAnimation().Name(), "idle");
      DestroyImmediate(&ref->GetObject());
    }
  }
}

TEST_F(SkeletonAnimationTest, AnimationsShowAttachmentsOfTheCurrentSkin) {
  // Like equipping a tool: a new skin files the fist picture under the hand's name, and the
  // wave's hand keys (by placeholder name) then show it.
  SkeletonAnimation& waver = AddWaver("wave", false);
  Skeleton& skeleton = *waver.GetSkeleton();
  const SkeletonData& data = *waver.GetSkeletonData();
  const int hand = skeleton.FindSlotIndex("hand");
  auto fist = data.FindSkin("default")->GetAttachment(hand, "fist");
  auto custom = std::make_shared<Skin>("custom");
  custom->SetAttachment(hand, "hand", fist);
  skeleton.SetSkin("default");
  skeleton.SetSkin(custom);
  for (int i = 0; i < 30; ++i) app.StepHeadless();  // 0.5 s: the wave keys "hand"
  EXPECT_EQ(skeleton.Slots()[static_cast<size_t>(hand)].attachment, fist);

  const SkeletonDrawList& list = waver.BuildDrawList();
  // One item for each slot, although the custom skin holds a single attachment. This is also what
  // lets the slot index pick the right item below.
  ASSERT_EQ(list.Items().size(), skeleton.Slots().size());
  EXPECT_EQ(list.Items()[static_cast<size_t>(hand)].Image(), "waver/hand-fist");
}

TEST_F(SkeletonAnimationTest, DrawListFollowsTheObject) {
  SkeletonAnimation& waver = AddWaver();
  app.StepHeadless();
  const glm::vec2 before = waver.BuildDrawList().Items()[0].corners[0];
  waver.GetTransform().SetLocalPosition({100, -20, 0});
  // No frame is stepped after the move, so BuildDrawList() has to read the object's transform
  // itself. `before` is a copied value, which a rebuilt list cannot alter.
  const glm::vec2 after = waver.BuildDrawList().Items()[0].corners[0];
  EXPECT_NEAR(after.x - before.x, 100.0f, 1e-3f);
  EXPECT_NEAR(after.y - before.y, -20.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
