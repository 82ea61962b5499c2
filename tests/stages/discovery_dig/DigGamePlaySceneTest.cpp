/*
 * Plays the digging stage on a StageRig: pictures are dealt to buried slots, taps loosen the
 * pieces, and loose pieces fly to a target in the mascot's tray while a bar fills. The last piece
 * sets off a cheer, and the stage finishes a moment after the cheer ends or times out. Fields such
 * as the slider or a slot's target are set before the dig starts. Other tests leave out the
 * pieces, the target or the mascot, and the stage still has to get to its end.
 */
#include "stages/discovery_dig/DigGamePlayScene.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "stages/discovery_dig/StageRig.h"

namespace discovery_dig_test {
namespace {

// Slots in a row across the ground.
std::vector<DiggableItemPiece*> AddSlots(StageRig& rig, int count, int health = 2) {
  std::vector<DiggableItemPiece*> slots;
  for (int i = 0; i < count; ++i) {
    // Spreads the slots evenly from -800 to 800: five land at -800, -400, 0, 400 and 800. A lone
    // slot goes to 0, because count - 1 would make the division 0 / 0.
    const float x = count > 1 ? -800.0f + 1600.0f * static_cast<float>(i) / (count - 1) : 0.0f;
    slots.push_back(&rig.AddSlot("Slot" + std::to_string(i), {x, -200.0f}, health));
  }
  return slots;
}

TEST(DigDealingTest, EveryPictureFindsAFreeSlotAndTheRestAreHiddenOrDropped) {
  struct Case {
    const char* what;
    int pictures;
    int slots;
  };
  for (const Case& c :
       {Case{"fewer pictures than slots", 3, 5}, Case{"as many pictures as slots", 16, 16},
        Case{"more pictures than ten slots", 14, 10}, Case{"more pictures than four slots", 12, 4},
        Case{"no pictures", 0, 3}}) {
    SCOPED_TRACE(c.what);
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
      // Seeded before the rig is built, so each of the eight runs can be repeated exactly when one
      // fails.
      engine::Random::Seed(seed);
      StageRig rig;
      rig.SetPieces(c.pictures);
      std::vector<DiggableItemPiece*> slots = AddSlots(rig, c.slots);
      TestDig& dig = rig.StartDig();
      // The smaller number wins: 14 pictures on 10 slots deal 10, while 3 pictures on 5 slots deal
      // 3 and leave two slots inactive.
      const int dealt = std::min(c.pictures, c.slots);
      ASSERT_EQ(dig.Count(), dealt);
      EXPECT_EQ(static_cast<int>(dig.Pieces().size()), dealt);
      // A set swallows duplicates, so its size matches the number dealt only when no picture was
      // given to two slots.
      std::set<std::string> names;
      int shown = 0;
      for (DiggableItemPiece* slot : slots) {
        if (!slot->GetObject().ActiveSelf()) {
          EXPECT_FALSE(slot->IsActive());
          continue;
        }
        ++shown;
        EXPECT_TRUE(slot->IsActive());
        names.insert(slot->GetComponent<engine::Image>()->GetSprite()->name);
      }
      EXPECT_EQ(shown, dealt);
      EXPECT_EQ(static_cast<int>(names.size()), dealt) << "each picture once";
    }
  }
}

TEST(DigDealingTest, APictureSmallerThanItsSlotKeepsItsOwnSize) {
  StageRig rig;
  rig.relic->GetData()._itemPiece = {Picture("small", 120, 80), Picture("wide", 300, 80)};
  std::vector<DiggableItemPiece*> slots = AddSlots(rig, 2);
  rig.StartDig();
  for (DiggableItemPiece* slot : slots) {
    const auto& name = slot->GetComponent<engine::Image>()->GetSprite()->name;
    const glm::vec2 size = RectOf(slot->GetObject()).SizeDelta();
    // The 120 by 80 picture fits and keeps its size. The one 300 wide does not fit, and its slot
    // measures 200 by 200.
    EXPECT_EQ(size, name == "small" ? glm::vec2(120, 80) : glm::vec2(200, 200)) << name;
  }
}

// Three buried pieces, one of them under a clod.
class DigPlayTest : public ::testing::Test {
 protected:
  // Three slots lie at x -800, 0 and 800, and the clod sits at -800, so it covers slots[0] alone.
  // Piece and clod have health 2. The slider is set here because the tests call Start() later.
  DigPlayTest() {
    rig.SetPieces(3);
    slots = AddSlots(rig, 3, 2);
    clod = &rig.AddBarrier("Clod", {-800, -200}, {300, 300}, 2);
    rig.AddTool();
    SetField(dig(), "_slider", engine::Ref<engine::Slider>(&slider()));
  }
  // Adds the component on first use, which lets the constructor fill in its fields before Start()
  // hands it to the rig.
  TestDig& dig() {
    if (!_dig) _dig = &rig.stageObject->AddComponent<TestDig>();
    return *_dig;
  }
  engine::Slider& slider() {
    if (!_slider)
      _slider = &rig.world.ui.Element("Bar", {0, 480}, {600, 40}, rig.stageObject)
                     .AddComponent<engine::Slider>();
    return *_slider;
  }
  void Start() { rig.Start(dig()); }
  // Taps the piece until it comes loose, then lets it fly in.
  void DigOut(DiggableItemPiece* piece) {
    // The piece is destroyed when it arrives. The Ref then tests false, where the raw pointer
    // would dangle. The limits of 10 taps and 240 frames end the loops even if the piece never
    // comes loose or never arrives.
    engine::Ref<DiggableItemPiece> alive(piece);
    for (int tap = 0; tap < 10 && alive && alive->IsBuried(); ++tap) rig.Tap(*alive);
    EXPECT_TRUE(!alive || !alive->IsBuried());
    for (int frame = 0; frame < 240 && alive; ++frame) rig.Frame();
    EXPECT_FALSE(alive) << "arrived and gone";
  }

  StageRig rig;
  std::vector<DiggableItemPiece*> slots;
  DestroyableBarrier* clod = nullptr;

 private:
  TestDig* _dig = nullptr;
  engine::Slider* _slider = nullptr;
};

TEST_F(DigPlayTest, TheTrayTargetMovesToTheMascotsTrayAndTheClodsAreDirtThatDropsNoChips) {
  Start();
  ASSERT_NE(dig().GetFlyTarget(), nullptr);
  EXPECT_EQ(dig().GetFlyTarget()->GetObject().Parent(), rig.mascot->tray);
  EXPECT_EQ(RectOf(dig().GetFlyTarget()->GetObject()).AnchoredPosition(), glm::vec2(0, 0));
  rig.Tap(*clod);
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Dig_01_Dirt), 1);
  EXPECT_TRUE(rig.world.effects->played.empty());
}

TEST_F(DigPlayTest, APieceUnderAClodKeepsCountingButComesLooseOnlyOnceTheClodIsGone) {
  Start();
  DiggableItemPiece* covered = slots[0];
  // Calls the handler directly while the clod still lies on top. Three taps on health 2 must stop
  // at 0 and not go below it.
  covered->OnTap();
  covered->OnTap();
  covered->OnTap();
  EXPECT_EQ(covered->Health(), 0);
  EXPECT_TRUE(covered->IsBuried());
  engine::Ref<DestroyableBarrier> alive(clod);
  while (alive && !alive->IsDestroyed()) rig.Tap(*alive);
  // Health is already 0 from the earlier taps, so one more tap is enough once the clod is gone.
  covered->OnTap();
  EXPECT_FALSE(covered->IsBuried());
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Dig_PickUp), 1);
  EXPECT_FALSE(covered->GetButton()->Interactable());
}

TEST_F(DigPlayTest, PiecesFlyIntoTheTrayTheBarFillsAndTheStageFinishesOnceAfterTheCheer) {
  Start();
  // The clod has to go first, since slots[0] cannot come loose under it. Breaking it must not move
  // the bar.
  engine::Ref<DestroyableBarrier> alive(clod);
  while (alive && !alive->IsDestroyed()) rig.Tap(*alive);
  rig.Frame();
  EXPECT_FLOAT_EQ(slider().Value(), 0.0f);

  DigOut(slots[1]);
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_Compliment), 1);
  EXPECT_NEAR(slider().Value(), 1.0f / 3.0f, 1e-5f) << "a share, not a jump from 0 to full";
  DigOut(slots[0]);
  EXPECT_NEAR(slider().Value(), 2.0f / 3.0f, 1e-5f);
  DigOut(slots[2]);
  EXPECT_EQ(rig.mascot->played.back(), ETiboAnimation::Tibo_Cheers);
  rig.Seconds(1);
  EXPECT_NEAR(slider().Value(), 2.0f / 3.0f, 1e-5f) << "the last piece counts after the cheer";
  EXPECT_EQ(rig.finishes, 0);

  // Ends the cheer by hand. The bar is full one frame later, but the finish comes between 0.25 and
  // 0.35 seconds after that.
  rig.mascot->EndOneShot();
  rig.Frame();
  EXPECT_FLOAT_EQ(slider().Value(), 1.0f);
  EXPECT_EQ(dig().GetFlyTarget()->GetObject().Parent(), rig.stageObject) << "back with the stage";
  rig.Seconds(0.25f);
  EXPECT_EQ(rig.finishes, 0);
  rig.Seconds(0.1f);
  EXPECT_EQ(rig.finishes, 1);
  // Two more seconds show that the finish is not reported again.
  rig.Seconds(2);
  EXPECT_EQ(rig.finishes, 1);
}

TEST_F(DigPlayTest, ACheerThatNeverEndsStillLetsTheStageFinish) {
  Start();
  engine::Ref<DestroyableBarrier> alive(clod);
  while (alive && !alive->IsDestroyed()) rig.Tap(*alive);
  for (DiggableItemPiece* slot : slots) DigOut(slot);
  // EndOneShot is never called here, so the timeout has to end the wait. The extra half second
  // leaves room for the short delay before the finish.
  rig.Seconds(DigGamePlayScene::kCheerTimeout + 0.5f);
  EXPECT_EQ(rig.finishes, 1);
}

TEST_F(DigPlayTest, TheTouchGoalsBreakTheClodAndDigOutEveryPiece) {
  Start();
  int taps = rig.PlayByGoals(dig());
  EXPECT_EQ(rig.finishes, 1);
  EXPECT_EQ(taps, 2 + 3 * 2) << "the clod's two taps and two for each piece";
}

TEST_F(DigPlayTest, LeavingMidFlightTakesTheFlyingPieceAndTheTargetWithTheStage) {
  Start();
  DiggableItemPiece* piece = slots[1];
  engine::Ref<DiggableItemPiece> flying(piece);
  while (flying->IsBuried()) rig.Tap(*flying);
  // Six frames bring the piece into its flight without letting it arrive, which the two asserts
  // confirm before the stage is destroyed.
  rig.Frames(6);
  ASSERT_TRUE(flying);
  ASSERT_NE(flying->State(), DiggableItemPiece::LittleStateMachine::Unknown);
  engine::Ref<FlyTarget> target(dig().GetFlyTarget());
  const size_t complimentsBefore = rig.mascot->played.size();
  engine::Destroy(rig.stageObject);
  // Clears the rig's pointer to the destroyed stage before more frames run.
  rig.played = nullptr;
  rig.Frames(120);
  EXPECT_FALSE(flying);
  EXPECT_FALSE(target);
  EXPECT_EQ(rig.mascot->played.size(), complimentsBefore) << "nothing calls the gone stage";
  // The target was moved under the mascot's tray, outside the stage's own objects, so it has to be
  // removed along with the stage and not left behind in the tray.
  EXPECT_EQ(rig.mascot->tray->ChildCount(), 0u);
}

TEST(DigGamePlaySceneTest, ARelicWithoutPiecesFinishesAFifthOfASecondAfterPlayBegins) {
  StageRig rig;
  rig.SetPieces(0);
  AddSlots(rig, 2);
  TestDig& dig = rig.StartDig();
  // With nothing to collect, progress counts as full from the start. The finish must still wait:
  // not yet after 0.3 seconds, but there by 0.4.
  EXPECT_FLOAT_EQ(dig.Progress(), 1.0f);
  rig.Seconds(0.3f);
  EXPECT_EQ(rig.finishes, 0);
  rig.Seconds(0.1f);
  EXPECT_EQ(rig.finishes, 1);
}

TEST(DigGamePlaySceneTest, ASlotWithoutATargetIsCollectedWhereItLies) {
  StageRig rig;
  rig.SetPieces(1);
  DiggableItemPiece& slot = rig.AddSlot("Slot", {0, 0}, 1);
  SetField(slot, "_target", engine::Ref<FlyTarget>());
  rig.StartDig();
  rig.Tap(slot);
  // With health 1 a single tap loosens the piece. Without a target there is no flight to wait for,
  // so ten frames are enough to reach the cheer.
  rig.Frames(10);
  EXPECT_EQ(rig.mascot->Count(ETiboAnimation::Tibo_Cheers), 1);
}

TEST(DigGamePlaySceneTest, WithoutAMascotOverlayThePiecesStillCountAndTheStageFinishes) {
  StageRig rig;
  // Must be set before StartDig, which is when the target would otherwise move to the tray.
  rig.withMascot = false;
  rig.SetPieces(2);
  std::vector<DiggableItemPiece*> slots = AddSlots(rig, 2, 1);
  TestDig& dig = rig.StartDig();
  EXPECT_EQ(dig.GetFlyTarget()->GetObject().Parent(), rig.stageObject) << "no tray to go to";
  for (DiggableItemPiece* slot : slots) {
    engine::Ref<DiggableItemPiece> alive(slot);
    rig.Tap(*slot);
    for (int frame = 0; frame < 240 && alive; ++frame) rig.Frame();
  }
  // No mascot means no cheer to wait for, so half a second covers the finish without the cheer
  // timeout.
  rig.Seconds(0.5f);
  EXPECT_EQ(rig.finishes, 1);
}

TEST(DigGamePlaySceneTest, OnTheSnowfieldTheClodsAreIce) {
  StageRig rig(ELocation::Snowfield);
  rig.SetPieces(1);
  rig.AddSlot("Slot", {0, 0});
  DestroyableBarrier& clod = rig.AddBarrier("Clod", {0, 0});
  rig.StartDig();
  rig.Tap(clod);
  EXPECT_EQ(rig.world.sounds->Count(ESoundType::SFX_Dig_02_Ice), 1);
  EXPECT_TRUE(rig.world.effects->played.empty()) << "dig clods drop no chips";
}

}  // namespace
}  // namespace discovery_dig_test
