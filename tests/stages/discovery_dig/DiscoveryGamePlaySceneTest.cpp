/*
 * Runs the discovery stage end to end on a StageRig, from breaking barriers through finding the
 * entrance to the finish callback. A test adds its entrances, barriers and tool before the stage
 * starts. It then taps through the event system, and results are read from the rig's sound and
 * effect counters, its mascot and its finish count. A one-shot cheer does not end by itself here:
 * a test ends it, lets the stage's own timeout pass, or plays by goals, which ends it along the
 * way.
 */
#include "stages/discovery_dig/DiscoveryGamePlayScene.h"

#include <gtest/gtest.h>

#include "modes/HintAnimation.h"
#include "stages/discovery_dig/StageRig.h"

namespace discovery_dig_test {
namespace {

// A barrier tapped down from full health: its sound, chips and pictures by location.
TEST(DiscoveryBarrierTest, EachLocationBreaksItsBarriersWithItsSoundAndChips) {
  struct Case {
    ELocation location;
    ESoundType sound;
    // Health left after each tap that threw ice chips. In the snowfield the first two taps leave 5
    // and 4 without ice, and the third to sixth leave 3, 2, 1 and 0 with it.
    std::vector<int> iceChipsAtHealth;
    // Total over all six taps, so 6 means one chip effect per tap on average.
    int wallChips;
  };
  for (const Case& c :
       {Case{ELocation::Jungle, ESoundType::SFX_Discovery_01_CutLeaf, {}, 6},
        Case{ELocation::Snowfield, ESoundType::SFX_Discovery_02_BreakIce, {3, 2, 1, 0}, 0},
        Case{ELocation::Field, ESoundType::SFX_Discovery_01_CutLeaf, {}, 0},
        Case{ELocation::Unknown, ESoundType::Unknown, {}, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.location));
    // A fresh rig for each location, because the sound and effect counts add up over a rig's life.
    StageRig rig(c.location);
    // Spans x 475 to 725, well clear of the barrier at -650 to -350, so breaking the barrier
    // uncovers nothing.
    rig.AddEntrance("Entrance", {600, 0});
    DestroyableBarrier& barrier = rig.AddBarrier("Leaves", {-500, 0});
    engine::Image* image = barrier.GetComponent<engine::Image>();
    rig.StartDiscovery();
    EXPECT_EQ(image->GetSprite()->name, "Leaves6");
    std::vector<int> iceAt;
    for (int tap = 0; tap < 6; ++tap) {
      // The count is cumulative, so only a comparison from before to after shows whether this very
      // tap threw ice.
      int before = rig.world.effects->Count(EParticleType::FX_IceDrop);
      rig.Tap(barrier);
      if (rig.world.effects->Count(EParticleType::FX_IceDrop) > before) iceAt.push_back(5 - tap);
      // The sixth tap brings health to 0, for which there is no picture. The image is not read
      // again after it, since its object is due to vanish.
      if (tap < 5) {
        EXPECT_EQ(image->GetSprite()->name, "Leaves" + std::to_string(5 - tap));
      }
    }
    EXPECT_EQ(iceAt, c.iceChipsAtHealth);
    EXPECT_EQ(rig.world.effects->Count(EParticleType::FX_WallDrop), c.wallChips);
    if (c.sound != ESoundType::Unknown) {
      EXPECT_EQ(rig.world.sounds->Count(c.sound), 6);
      // The first sound recorded is the first tap's. AddBarrier was given no parent, so the
      // barrier hangs directly under the stage object.
      EXPECT_EQ(rig.world.sounds->parents.front(), rig.stageObject) << "on the barrier's parent";
    }
    rig.Frame();
    EXPECT_TRUE(rig.played->GetComponent<TestDiscovery>()->Barriers().empty());
    EXPECT_EQ(rig.stageObject->Find("Leaves"), nullptr) << "a barrier without a pit vanishes";
  }
}

TEST(DiscoveryBarrierTest, APitStaysAsFaintSceneryUnderItsParentAndTakesNoTaps) {
  StageRig rig;
  // Created before the entrance and so an earlier sibling. The broken barrier has to move here
  // from the stage object, where AddBarrier puts it.
  engine::Object& pits = rig.world.ui.Element("Pits", {0, 0}, {1920, 1080}, rig.stageObject);
  Entrance& entrance = rig.AddEntrance("Entrance", {0, 0});
  DestroyableBarrier& barrier = rig.AddBarrier("Stone", {0, 0}, {300, 300}, 2);
  SetField(barrier, "_havePit", true);
  SetField(barrier, "_parent", engine::Ref<engine::Object>(&pits));
  // Breaking removes the barrier component but keeps its object, so everything after the second
  // tap goes through the object and not through the barrier reference.
  engine::Object& object = barrier.GetObject();
  rig.StartDiscovery();
  rig.Tap(object);
  rig.Tap(object);
  rig.Frame();
  ASSERT_EQ(object.Parent(), &pits);
  EXPECT_EQ(object.GetComponent<DestroyableBarrier>(), nullptr);
  engine::Image* image = object.GetComponent<engine::Image>();
  EXPECT_EQ(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 0.2f}));
  EXPECT_FALSE(object.GetComponent<engine::Button>()->Interactable());
  // The pit lies over the entrance, but a tap there reaches the entrance.
  EXPECT_EQ(rig.TopmostAt(rig.world.ui.Screen({0, 0})), &entrance.GetObject());
  rig.Tap(entrance);
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_Cheers), 1);
}

TEST(DiscoveryBarrierTest, ForceDestroyBreaksABarrierOnTheSpotAndReportsIt) {
  StageRig rig;
  rig.AddEntrance("Entrance", {0, 0});
  DestroyableBarrier& barrier = rig.AddBarrier("Ice", {0, 0});
  TestDiscovery& stage = rig.StartDiscovery();
  // Health is still 6 and no frame follows, so the checks below require the stage to hear of the
  // break within this call.
  barrier.ForceDestroy();
  EXPECT_TRUE(stage.Barriers().empty());
  EXPECT_TRUE(stage.IsEntranceFound());
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Discovery_EntranceFound), 1);
}

TEST(DiscoveryGamePlaySceneTest, OneEntranceOfSeveralIsChosenAndShown) {
  for (int entrances : {1, 3}) {
    StageRig rig;
    std::vector<Entrance*> all;
    for (int i = 0; i < entrances; ++i)
      all.push_back(&rig.AddEntrance("Entrance" + std::to_string(i), {-600.0f + 600.0f * i, 0}));
    TestDiscovery& stage = rig.StartDiscovery();
    ASSERT_NE(stage.GetEntrance(), nullptr);
    int shown = 0;
    // Counts the active entrances without naming one, as the test does not fix which of the three
    // is chosen.
    for (Entrance* entrance : all) shown += entrance->GetObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(stage.GetEntrance()->GetObject().ActiveSelf());
  }
}

// The entrance under two barriers, a third barrier off to the side.
class DiscoveryPlayTest : public ::testing::Test {
 protected:
  DiscoveryPlayTest() {
    entrance = &rig.AddEntrance("Entrance", {0, 0});
    // Left spans x -300 to 0 and Right 0 to 300, while the entrance spans -125 to 125. Each hides
    // one half, so both must go before the entrance is free.
    left = &rig.AddBarrier("Left", {-150, 0}, {300, 300}, 2);
    right = &rig.AddBarrier("Right", {150, 0}, {300, 300}, 2);
    aside = &rig.AddBarrier("Aside", {-700, 200}, {300, 300}, 2);
    rig.AddTool();
    stage = &rig.StartDiscovery();
  }
  // Taps the barrier until it breaks.
  void Break(DestroyableBarrier* barrier) {
    // The reference turns empty once the barrier is destroyed, which makes the loop condition
    // readable after the break; the raw pointer would dangle. The cap of ten taps keeps a barrier
    // that ignores taps from looping forever.
    engine::Ref<DestroyableBarrier> alive(barrier);
    for (int tap = 0; tap < 10 && alive && !alive->IsDestroyed(); ++tap) rig.Tap(*alive);
    EXPECT_FALSE(alive) << "broken";
  }

  StageRig rig;
  Entrance* entrance = nullptr;
  // The three barrier pointers are not cleared when their barriers break, so a test must not use
  // one after passing it to Break.
  DestroyableBarrier* left = nullptr;
  DestroyableBarrier* right = nullptr;
  DestroyableBarrier* aside = nullptr;
  TestDiscovery* stage = nullptr;
};

TEST_F(DiscoveryPlayTest, TheEntranceIsFoundWhenTheLastCoveringBarrierGoesAndEnteredByATap) {
  rig.Tap(*entrance);  // still covered: ignored
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_Cheers), 0);
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Discovery_EnterEntrance), 0);

  // Set after the stage has started and still expected to show, so the picture has to be read when
  // the entrance is found, not during Init.
  SetField(*entrance, "_foundPicture", Picture("glow"));
  Break(left);
  EXPECT_FALSE(stage->IsEntranceFound());
  EXPECT_EQ(entrance->GetComponent<engine::Image>()->GetSprite(), nullptr);
  Break(right);
  EXPECT_TRUE(stage->IsEntranceFound());
  EXPECT_EQ(entrance->GetComponent<engine::Image>()->GetSprite()->name, "glow") << "it lights up";
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Discovery_EntranceFound), 1);
  EXPECT_EQ(stage->Barriers().size(), 1u) << "the barrier aside may stay";

  rig.Tap(*entrance);
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Discovery_EnterEntrance), 1);
  EXPECT_FALSE(entrance->GetButton()->Interactable());
  EXPECT_EQ(rig.mascot->played.back(), ETiboAnimation::Tibo_Cheers);
  EXPECT_EQ(rig.finishes, 0) << "the stage ends after the cheer";
  rig.mascot->EndOneShot();
  EXPECT_EQ(rig.finishes, 1);
  // The mascot plays its standing idle after a finish callback that returns true. For Unknown to
  // be last, the stage must ask for it itself and its callback must return false.
  EXPECT_EQ(rig.mascot->played.back(), ETiboAnimation::Unknown) << "back to idle";
  // A second tap on the entrance, the loss of the last barrier and the passing of time must each
  // leave the finish count at 1.
  rig.Tap(*entrance);
  Break(aside);
  rig.Seconds(5);
  EXPECT_EQ(rig.finishes, 1);
}

// Any new PlayTiboAnimation call drops the mascot's pending finished callback. A tool pose
// requested during the cheer would therefore throw away the callback that ends the stage.
TEST_F(DiscoveryPlayTest, AToolPoseReplayAfterEnteringCannotCancelTheFinish) {
  Break(left);
  Break(right);
  // Frozen and thawed again: the next touch would put the mascot back into its tool pose.
  const int poses = rig.mascot->Count(ETiboAnimation::Tibo_HoldTool);
  stage->SetCantPlay();
  stage->SetCanPlay();
  // The click is invoked directly because a real tap starts with a touch frame, which would use up
  // the first touch before the entrance is entered.
  entrance->GetButton()->OnClick().Invoke();
  rig.Frame(rig.world.Finger({0, 0}, TouchStatus::Start));
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_HoldTool), poses);
  rig.mascot->EndOneShot();
  EXPECT_EQ(rig.finishes, 1);
}

TEST_F(DiscoveryPlayTest, ACheerThatNeverEndsStillFinishesTheStage) {
  Break(left);
  Break(right);
  rig.Tap(*entrance);
  // Checks half a second before the timeout, and the next wait of one second ends half a second
  // after it. The few frames spent on the tap are far smaller than that margin.
  rig.Seconds(DiscoveryGamePlayScene::kCheerTimeout - 0.5f);
  EXPECT_EQ(rig.finishes, 0);
  rig.Seconds(1.0f);
  EXPECT_EQ(rig.finishes, 1);
  rig.mascot->EndOneShot();  // a late end changes nothing
  EXPECT_EQ(rig.finishes, 1);
}

TEST_F(DiscoveryPlayTest, FrozenBarriersAndEntranceTakeNoTaps) {
  stage->SetCantPlay();
  rig.Tap(*left);
  // The entrance's centre is x 0, just where Left and Right meet, so a tap there could count
  // against either. That is why the health of both is checked.
  rig.Tap(*entrance);
  EXPECT_EQ(left->Health(), 2);
  EXPECT_EQ(right->Health(), 2);
  stage->SetCanPlay();
  Break(left);
  EXPECT_EQ(stage->Barriers().size(), 2u);
}

TEST_F(DiscoveryPlayTest, TheTouchGoalsPlayTheStageThroughLeavingTheBarrierAside) {
  // PlayByGoals also checks that each goal's expected object is the topmost hit at its point, and
  // it ends one-shot animations regularly so that the finish can arrive.
  int taps = rig.PlayByGoals(*stage);
  EXPECT_EQ(rig.finishes, 1);
  EXPECT_EQ(taps, 5) << "two taps on each covering barrier and one on the entrance";
  EXPECT_EQ(stage->Barriers().size(), 1u);
  TouchGoal goal;
  EXPECT_FALSE(stage->NextTouchGoal(goal)) << "nothing more to touch once entered";
}

TEST(DiscoveryGamePlaySceneTest, AGoalOnACoveredBarrierNamesTheBarrierDrawnOverIt) {
  StageRig rig;
  rig.AddEntrance("Entrance", {-300, 0});
  rig.AddBarrier("Under", {-300, 0}, {300, 300}, 1);
  // Spans x -350 to -50 and so covers the centre of Under at -300. A tap aimed at that centre
  // would land on this barrier instead.
  DestroyableBarrier& over = rig.AddBarrier("Over", {-200, 0}, {300, 300}, 1);
  TestDiscovery& stage = rig.StartDiscovery();
  // Both cover the entrance; "Over" is drawn last, so it is the first goal.
  TouchGoal goal;
  ASSERT_TRUE(stage.NextTouchGoal(goal));
  EXPECT_EQ(goal.expected, &over.GetObject());
  rig.PlayByGoals(stage);
  EXPECT_EQ(rig.finishes, 1);
}

TEST(DiscoveryGamePlaySceneTest, WithoutAnEntranceTheStageEndsWhenNothingIsLeftToBreak) {
  StageRig rig;
  DestroyableBarrier& only = rig.AddBarrier("Only", {0, 0}, {300, 300}, 1);
  TestDiscovery& stage = rig.StartDiscovery();
  // With no entrance to uncover or enter, breaking the last barrier is what has to lead to the
  // finish.
  EXPECT_EQ(stage.GetEntrance(), nullptr);
  rig.Tap(only);
  rig.mascot->EndOneShot();
  EXPECT_EQ(rig.finishes, 1);
}

TEST(DiscoveryGamePlaySceneTest, TheIdleHintSwingsThePickaxeOverWhatIsToBeTouchedNext) {
  StageRig rig;
  engine::Object& hintObject = rig.world.ui.Element("Hint", {0, 0}, {200, 200});
  engine::Object* displays[3];
  const char* names[] = {"Error", "Ghost", "Hand"};
  for (int i = 0; i < 3; ++i) {
    displays[i] = &rig.world.ui.Element(names[i], {0, 0}, {200, 200}, &hintObject);
    // As authored: the hint takes no taps meant for what it points at.
    displays[i]->AddComponent<engine::Image>().SetRaycastTarget(false);
  }
  HintAnimation& hint = hintObject.AddComponent<HintAnimation>();
  SetField(hint, "_error", engine::Ref<engine::Object>(displays[0]));
  SetField(hint, "_hint", engine::Ref<engine::Object>(displays[1]));
  SetField(hint, "_hintHand", engine::Ref<engine::Object>(displays[2]));
  Entrance& entrance = rig.AddEntrance("Entrance", {-500, 100});
  DestroyableBarrier& barrier = rig.AddBarrier("Over", {-500, 100}, {300, 300}, 1);
  rig.AddBarrier("Aside", {600, 0}, {300, 300}, 1);  // left standing, in nobody's way
  rig.AddTool();
  // Added by hand instead of through StartDiscovery, so that the hint is handed over before Start
  // runs Init.
  TestDiscovery& stage = rig.stageObject->AddComponent<TestDiscovery>();
  stage.SetHintAnimation(&hint);
  rig.Start(stage);
  // 930 frames without a touch, enough for the idle hint to appear.
  rig.Seconds(15.5f);
  ASSERT_TRUE(hint.IsShowing());
  EXPECT_NEAR(hintObject.GetTransform().Position().x, barrier.GetTransform().Position().x, 0.5f);
  EXPECT_EQ(displays[1]->GetComponent<engine::Image>()->GetSprite(), stage.ToolSprite());

  // One tap does two things here: the touch ends the hint, and with health 1 it also breaks the
  // cover, so the next hint has a new object to point at.
  rig.Tap(barrier);
  EXPECT_FALSE(hint.IsShowing()) << "a touch ends it";
  ASSERT_TRUE(stage.IsEntranceFound());
  // Several rounds show that the hint returns after each touch and keeps pointing at the entrance.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    rig.Seconds(15.5f);
    ASSERT_TRUE(hint.IsShowing());
    EXPECT_NEAR(hintObject.GetTransform().Position().x, entrance.GetTransform().Position().x, 0.5f)
        << "the found entrance is what to touch, not the barrier left aside";
    // This point lies below both the entrance and the barrier aside, so the touch ends the hint
    // without changing what is to be touched next.
    rig.Frame(rig.world.Finger({0, -400}, TouchStatus::Start));
  }
}

TEST(DiscoveryGamePlaySceneTest, ANeighbourOverlappingTheEntrancesEdgeLeavesItOpenToATap) {
  StageRig rig;
  Entrance& entrance = rig.AddEntrance("Entrance", {0, 0}, {250, 200});
  SetField(entrance, "_foundPicture", Picture("glow"));
  DestroyableBarrier& over = rig.AddBarrier("Over", {0, 0}, {300, 300}, 1);
  // Their rectangles reach 25 and 40 units into the entrance's sides.
  rig.AddBarrier("Left", {-250, 0}, {300, 300}, 1);
  rig.AddBarrier("Right", {235, 60}, {300, 300}, 1);
  TestDiscovery& stage = rig.StartDiscovery();
  rig.Tap(over);
  // Found although two neighbours still overlap it: of its 250 units of width, 185 are clear over
  // the full height, and the centre that Tap aims at lies among them.
  EXPECT_TRUE(stage.IsEntranceFound());
  EXPECT_EQ(entrance.GetComponent<engine::Image>()->GetSprite()->name, "glow");
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Discovery_EntranceFound), 1);
  rig.Tap(entrance);
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Discovery_EnterEntrance), 1);
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_Cheers), 1);
}

TEST(DiscoveryGamePlaySceneTest, WithoutAMascotOverlayEnteringFinishesAtOnce) {
  StageRig rig;
  // Has to be set before the stage starts, since Start reads it to decide whether to hand over the
  // mascot. With no cheer to wait for, the finish must come within the tap itself.
  rig.withMascot = false;
  Entrance& entrance = rig.AddEntrance("Entrance", {600, 0});
  rig.StartDiscovery();
  rig.Tap(entrance);
  EXPECT_EQ(rig.finishes, 1);
}

TEST(DiscoveryGamePlaySceneTest, AnUncoveredEntranceWorksAtOnceWithoutTheFoundSound) {
  StageRig rig;
  Entrance& entrance = rig.AddEntrance("Entrance", {600, 0});
  rig.AddBarrier("Aside", {-600, 0});
  rig.StartDiscovery();
  rig.Tap(entrance);
  // The sound belongs to an entrance uncovered by breaking a barrier; this one was open from the
  // start.
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Discovery_EntranceFound), 0);
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_Cheers), 1);
}

TEST(DiscoveryGamePlaySceneTest, TheToolFollowsAHeldFingerAndTheFirstTouchRestoresTheToolPose) {
  StageRig rig;
  rig.AddEntrance("Entrance", {600, 0});
  ClickAnimation& tool = rig.AddTool();
  rig.StartDiscovery();
  rig.Frame(rig.world.Finger({-200, 100}, TouchStatus::Start));
  // The count includes everything since the rig was built, so starting the stage and the first
  // touch together may ask for the pose just once.
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_HoldTool), 1);
  // Down is a finger still held from an earlier frame, as opposed to Start, so these frames move
  // the tool without being a new touch.
  rig.Frame(rig.world.Finger({-200, 100}, TouchStatus::Down));
  rig.Frame(rig.world.Finger({-200, 100}, TouchStatus::Down));
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_HoldTool), 1) << "only the first touch";
  EXPECT_TRUE(tool.IsShown());
  // With the pivot in the middle, the picture's centre sits on the object's position, and the
  // stage is centred on 0, so a finger at x -200 means a local x of -200.
  EXPECT_EQ(tool.Sprite()->pivot, glm::vec2(0.5f, 0.5f));
  EXPECT_NEAR(tool.GetTransform().LocalPosition().x, -200, 0.5f);
}

}  // namespace
}  // namespace discovery_dig_test
