// The clean stage's machinery and its bronze script: dealing the pictures, the hand bringing and
// taking the tools, rubbing layer after layer with real fingers, and the end of the stage.
#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"

#include "CleanWorld.h"
#include "stages/clean_repair/BCCleanGamePlayScene.h"

namespace clean_test {
namespace {

// The fields are set by name and must be filled before the stage is initialised, which is why the
// tests pass this to Start as its author step.
void AuthorTools(CleanWorld& world, BCCleanGamePlayScene& stage) {
  testsupport::SetField(stage, "_imageLV1", world.toolPictures[0]);
  testsupport::SetField(stage, "_imageLV2", world.toolPictures[1]);
  testsupport::SetField(stage, "_imageLV3", world.toolPictures[2]);
}

// Gives the material the piece's image draws with, where the tests read the layer factors and the
// tint. The piece needs an image with a material, as nothing here checks for null.
engine::Material& MaterialOf(DirtyItemPiece& piece) {
  return *piece.GetObject().GetComponent<engine::Image>()->GetMaterial();
}

// Slots, not pictures, decide the number of pieces: slots 1, 1, 2 with two pictures give three
// pieces, while four pictures for two slots give two.
TEST(CleanStageTest, PicturesGoToTheSlotsOfTheirNumberAndSpareSlotsAreHidden) {
  struct Case {
    const char* name;
    std::vector<int> slotIndices;
    int pictures;
    std::vector<bool> shown;
    int pieces;
  };
  const Case cases[] = {
      {"three pictures, five slots", {1, 2, 3, 4, 5}, 3, {true, true, true, false, false}, 3},
      {"two slots share a number", {1, 1, 2}, 2, {true, true, true}, 3},
      {"more pictures than slots", {1, 2}, 4, {true, true}, 2},
      {"a slot without a number", {-1, 1}, 1, {false, true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CleanWorld world;
    world.RelicPictures(c.pictures);
    std::vector<DirtyItemPiece*> slots;
    for (size_t i = 0; i < c.slotIndices.size(); ++i) {
      // The centres are 200 pixels apart and a slot is 120 + 40 = 160 wide, so neighbours do not
      // overlap.
      slots.push_back(&world.Slot(c.slotIndices[i], {-600.0f + 200.0f * i, 0}, DirtMaterial(true, true, true)));
    }
    auto& stage = world.stageObject->AddComponent<BCCleanGamePlayScene>();
    // Start is not used here, because the stage has to be initialised while its object is inactive
    // and the slots must still come out right once it is shown.
    world.stageObject->SetActive(false);  // built while its host is still hidden
    stage.Init(world.relic);
    world.stageObject->SetActive(true);
    EXPECT_EQ(static_cast<int>(stage.Pieces().size()), c.pieces);
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(slots[i]->GetObject().ActiveSelf(), c.shown[i]) << "slot " << i;
      // A hidden slot was given no picture, so the checks on the piece and its mask apply to shown
      // slots only.
      if (!c.shown[i]) continue;
      EXPECT_TRUE(slots[i]->IsActive());
      ASSERT_NE(slots[i]->Mask()->MaskTexture(), nullptr) << "the mask is made with the picture";
    }
    // Only this case has two slots with one number, which the comparison below depends on.
    if (c.slotIndices == std::vector<int>{1, 1, 2}) {
      auto pictureOf = [](DirtyItemPiece* piece) {
        return piece->GetObject().GetComponent<engine::Image>()->GetSprite()->name;
      };
      EXPECT_EQ(pictureOf(slots[0]), pictureOf(slots[1])) << "the same picture in both";
      EXPECT_NE(pictureOf(slots[0]), pictureOf(slots[2]));
    }
  }
}

// The wide picture is scaled by the slot's width: 160 / 300 takes its height from 150 to 80. The
// small one, 80 by 60, already fits in 160 by 160 and is not enlarged.
TEST(CleanStageTest, APieceTakesItsPicturesSizeOrIsShrunkIntoItsSlotKeepingItsShape) {
  CleanWorld world;
  world.relic->GetData()._itemPiece = {PiecePicture(300, 150, 0, "wide"), PiecePicture(80, 60, 0, "small")};
  DirtyItemPiece& first = world.Slot(1, {-300, 0}, DirtMaterial(true, true, true));
  DirtyItemPiece& second = world.Slot(2, {300, 0}, DirtMaterial(true, true, true));
  world.Start<BCCleanGamePlayScene>([&](auto& stage) { AuthorTools(world, stage); });
  for (DirtyItemPiece* piece : {&first, &second}) {
    const auto& sprite = piece->GetObject().GetComponent<engine::Image>()->GetSprite();
    const engine::Rect& rect = RectOf(piece->GetObject()).GetRect();
    // The picture is recognised by name, so the test does not depend on which slot it was dealt
    // to.
    if (sprite->name == "small") {
      EXPECT_FLOAT_EQ(rect.width, 80);
      EXPECT_FLOAT_EQ(rect.height, 60);
    } else {
      EXPECT_FLOAT_EQ(rect.width, 160);  // the slot's width
      EXPECT_FLOAT_EQ(rect.height, 80);
    }
  }
}

// Plays the whole script through the stage's own touch goals. Each pass of the loop waits for a
// level to start, checks the tool, then plays until the stage leaves that level and checks what
// the level left behind.
TEST(CleanStageTest, BronzeToolsComeInTurnAndEachTakesItsLayerWithItsSoundAndEffect) {
  CleanWorld world;
  world.RelicPictures(3);
  std::vector<DirtyItemPiece*> slots = world.Slots(3, DirtMaterial(true, true, true));
  auto& stage = world.Start<BCCleanGamePlayScene>([&](auto& s) { AuthorTools(world, s); });

  struct Level {
    ECleanStage running;
    const char* factor;
    ESoundType pieceSound;
    EParticleType effect;
  };
  const Level levels[] = {
      {ECleanStage::Clean_LV1, "_DustFactor", ESoundType::SFX_Clean_Brush, EParticleType::FX_CleanBubble},
      {ECleanStage::Clean_LV2, "_RockFactor", ESoundType::SFX_Clean_01_Awl, EParticleType::FX_DiggClean},
      {ECleanStage::Clean_LV3, "_DirtyFactor", ESoundType::SFX_Clean_01_AirGun, EParticleType::FX_BlowAir},
  };
  for (size_t i = 0; i < std::size(levels); ++i) {
    const Level& level = levels[i];
    SCOPED_TRACE(level.factor);
    // The limit counts passes of the goal loop, 5 * 60 = 300 here, and a whole played goal is one
    // pass. Real stage time can therefore be longer than the seconds given.
    ASSERT_TRUE(world.PlayGoals([&] { return stage.State() == level.running; }, 5));
    ASSERT_EQ(world.hand->tools.size(), i + 1);
    EXPECT_EQ(world.hand->tools.back(), world.toolPictures[i]) << "the hand holds this level's tool";
    EXPECT_EQ(world.tool->Sprite(), world.toolPictures[i]) << "and the finger gets it";
    // Taken before the level is played, so that under the air gun any further awl sound would
    // raise the count above it.
    const int awlBefore = world.sounds->Count(ESoundType::SFX_Clean_01_Awl);
    ASSERT_TRUE(world.PlayGoals([&] { return stage.State() != level.running; }, 60));
    for (DirtyItemPiece* piece : slots) {
      EXPECT_EQ(MaterialOf(*piece).GetFloat(level.factor), 0.0f) << "the layer is off";
      // The expected tints are the ones the slots were authored with, one per level. Image and
      // material are both checked, since each carries its own colour.
      EXPECT_EQ(piece->GetObject().GetComponent<engine::Image>()->GetColor(), kLevelColours[i]);
      EXPECT_EQ(MaterialOf(*piece).GetColor("_Color"), kLevelColours[i]);
      // The first two tools sound and show their effect on the piece itself. The third is counted
      // without a parent, because its sound and effect need not belong to a piece.
      if (i < 2) {
        EXPECT_GT(world.sounds->Count(level.pieceSound, &piece->GetObject()), 0)
            << "the rubbing sound plays on the piece";
        EXPECT_GT(world.effects->Count(level.effect, &piece->GetObject()), 0);
      }
    }
    if (i == 2) {
      EXPECT_GT(world.sounds->Count(level.pieceSound), 0) << "the air gun sounds from the tool";
      EXPECT_GT(world.effects->Count(level.effect), 0);
      EXPECT_EQ(world.sounds->Count(ESoundType::SFX_Clean_01_Awl), awlBefore)
          << "the pieces are silent under the air gun";
    }
  }
  EXPECT_EQ(world.effects->Count(EParticleType::FX_ShineStar), 3) << "stars once per piece, at the end";
  // Three pieces times three levels.
  EXPECT_EQ(world.sounds->Count(ESoundType::SFX_Clean_PieceClean), 9);
  EXPECT_EQ(world.sounds->Count(ESoundType::SFX_Clean_GiveTool), 3);
  EXPECT_EQ(world.sounds->Count(ESoundType::SFX_General_CompleteScene), 1);

  // The stage ends the wait time after the air gun has flown out, not before.
  ASSERT_TRUE(world.PlayGoals([&] { return stage.State() == ECleanStage::AfterClean; }, 5));
  EXPECT_TRUE(world.tool->IsOutOfScreen());
  // Clearing shows up as one more entry in the hand's list, a null picture after the three tools.
  EXPECT_EQ(world.hand->tools.back(), nullptr) << "the hand's tool is cleared";
  // 2.9 seconds are 174 frames and the 0.2 below are 12 more, so the finish must fall between 2.9
  // and 3.1 seconds after the state was seen.
  world.Seconds(2.9f);
  EXPECT_EQ(world.finishes, 0);
  world.Seconds(0.2f);
  EXPECT_EQ(world.finishes, 1);
  // Longer than the wait itself, so a timer that started again would finish a second time within
  // it.
  world.Seconds(4);
  EXPECT_EQ(world.finishes, 1) << "finished once";
  EXPECT_EQ(stage.State(), ECleanStage::Unknown);
}

// The finger goes down while the hand travels and is never lifted, so the test covers both the
// blocked time and the moment the same touch begins to count.
TEST(CleanStageTest, ATouchWhileAToolIsComingNeitherCleansNorSendsTheHandAway) {
  CleanWorld world;
  world.RelicPictures(1);
  DirtyItemPiece& piece = *world.Slots(1, DirtMaterial(true, true, true))[0];
  auto& stage = world.Start<BCCleanGamePlayScene>([&](auto& s) { AuthorTools(world, s); });
  world.Frame();  // the brush is asked for
  ASSERT_EQ(world.hand->moves, (std::vector<std::string>{"in"}));
  ASSERT_TRUE(world.hand->Travelling());
  const int64_t clearBefore = piece.Mask()->ClearPixels();
  world.Press(world.ScreenOf(piece.GetObject()));
  // The hand needs six frames and is sent after its own update, so these four leave it two short
  // of arriving.
  for (int i = 0; i < CleanHand::kTravelFrames - 2; ++i) {
    world.Frame();
    TouchGoal goal;
    EXPECT_FALSE(stage.NextTouchGoal(goal)) << "nothing to touch while the tool is on its way";
  }
  EXPECT_EQ(piece.Mask()->ClearPixels(), clearBefore) << "no cleaning while the tool comes";
  EXPECT_EQ(world.hand->moves, (std::vector<std::string>{"in"})) << "the hand was not sent away";
  EXPECT_EQ(stage.State(), ECleanStage::ReadyToClean);
  // The hand's callback comes on the second of these frames, which leaves one more for the started
  // level.
  world.Frames(3);  // the hand arrives; the level starts; the held finger rubs
  EXPECT_EQ(stage.State(), ECleanStage::Clean_LV1);
  world.Frames(2);
  EXPECT_GT(piece.Mask()->ClearPixels(), clearBefore);
  EXPECT_EQ(world.hand->moves, (std::vector<std::string>{"in", "out"})) << "now it goes";
}

// The material loses its layer before the level is reported as done. A stage that looked only at
// the material would move on while the piece is still bouncing.
TEST(CleanStageTest, ALevelCountsAsDoneOnlyOnceTheBounceIsOver) {
  CleanWorld world;
  world.RelicPictures(1);
  DirtyItemPiece& piece = *world.Slots(1, DirtMaterial(true, true, true))[0];
  auto& stage = world.Start<BCCleanGamePlayScene>([&](auto& s) { AuthorTools(world, s); });
  ASSERT_TRUE(world.PlayGoals([&] { return stage.State() == ECleanStage::Clean_LV1; }, 5));
  // Read before any rubbing, as the resting size to compare with during and after the bounce.
  const glm::vec3 scale = piece.GetTransform().LocalScale();
  // Rub with the goals until the layer goes; stop on that frame.
  bool vanished = false;
  // The goals are played by hand because PlayGoals tests its condition only between goals, after
  // the lift and two more frames, and would miss the exact frame wanted here. Forty rounds keep a
  // layer that never goes from looping for ever.
  for (int round = 0; round < 40 && !vanished; ++round) {
    TouchGoal goal;
    ASSERT_TRUE(stage.NextTouchGoal(goal));
    world.Press(goal.points[0]);
    for (int leg = 0; leg + 1 < goal.pointCount && !vanished; ++leg) {
      for (int f = 1; f <= 18 && !vanished; ++f) {
        // Each leg takes 18 frames, and the last has f / 18 = 1, so the finger lands exactly on
        // the leg's end point.
        world.MoveTo(goal.points[leg] + (goal.points[leg + 1] - goal.points[leg]) * (f / 18.0f));
        world.Frame();
        vanished = MaterialOf(piece).GetFloat("_DustFactor") == 0.0f;
      }
    }
    // When the layer has gone, the finger stays down and no further frame runs, so the checks
    // below see the very frame of the change.
    if (!vanished) {
      world.Lift();
      // The next round presses with the same finger id, so the lift needs frames of its own to be
      // seen as the end of this touch.
      world.Frames(2);
    }
  }
  ASSERT_TRUE(vanished);
  EXPECT_TRUE(piece.IsPlayAnimation());
  EXPECT_FALSE(piece.IsCleanFinished(false, -1)) << "the frame the dust vanished";
  world.Seconds(0.3f);
  EXPECT_FALSE(piece.IsCleanFinished(false, -1));
  EXPECT_GT(piece.GetTransform().LocalScale().x, scale.x) << "bouncing";
  // 18 frames and then 9 make 0.45 seconds, just past the 0.4 of the bounce.
  world.Seconds(0.15f);
  EXPECT_TRUE(piece.IsCleanFinished(false, -1)) << "0.4 s later";
  EXPECT_FLOAT_EQ(piece.GetTransform().LocalScale().x, scale.x) << "back to its size";
}

// The stage asks whether the sound is playing on the piece before it starts another, so the count
// of starts shows when it believed the sound was over.
TEST(CleanStageTest, TheRubbingSoundRepeatsWhileHeldAndStopsWhenTheFingerLifts) {
  CleanWorld world;
  world.RelicPictures(1);
  DirtyItemPiece& piece = *world.Slots(1, DirtMaterial(true, true, true))[0];
  auto& stage = world.Start<BCCleanGamePlayScene>([&](auto& s) { AuthorTools(world, s); });
  ASSERT_TRUE(world.PlayGoals([&] { return stage.State() == ECleanStage::Clean_LV1; }, 5));
  engine::Object* object = &piece.GetObject();
  world.Press(world.ScreenOf(*object) + glm::vec2(-20, 0));
  world.Frames(3);
  EXPECT_EQ(world.sounds->Count(ESoundType::SFX_Clean_Brush, object), 1) << "one copy while one plays";
  EXPECT_TRUE(world.sounds->IsPlaying(ESoundType::SFX_Clean_Brush, object));
  // The sound double counts a copy as playing until it is stopped, so a clip running out has to be
  // imitated by hand.
  world.sounds->Stop(ESoundType::SFX_Clean_Brush, object);  // the clip came to its end
  world.MoveTo(world.ScreenOf(*object) + glm::vec2(20, 0));
  world.Frame();
  EXPECT_EQ(world.sounds->Count(ESoundType::SFX_Clean_Brush, object), 2) << "a new one starts";
  // Copies already marked for destruction are left out, so this counts effects that are still
  // live.
  EXPECT_EQ(world.effects->Running(EParticleType::FX_CleanBubble), 1) << "one effect follows the finger";
  world.Lift();
  // The stage has to be ticked after the lift, as it stops the sound and the effect in its own
  // update.
  world.Frames(2);
  EXPECT_FALSE(world.sounds->IsPlaying(ESoundType::SFX_Clean_Brush, object));
  EXPECT_EQ(world.effects->Running(EParticleType::FX_CleanBubble), 0);
}

TEST(CleanStageTest, AThumbRestingAtTheEdgeLeavesTheBubblesToTheRubbingFinger) {
  CleanWorld world;
  world.RelicPictures(1);
  DirtyItemPiece& piece = *world.Slots(1, DirtMaterial(true, true, true))[0];
  auto& stage = world.Start<BCCleanGamePlayScene>([&](auto& s) { AuthorTools(world, s); });
  ASSERT_TRUE(world.PlayGoals([&] { return stage.State() == ECleanStage::Clean_LV1; }, 5));
  // The thumb uses id 1 and lands first, so it is the older touch; id 0 stays free for the world's
  // own press and move helpers.
  world.ui.fingers.Press(1, {20, 500});  // holding the tablet at the left edge
  world.Frames(2);
  const glm::vec2 onPiece = world.ScreenOf(piece.GetObject());
  world.Press(onPiece + glm::vec2(-20, 0));
  for (int step = 0; step <= 8; ++step) {
    // Nine steps of 5 pixels take the finger from 20 left of the centre to 20 right of it, which
    // is where the effect is expected.
    world.MoveTo(onPiece + glm::vec2(-20.0f + 5 * step, 0));
    world.Frame();
  }
  ASSERT_EQ(world.effects->Running(EParticleType::FX_CleanBubble), 1);
  for (ParticleController* copy : world.effects->ActiveCopies()) {
    if (copy->GetParticleType() != EParticleType::FX_CleanBubble) continue;
    // The effect lives in world space, so its position is turned into screen pixels before it is
    // compared with the finger.
    const glm::vec2 at = engine::RectTransformUtility::WorldToScreenPoint(
        copy->GetTransform(), copy->GetTransform().Position());
    EXPECT_NEAR(at.x, onPiece.x + 20, 2.0f) << "under the rubbing finger";
    EXPECT_NEAR(at.y, onPiece.y, 2.0f);
  }
  world.Lift();
  // The helper above lifts finger 0 only, so the thumb needs a lift of its own.
  world.ui.fingers.Lift(1);
  world.Frames(2);
}

}  // namespace
}  // namespace clean_test
