// The pottery and lacquer clean scripts: the cup and the tweezers' two taps a piece; the water
// gun, the brush, the washer's flight, tap and water, the potion poured over the water and the
// green button.
#include <gtest/gtest.h>

#include "CleanWorld.h"
#include "stages/clean_repair/CPCleanGamePlayScene.h"
#include "stages/clean_repair/WLCleanGamePlayScene.h"

namespace clean_test {
namespace {

// Gives access to the layer factors: 1 while a layer is still on the piece, 0 once it has been
// taken off.
engine::Material& MaterialOf(DirtyItemPiece& piece) {
  return *piece.GetObject().GetComponent<engine::Image>()->GetMaterial();
}

// The pieces have two layers. The cup takes the dust by rubbing, and the tweezers take the rock
// layer with two taps on each piece. A step is complete only when both pieces are done.
TEST(CleanVariantsTest, PotteryIsWashedWithTheCupThenPickedCleanWithTwoTweezersTapsAPiece) {
  CleanWorld world;
  world.RelicPictures(2);
  std::vector<DirtyItemPiece*> pieces = world.Slots(2, DirtMaterial(true, true, false));
  auto& stage = world.Start<CPCleanGamePlayScene>([&](auto& s) {
    testsupport::SetField(s, "_cup", world.toolPictures[0]);
    testsupport::SetField(s, "_tweezers", world.toolPictures[1]);
  });
  const auto* machine = stage.Machine();
  ASSERT_NE(machine, nullptr);
  // The state name alone is not enough: the step count must also show that the cup's step is over.
  ASSERT_TRUE(world.PlayGoals(
      [&] { return machine->GetCurStateName() == "tweezers" && machine->Steps() == 1; }, 60));
  EXPECT_GT(world.sounds->Count(ESoundType::SFX_Clean_02_WaterGun), 0) << "the cup sounds";
  EXPECT_GT(world.effects->Count(EParticleType::FX_BlowAir), 0);
  // The hand records pointers to non-const sprites, so the expected pictures are cast to the same
  // type before the lists are compared.
  EXPECT_EQ(world.hand->tools, (std::vector<std::shared_ptr<engine::Sprite>>{
                                   std::const_pointer_cast<engine::Sprite>(world.toolPictures[0]),
                                   std::const_pointer_cast<engine::Sprite>(world.toolPictures[1])}));
  for (DirtyItemPiece* piece : pieces) {
    EXPECT_EQ(MaterialOf(*piece).GetFloat("_DustFactor"), 0.0f);
    ASSERT_NE(piece->GetButton(), nullptr) << "a tap button for the tweezers";
    // The rubbing touches land on the same pieces the buttons are on. If they counted as clicks,
    // one tap would later be enough.
    EXPECT_EQ(piece->ButtonClicks(), 0) << "the cup's rubbing is no tweezers tap";
  }

  // One tap on each piece makes two taps in all, yet the step must not advance: taps are counted
  // by piece and not added together.
  for (DirtyItemPiece* piece : pieces) world.Tap(piece->GetObject());
  world.Frames(3);
  EXPECT_EQ(machine->Steps(), 1) << "one tap a piece is not enough";
  for (DirtyItemPiece* piece : pieces) {
    EXPECT_EQ(piece->ButtonClicks(), 1);
    EXPECT_EQ(MaterialOf(*piece).GetFloat("_RockFactor"), 1.0f);
  }
  // The first piece now has its two taps, so its layer goes, its button is switched off and its
  // stars appear. The step count stays at 1 because the second piece has had only one.
  world.Tap(pieces[0]->GetObject());
  world.Frames(3);
  EXPECT_EQ(MaterialOf(*pieces[0]).GetFloat("_RockFactor"), 0.0f) << "its second tap finishes it";
  EXPECT_FALSE(pieces[0]->GetButton()->Interactable());
  EXPECT_EQ(world.effects->Count(EParticleType::FX_ShineStar), 1);
  EXPECT_EQ(machine->Steps(), 1);
  world.Tap(pieces[1]->GetObject());
  world.Frames(3);
  EXPECT_EQ(machine->Steps(), 2);
  EXPECT_EQ(world.effects->Count(EParticleType::FX_ShineStar), 2);
  EXPECT_EQ(world.sounds->Count(ESoundType::SFX_General_CompleteScene), 1);

  ASSERT_TRUE(world.PlayGoals([&] { return world.finishes > 0; }, 10));
  world.Seconds(5);
  EXPECT_EQ(world.finishes, 1);
}

// The washing machine, built as the shipped scene has it.
struct Washer {
  // The parts are children of the body, so their positions are relative to it. The fly target sits
  // at (0, -40), the same spot as the water, so a flying piece ends in the tub.
  explicit Washer(CleanWorld& world) {
    body = &world.ui.Element("Washer", {500, -100}, {500, 460}, world.stageObject);
    tap = &world.ui.Element("Tap", {0, 260}, {120, 110}, body);
    // The tap is only for show; touches pass through it.
    tap->AddComponent<engine::Image>().SetRaycastTarget(false);
    red = &world.ui.Element("ButtonRed", {-150, 200}, {160, 160}, body);
    red->AddComponent<engine::Image>();
    green = &world.ui.Element("ButtonGreen", {150, 200}, {160, 160}, body);
    green->AddComponent<engine::Image>();
    water = &world.ui.Element("Water", {0, -40}, {300, 300}, body);
    // The water starts with a red value of 0.4, so the later check for 1.0 can only pass if the
    // potion has tinted it.
    water->AddComponent<engine::Image>().SetColor({0.4f, 0.7f, 1.0f, 0.8f});
    paddlesOn = &world.ui.Element("PaddlesOn", {0, -40}, {150, 150}, body);
    paddlesOff = &world.ui.Element("PaddlesOff", {0, -40}, {150, 150}, body);
    target = &world.ui.Element("InTub", {0, -40}, {60, 60}, body).AddComponent<FlyTarget>();
  }
  // Has to run before the stage begins, which is why the test passes it through the callback given
  // to Start.
  void Author(WLCleanGamePlayScene& stage, CleanWorld& world) const {
    testsupport::SetField(stage, "_cup", world.toolPictures[0]);
    testsupport::SetField(stage, "_brush", world.toolPictures[1]);
    testsupport::SetField(stage, "_potion", world.toolPictures[2]);
    testsupport::SetField(stage, "_tap", engine::Ref<engine::Object>(tap));
    testsupport::SetField(stage, "_buttonRed", engine::Ref<engine::Object>(red));
    testsupport::SetField(stage, "_buttonGreen", engine::Ref<engine::Object>(green));
    testsupport::SetField(stage, "_water", engine::Ref<engine::Object>(water));
    testsupport::SetField(stage, "_paddlesOn", engine::Ref<engine::Object>(paddlesOn));
    testsupport::SetField(stage, "_paddlesOff", engine::Ref<engine::Object>(paddlesOff));
  }
  // Plain pointers to elements that live in the world's UI, so a Washer must not be used after its
  // world is gone. The test declares the world first for that reason.
  engine::Object *body, *tap, *red, *green, *water, *paddlesOn, *paddlesOff;
  FlyTarget* target;
};

// Follows the states in order: the first tool, the brush, the wash that runs by itself, the
// potion, and the green button that ends the stage.
TEST(CleanVariantsTest, LacquerGoesThroughWaterGunBrushWasherAndPotionToTheGreenButton) {
  CleanWorld world;
  world.RelicPictures(2);
  std::vector<DirtyItemPiece*> pieces = world.Slots(2, DirtMaterial(true, true, true));
  // The first piece flies into the tub; the second has no flight and still counts as there.
  Fly& fly = pieces[0]->GetObject().AddComponent<Fly>();
  Washer washer(world);
  testsupport::SetField(fly, "_target", engine::Ref<FlyTarget>(washer.target));
  // A short flight keeps the wash quick. Only the first piece has a Fly, so the wash must also get
  // on with a piece that never flies.
  testsupport::SetField(fly, "_flyDuration", 0.3f);
  auto& stage = world.Start<WLCleanGamePlayScene>([&](auto& s) { washer.Author(s, world); });
  const auto* machine = stage.Machine();
  // The stage itself sets these at the start: the elements were all created visible, so the water,
  // the green button and the running paddles must have been hidden by it.
  EXPECT_FALSE(washer.water->ActiveSelf());
  EXPECT_FALSE(washer.green->ActiveSelf());
  EXPECT_FALSE(washer.paddlesOn->ActiveSelf());
  EXPECT_TRUE(washer.paddlesOff->ActiveSelf());

  ASSERT_TRUE(world.PlayGoals([&] { return machine->GetCurStateName() == "brush"; }, 60));
  EXPECT_GT(world.sounds->Count(ESoundType::SFX_Clean_02_WaterGun), 0);
  EXPECT_GT(world.effects->Count(EParticleType::FX_BlowWater), 0);
  ASSERT_TRUE(world.PlayGoals([&] { return machine->GetCurStateName() == "wash"; }, 60));
  for (DirtyItemPiece* piece : pieces) {
    EXPECT_GT(world.sounds->Count(ESoundType::SFX_Clean_Brush, &piece->GetObject()), 0);
    EXPECT_EQ(MaterialOf(*piece).GetFloat("_DustFactor"), 0.0f);
    EXPECT_EQ(MaterialOf(*piece).GetFloat("_RockFactor"), 0.0f);
    // The dirt layer has to survive the first two tools, because it is left for the potion.
    EXPECT_EQ(MaterialOf(*piece).GetFloat("_DirtyFactor"), 1.0f);
  }

  // The wash: the pieces go into the machine, the tap opens, the water rises, the tap closes.
  world.Frames(2);
  EXPECT_FALSE(world.tool->GetObject().ActiveSelf()) << "no tool while the machine works";
  // Even the piece without a flight is moved under the washer's body.
  for (DirtyItemPiece* piece : pieces) EXPECT_EQ(piece->GetObject().Parent(), washer.body);
  int widest = 0;
  // No touches are needed here, so frames simply pass, 1200 at most. The widest angle is kept
  // along the way because the tap is closed again by the time the state changes.
  for (int frame = 0; frame < 60 * 20 && machine->GetCurStateName() == "wash"; ++frame) {
    world.Frame();
    widest = std::max(widest, stage.TapDegrees());
  }
  ASSERT_EQ(machine->GetCurStateName(), "potion");
  EXPECT_EQ(widest, WLCleanGamePlayScene::kTapOpenDegrees);
  EXPECT_EQ(stage.TapDegrees(), 0);
  EXPECT_FLOAT_EQ(washer.tap->GetTransform().LocalEulerAngles().z, 0.0f) << "closed exactly";
  EXPECT_TRUE(washer.water->ActiveSelf());
  EXPECT_FLOAT_EQ(washer.water->GetTransform().LocalScale().x, 1.0f);
  EXPECT_TRUE(washer.paddlesOn->ActiveSelf());
  // Count covers effects ever started and Running those still going, so 1 and 0 together mean the
  // tap's water ran once and ended.
  EXPECT_EQ(world.effects->Count(EParticleType::FX_TapWater, washer.tap), 1);
  EXPECT_EQ(world.effects->Running(EParticleType::FX_TapWater), 0) << "the tap's water stopped";
  EXPECT_EQ(world.sounds->Stops(ESoundType::SFX_Clean_02_WaterFill, washer.tap), 1);
  EXPECT_TRUE(world.tool->GetObject().ActiveSelf());

  // The potion poured beside the water does nothing; lifting starts the pouring time again.
  ASSERT_TRUE(world.PlayGoals([&] { return machine->Steps() == 1; }, 10));
  world.Press(world.ScreenOf(*washer.body) + glm::vec2(-600, 0));
  // 4.5 s would be more than enough pouring time, so only the wrong place can be holding the step
  // back.
  world.Seconds(4.5f);
  world.Lift();
  world.Frames(2);
  EXPECT_EQ(machine->Steps(), 1);
  world.Press(world.ScreenOf(*washer.water));
  // This touch is over the water but half a second short of the three needed. It would pass if
  // time beside the water, or time from an earlier touch, were carried over.
  world.Seconds(2.5f);
  world.Lift();
  world.Frames(2);
  EXPECT_EQ(machine->Steps(), 1) << "three seconds over the water in one touch";

  // Pressed too early on purpose: a click remembered from now would end the stage as soon as the
  // button is shown.
  world.Tap(*washer.green);
  EXPECT_FALSE(machine->ButtonClicked()) << "the hidden green button takes no press";
  // At least 2, not exactly 2, so the wait does not fail if the machine moves on within the same
  // frame.
  ASSERT_TRUE(world.PlayGoals([&] { return machine->Steps() >= 2; }, 10));
  for (DirtyItemPiece* piece : pieces) {
    EXPECT_EQ(MaterialOf(*piece).GetFloat("_DirtyFactor"), 0.0f) << "the potion took the dirt";
    EXPECT_EQ(piece->GetObject().GetComponent<engine::Image>()->GetColor(), kLevelColours[2]);
  }
  EXPECT_EQ(world.effects->Count(EParticleType::FX_ShineStar), 2);
  // The water has reached full red, up from 0.4, and the red button has given way to the green
  // one.
  EXPECT_FLOAT_EQ(washer.water->GetComponent<engine::Image>()->GetColor().r, 1.0f) << "red at full";
  EXPECT_FALSE(washer.red->ActiveSelf());
  EXPECT_TRUE(washer.green->ActiveSelf());
  EXPECT_GT(world.sounds->Count(ESoundType::SFX_Clean_02_AddPotion), 0);
  EXPECT_GT(world.effects->Count(EParticleType::FX_WateDrop), 0);

  // The goals now lead to the green button, so the press that ends the stage comes from playing
  // them and not from the early tap above.
  ASSERT_TRUE(world.PlayGoals([&] { return world.finishes > 0; }, 20));
  EXPECT_TRUE(machine->ButtonClicked());
  EXPECT_EQ(world.sounds->Count(ESoundType::SFX_Clean_02_PressButtonWasher), 1);
  EXPECT_FALSE(washer.water->ActiveSelf()) << "drained";
  EXPECT_FALSE(washer.paddlesOn->ActiveSelf());
  // A press after the end must neither finish the stage again nor repeat the button's sound.
  world.Tap(*washer.green);
  world.Seconds(5);
  EXPECT_EQ(world.finishes, 1);
  EXPECT_EQ(world.sounds->Count(ESoundType::SFX_Clean_02_PressButtonWasher), 1) << "sounds once";
}

}  // namespace
}  // namespace clean_test
