// The repair stage of each family played with fingers: fragments onto their places, one at a
// time; the tool brought by the hand; the cover wiped; the check buttons; and the ways the stage
// could get stuck or keep a sound running.
#include <gtest/gtest.h>

#include "RepairWorld.h"

namespace {

using repair_test::RepairWorld;
using repair_test::WorldOptions;
using Phase = RepairGamePlayScene::EPhase;

// The fixture holds nothing: each test builds its own RepairWorld, whose constructor and
// destructor reset the time, touches and tweens that tests would otherwise share.
template <typename Stage>
class RepairStageTest : public ::testing::Test {};

using Families = ::testing::Types<BCRepairGamePlayScene, CPRepairGamePlayScene, WLRepairGamePlayScene>;
// Each test below runs once per family, with the family's stage class as TypeParam, so its
// expectations must hold for all three.
TYPED_TEST_SUITE(RepairStageTest, Families);

// Being placed is judged by parentage, not position: a fragment that merely lies over the slot
// does not count until the stage has hung it under the slot's object.
bool PlacedOn(const ImageFragment& fragment, const DragableTarget& slot) {
  return fragment.GetObject().Parent() == &slot.GetObject();
}

TYPED_TEST(RepairStageTest, NothingMovesUntilTheStageIsPlayable) {
  RepairWorld<TypeParam> world;
  GamePlayStatics::_language = engine::SystemLanguage::English;
  // Init and BecomePlayable are called separately here instead of through Start, so that a whole
  // drag can be tried in between.
  world.stage->Init(nullptr);
  world.Drag(world.kFragmentAt[0], world.SlotAt(0));
  EXPECT_FALSE(PlacedOn(*world.fragments[0], *world.slots[0]));
  TouchGoal goal;
  EXPECT_FALSE(world.stage->NextTouchGoal(goal)) << "nothing to touch while the stage waits";
  world.stage->BecomePlayable();
  world.Frame();
  world.Drag(world.kFragmentAt[0], world.SlotAt(0));
  EXPECT_TRUE(PlacedOn(*world.fragments[0], *world.slots[0]));
  // The count covers both drags, so it also shows that the one refused earlier made no attaching
  // sound.
  EXPECT_EQ(world.sounds->TimesPlayed(ESoundType::SFX_Repair_Attached), 1);
}

TYPED_TEST(RepairStageTest, TwoFingersOnTwoFragmentsMoveOnlyTheFirstInTheList) {
  RepairWorld<TypeParam> world;
  world.Start();
  const glm::vec3 secondRest = world.fragments[1]->GetTransform().Position();
  world.ui.fingers.Press(0, world.ui.Screen(world.kFragmentAt[0]));
  world.ui.fingers.Press(1, world.ui.Screen(world.kFragmentAt[1]));
  world.Frame();
  for (int i = 1; i <= 10; ++i) {
    // Both fingers travel the same 300 units in steps of 30, so the second fragment would visibly
    // shift if it followed its finger. Neither finger is lifted, which is why the first fragment
    // must still be selected after the loop.
    world.ui.fingers.MoveTo(0, world.ui.Screen(world.kFragmentAt[0] + glm::vec2{30.0f * i, 0}));
    world.ui.fingers.MoveTo(1, world.ui.Screen(world.kFragmentAt[1] + glm::vec2{30.0f * i, 0}));
    world.Frame();
    // Checked on every frame, because a selection that came and went would be missed at the end.
    EXPECT_FALSE(world.fragments[1]->IsSelected());
  }
  EXPECT_TRUE(world.fragments[0]->IsSelected());
  EXPECT_EQ(world.fragments[1]->GetTransform().Position(), secondRest);
}

TYPED_TEST(RepairStageTest, AFragmentLandsOnlyOnItsOwnPlaceAndEdgeContactCounts) {
  RepairWorld<TypeParam> world;
  world.Start();
  const glm::vec3 rest = world.fragments[0]->GetTransform().LocalPosition();
  world.Drag(world.kFragmentAt[0], world.SlotAt(1));
  EXPECT_FALSE(PlacedOn(*world.fragments[0], *world.slots[0]));
  EXPECT_FALSE(PlacedOn(*world.fragments[0], *world.slots[1]));
  EXPECT_EQ(world.fragments[0]->GetTransform().LocalPosition(), rest) << "back to its rest";

  world.Drag(world.kDecoyAt, world.SlotAt(0));
  // The world builds the decoy under the relic, so by now it must have been moved under the
  // stage's own object, and the failed drop must leave it there.
  EXPECT_EQ(world.decoy->GetObject().Parent(), &world.stage->GetObject()) << "a decoy fits nowhere";

  // The fragment's 100-unit box only touches the 60-unit place at its edge.
  world.Drag(world.kFragmentAt[0], world.SlotAt(0) - glm::vec2{80, 0});
  // Slot 0 is centred at x 200 and reaches left to 170. The fragment is let go at x 120 and
  // reaches right to 170, so the boxes share an edge with no overlap, and that has to be enough.
  EXPECT_TRUE(PlacedOn(*world.fragments[0], *world.slots[0]));
  // Zero in the slot's space means the fragment was pulled to the centre, although it was let go
  // 80 units short.
  EXPECT_EQ(world.fragments[0]->GetTransform().LocalPosition(), glm::vec3(0.0f));
  // Of the two true fragments one is left; the placed one has gone from the list and the decoy is
  // not counted in it.
  EXPECT_EQ(world.stage->ItemPieces().size(), 1u);
  // A placed fragment is no longer ticked, so it cannot be taken away again.
  world.Drag(world.SlotAt(0), world.kFragmentAt[0]);
  EXPECT_TRUE(PlacedOn(*world.fragments[0], *world.slots[0]));
}

TYPED_TEST(RepairStageTest, TheStageIsPlayedThroughItsOwnGoalsToOneFinish) {
  RepairWorld<TypeParam> world;
  world.Start();
  ASSERT_TRUE(world.PlayGoalsUntil(Phase::BringTool));
  EXPECT_FALSE(world.decoy->GetObject().ActiveInHierarchy()) << "the decoys are put away";
  EXPECT_TRUE(world.cover->GetObject().ActiveInHierarchy()) << "the cover lies over the relic";
  EXPECT_EQ(world.hand->moves, std::vector<std::string>{"in"});
  EXPECT_NE(world.hand->tool, nullptr) << "the hand holds the family's tool";
  EXPECT_EQ(world.sounds->TimesPlayed(ESoundType::SFX_Clean_GiveTool), 1);

  // The cover cannot be wiped before the hand has brought the tool.
  world.Frames(30);
  // Half a second of frames has passed, so only the hand's arrival, and not a timer that short,
  // may open the wiping.
  EXPECT_EQ(world.stage->Phase(), Phase::BringTool);
  world.hand->Arrive();
  ASSERT_TRUE(world.RunUntil(Phase::Wipe, 1));
  ASSERT_TRUE(world.PlayGoalsUntil(Phase::Check));
  // The whole list is compared, so sending the hand away again on a later wipe would fail here.
  EXPECT_EQ(world.hand->moves, (std::vector<std::string>{"in", "out"}))
      << "the first wipe sends the hand away";
  EXPECT_TRUE(world.item->Complete()->ActiveInHierarchy());
  EXPECT_FALSE(world.cover->GetObject().ActiveInHierarchy());
  EXPECT_EQ(world.sounds->TimesPlayed(ESoundType::SFX_Repair_Confetti), 1);
  EXPECT_TRUE(world.check->GetObject().ActiveInHierarchy());
  EXPECT_TRUE(world.check2->GetObject().ActiveInHierarchy());

  ASSERT_TRUE(world.PlayGoalsUntil(Phase::Done, 3));
  // Extra frames give a repeated finish the chance to show up in the count.
  world.Frames(5);
  EXPECT_EQ(world.finishes, 1);
  EXPECT_TRUE(world.item->Complete()->ActiveInHierarchy())
      << "the relic stays in view with the board while the cover fades in";
}

TYPED_TEST(RepairStageTest, PressesBeforeTheCheckStepDoNothingAndBothButtonsEndTheStageOnce) {
  RepairWorld<TypeParam> world;
  world.Start();
  // Invoke runs the click handlers directly, without a finger or a visible button, so the stage's
  // own phase check is what has to refuse the press.
  world.check->OnClick().Invoke();
  world.check2->OnClick().Invoke();
  world.PlaceBoth();
  world.check->OnClick().Invoke();
  ASSERT_TRUE(world.RunUntil(Phase::BringTool, 1));
  EXPECT_EQ(world.finishes, 0);
  world.hand->Arrive();
  ASSERT_TRUE(world.RunUntil(Phase::Wipe, 1));
  ASSERT_TRUE(world.PlayGoalsUntil(Phase::Check));
  // Two presses fall within one frame and a third comes three frames later, so neither the other
  // button nor a late press may finish the stage again.
  world.check->OnClick().Invoke();
  world.check2->OnClick().Invoke();
  world.Frames(3);
  world.check2->OnClick().Invoke();
  world.Frames(3);
  EXPECT_EQ(world.finishes, 1);
}

TYPED_TEST(RepairStageTest, AMissingHandAndToolDoNotHoldUpTheFinish) {
  RepairWorld<TypeParam> world(WorldOptions{.hand = false, .toolUnderFinger = false});
  world.Start();
  world.PlaceBoth();
  // Nothing calls Arrive in this test, so the stage has to pass through BringTool by itself within
  // 60 frames.
  ASSERT_TRUE(world.RunUntil(Phase::Wipe, 1)) << "no hand to wait for";
  ASSERT_TRUE(world.PlayGoalsUntil(Phase::Check)) << "no tool to wait for";
  ASSERT_TRUE(world.PlayGoalsUntil(Phase::Done, 3));
  world.Frames(3);
  EXPECT_EQ(world.finishes, 1);
}

TYPED_TEST(RepairStageTest, AFragmentOnAHiddenObjectIsLeftOutSoTheStageStillEnds) {
  RepairWorld<TypeParam> world(WorldOptions{.hideSecondFragment = true});
  world.Start();
  // The fragment is hidden before Init runs. If it were still counted, the stage would wait for a
  // piece that no finger can pick up.
  EXPECT_EQ(world.stage->ItemPieces().size(), 1u);
  world.Drag(world.kFragmentAt[0], world.SlotAt(0));
  EXPECT_TRUE(world.RunUntil(Phase::BringTool, 1));
}

TYPED_TEST(RepairStageTest, TheCoverCleanUnderAHeldFingerStopsTheSpongeAndThrowsConfettiThere) {
  RepairWorld<TypeParam> world;
  world.Start();
  world.ReachWipe();
  ASSERT_EQ(world.stage->Phase(), Phase::Wipe);
  // One finger rubs the cover row by row and stays down when it is clean.
  world.ui.fingers.Press(0, world.ui.Screen(world.kRelicAt + glm::vec2{-180, 180}));
  world.Frame();
  bool heard = false;
  // Six rows 72 units apart run from y 180 to -180, each crossing x in 13 steps of 30. Odd rows
  // run backwards, so the finger never jumps across the cover. Both loops stop as soon as the
  // phase changes, leaving the finger where the cover came clean.
  for (int row = 0; row < 6 && world.stage->Phase() == Phase::Wipe; ++row) {
    for (int step = 0; step <= 12 && world.stage->Phase() == Phase::Wipe; ++step) {
      const float x = (row % 2 == 0 ? -180.0f + 30 * step : 180.0f - 30 * step);
      world.ui.fingers.MoveTo(0, world.ui.Screen(world.kRelicAt + glm::vec2{x, 180.0f - 72 * row}));
      world.Frame();
      // Remembered across frames, since the sound is expected to have stopped by the time the
      // result is checked.
      heard = heard || world.sounds->IsPlaying(ESoundType::SFX_Repair_Sponge);
    }
  }
  for (int i = 0; i < 30 && world.stage->Phase() == Phase::Wipe; ++i) world.Frame();
  ASSERT_NE(world.stage->Phase(), Phase::Wipe) << "the cover is clean";
  EXPECT_TRUE(heard) << "wiping is heard";
  ASSERT_EQ(world.effects->Count(EParticleType::FX_Confetti), 1) << "while the finger is down";
  world.Frames(10);
  EXPECT_FALSE(world.sounds->IsPlaying(ESoundType::SFX_Repair_Sponge));
  EXPECT_EQ(world.effects->Count(EParticleType::FX_Confetti), 1) << "once";
  world.ui.fingers.Lift(0);
  world.Frames(2);
}

TYPED_TEST(RepairStageTest, LeavingTheStageMidWipeStopsTheSpongeSound) {
  RepairWorld<TypeParam> world;
  world.Start();
  world.ReachWipe();
  ASSERT_EQ(world.stage->Phase(), Phase::Wipe);
  world.ui.fingers.Press(0, world.ui.Screen(world.kRelicAt));
  world.Frame();
  world.ui.fingers.MoveTo(0, world.ui.Screen(world.kRelicAt + glm::vec2{20, 0}));
  world.Frames(3);
  // Without this the last check would also pass for a stage that never started the sound.
  ASSERT_TRUE(world.sounds->IsPlaying(ESoundType::SFX_Repair_Sponge));
  world.stage->GetObject().SetActive(false);
  // No frame runs after the stage is switched off, so the sound must stop during the deactivation
  // itself, with the finger still down.
  EXPECT_FALSE(world.sounds->IsPlaying(ESoundType::SFX_Repair_Sponge));
}

}  // namespace
