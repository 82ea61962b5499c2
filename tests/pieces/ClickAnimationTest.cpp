/*
 * Drives a ClickAnimation with scripted touches, one frame at a time, and checks where the tool's
 * image goes, when it is shown or cleared, and which sounds and effects start and stop. The
 * fixture builds a stage with the tool inside it. A test calls Init, sets the picture, sound or
 * particle it needs, then feeds touches through Frame, Hold or Frames. Results are read from the
 * tool, its image and transform, and from the sounds and effects that the world records. Since
 * that world lives for a whole test, loops that run several cases must clear or allow for what
 * earlier passes left behind.
 */
#include "pieces/ClickAnimation.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "pieces/ToolWorld.h"
#include "support/AuthoredFields.h"

namespace pieces_test {
namespace {

using testsupport::SetField;

// Each call makes a new texture and sprite, so setting the picture twice in one test hands the
// tool two different sprites.
engine::SpritePtr ToolPicture() {
  auto texture = std::make_shared<engine::Texture>(40, 80);
  return engine::Sprite::WholeTexture(texture, "tool");
}

// A stage-sized parent with the tool's image inside it, as the templates place it.
class ClickAnimationTest : public ::testing::Test {
 protected:
  ClickAnimationTest() {
    stage = &world.ui.Element("Stage", {0, 0}, {1920, 1080});
    world.ui.Element("Barrier", {0, 0}, {300, 300}, stage).AddComponent<engine::Image>();
    toolObject = &world.ui.Element("Tool", {0, 0}, {200, 200}, stage);
    image = &toolObject->AddComponent<engine::Image>();
    tool = &toolObject->AddComponent<ClickAnimation>();
  }

  // The world moves on before the tool sees the touches, so the tool's update runs with the new
  // frame's time. Without an argument the frame has no finger on the screen.
  void Frame(const TouchList& touches = {}) {
    world.Frame();
    tool->OnUpdate(touches);
  }
  // A finger held at the point for the given frames after its first frame.
  void Hold(glm::vec2 point, int frames) {
    // The Start frame comes on top of the count, so Hold(point, 3) runs four updates. No Up is
    // sent, so the caller must lift the finger itself if the test needs that.
    Frame(world.Finger(point, TouchStatus::Start));
    for (int i = 0; i < frames; ++i) Frame(world.Finger(point, TouchStatus::Down));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  glm::vec2 ToolAt() const { return glm::vec2(toolObject->GetTransform().LocalPosition()); }
  // The tool's angle on screen, from -180 to 180 degrees.
  float ToolAngle() const {
    float z = toolObject->GetTransform().LocalEulerAngles().z;
    // A z of 330 comes out as -30, which lets the swing test compare signed peaks.
    return z > 180 ? z - 360 : z;
  }

  // The pointers below refer to objects made through this world. The fixture does not own them
  // separately and must not delete them.
  ToolWorld world;
  engine::Object* stage = nullptr;
  engine::Object* toolObject = nullptr;
  engine::Image* image = nullptr;
  ClickAnimation* tool = nullptr;
};

TEST_F(ClickAnimationTest, InitHidesTheToolDrawsItOnTopAndLetsTapsThrough) {
  tool->Init(false, ECurrentStage::Discovery, false);
  // The last sibling is drawn last and so lies on top of the others.
  EXPECT_EQ(toolObject->GetSiblingIndex(), static_cast<int>(stage->ChildCount()) - 1);
  EXPECT_EQ(image->GetColor().a, 0.0f);
  EXPECT_FALSE(image->RaycastTarget());
  EXPECT_EQ(tool->Stage(), ClickAnimation::ShowStage::NotClicked);
}

TEST_F(ClickAnimationTest, ATapShorterThanAFrameShowsNoToolAndAHeldFingerBringsItThere) {
  tool->Init(false, ECurrentStage::Discovery, false);
  tool->SetTexture(ToolPicture(), false);
  Frame(world.Finger({300, 100}, TouchStatus::Start));
  // The finger goes from Start straight to Up with no Down frame between. The ten empty frames
  // that follow would catch a tool that appears late.
  Frame(world.Finger({300, 100}, TouchStatus::Up));
  Frames(10);
  EXPECT_FALSE(tool->IsShown());

  Frame(world.Finger({-400, 200}, TouchStatus::Start));
  EXPECT_FALSE(tool->IsShown()) << "the first frame of a touch shows nothing yet";
  Frame(world.Finger({-400, 200}, TouchStatus::Down));
  EXPECT_TRUE(tool->IsShown());
  EXPECT_NEAR(ToolAt().x, -400, 0.5f);
  EXPECT_NEAR(ToolAt().y, 200, 0.5f);
  EXPECT_EQ(image->GetSprite(), tool->Sprite());
}

TEST_F(ClickAnimationTest, TheToolFollowsTheRubbingFingerNotAThumbRestingAtTheEdge) {
  tool->Init(true, ECurrentStage::Clean, false);
  tool->SetTexture(ToolPicture(), false);
  // The bubble controller is created and its fields are filled in before the effects are
  // initialised, so Init meets a finished child.
  tool->SetParticle(EParticleType::FX_CleanBubble);
  auto& bubbles = world.effects->GetObject().CreateChild("FX_CleanBubble").AddComponent<ParticleController>();
  SetField(bubbles, "_particleType", EParticleType::FX_CleanBubble);
  SetField(bubbles, "_isDragable", true);
  world.effects->Init();
  // The thumb landed on the left edge a while ago and stays; a finger rubs in the middle.
  auto thumb = world.Finger({-945, -200}, TouchStatus::Down, 0).front();
  // The finger moves 40 units a step, through x = -100, -60, -20, 20 and 60. The thumb comes first
  // in the list, so a tool that simply took the first touch would end up at -945.
  for (int step = 0; step < 5; ++step) {
    auto finger = world.Finger({-100, 0}, step == 0 ? TouchStatus::Start : TouchStatus::Down, 1);
    finger.front()->_position += glm::vec3(40.0f * step, 0, 0);
    Frame({thumb, finger.front()});
  }
  ASSERT_TRUE(tool->IsShown());
  EXPECT_NEAR(ToolAt().x, -100 + 40 * 4, 0.5f);
  EXPECT_NEAR(ToolAt().y, 0, 0.5f);
  // Calling back() on an empty container is undefined, so the test must stop here if no position
  // was recorded.
  ASSERT_FALSE(world.effects->positions.empty());
  // The effect's position is compared in world space, so the stage point (60, 0) is transformed
  // first.
  EXPECT_NEAR(world.effects->positions.back().x, stage->GetTransform().TransformPoint({60, 0, 0}).x, 0.5f)
      << "the bubbles are under the rubbing finger too";
}

TEST_F(ClickAnimationTest, WithoutAPictureAHeldFingerDrawsNothing) {
  tool->Init(false, ECurrentStage::Dig, false);
  Hold({0, 0}, 5);
  EXPECT_EQ(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetColor().a, 0.0f) << "an image without a picture would be a white square";
}

TEST_F(ClickAnimationTest, TheSwingPlaysOutOnceTheFingerIsLiftedAndThePictureStays) {
  struct Case {
    ECurrentStage stage;
    glm::vec2 pivot;
    float degrees;
  };
  for (Case c : {Case{ECurrentStage::Discovery, {0.2f, 0.2f}, 120.0f},
                 Case{ECurrentStage::Dig, {0.38f, 0.4f}, -30.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.stage));
    // Both cases use the same tool object, so its angle is put back to zero before the second
    // swing is measured.
    toolObject->GetTransform().SetLocalEulerAngles({0, 0, 0});
    tool->Init(false, c.stage, false);
    tool->SetTexture(ToolPicture(), false);
    Hold({100, 0}, 1);
    EXPECT_EQ(RectOf(*toolObject).Pivot(), c.pivot);
    Frame(world.Finger({100, 0}, TouchStatus::Up));
    // Keeps the signed angle furthest from zero over 24 frames, so a swing to -30 gives -30 and
    // not 30.
    float peak = 0;
    for (int i = 0; i < 24; ++i) {
      Frame();
      if (std::abs(ToolAngle()) > std::abs(peak)) peak = ToolAngle();
    }
    // Angles are sampled once a frame and can miss the exact top of the swing, hence the wide
    // margin: 120 accepts 114 to 126.
    EXPECT_NEAR(peak, c.degrees, 6.0f);
    EXPECT_NEAR(ToolAngle(), 0.0f, 0.5f) << "two loops forth and back end where they began";
    EXPECT_TRUE(tool->IsShown()) << "the picture stays where it was last used";
  }
}

TEST_F(ClickAnimationTest, SoundAndEffectStopAfterTheLingerOrAtOnceWhenDisappearingImmediately) {
  for (bool immediately : {false, true}) {
    SCOPED_TRACE(immediately);
    // The recorder is shared by both passes, so stops from the first would otherwise be counted in
    // the second.
    world.sounds->stopped.clear();
    tool->Init(immediately, ECurrentStage::Clean, true);
    tool->SetTexture(ToolPicture(), false);
    tool->SetSound(ESoundType::SFX_Clean_Brush);
    Hold({0, 0}, 3);
    EXPECT_GE(world.sounds->Count(ESoundType::SFX_Clean_Brush), 3);
    Frame(world.Finger({0, 0}, TouchStatus::Up));
    // The lingering stop must fall in the sixth or seventh frame after the lift frame. In the
    // immediate case no further frame runs, so the lift frame itself must bring the stop.
    if (!immediately) {
      // 0.1 s of lingering is six frames, and strictly more is needed.
      Frames(5);
      EXPECT_EQ(world.sounds->Stops(ESoundType::SFX_Clean_Brush), 0);
      Frames(2);
    }
    EXPECT_EQ(world.sounds->Stops(ESoundType::SFX_Clean_Brush), 1);
    EXPECT_EQ(tool->Stage(), ClickAnimation::ShowStage::NotClicked);
  }
}

TEST_F(ClickAnimationTest, ClearingTheSoundStopsItButReplacingItLeavesTheOldOnePlaying) {
  tool->Init(false, ECurrentStage::Clean, false);
  tool->SetSound(ESoundType::SFX_Clean_Brush);
  tool->SetSound(ESoundType::SFX_Clean_01_Awl);
  EXPECT_EQ(world.sounds->stopped.size(), 0u);
  // Unknown stands for no sound, and setting it stops the current one. The particle below follows
  // the same rule.
  tool->SetSound(ESoundType::Unknown);
  EXPECT_EQ(world.sounds->Stops(ESoundType::SFX_Clean_01_Awl), 1);
  tool->SetParticle(EParticleType::FX_CleanBubble);
  tool->SetParticle(EParticleType::Unknown);
  EXPECT_EQ(world.effects->Stops(EParticleType::FX_CleanBubble), 1);
}

TEST_F(ClickAnimationTest, AFlownAwayToolStaysGoneUnderTouchesUntilTheNextPicture) {
  tool->Init(true, ECurrentStage::Clean, true);
  tool->SetTexture(ToolPicture(), false);
  Hold({800, 0}, 2);
  Frame(world.Finger({800, 0}, TouchStatus::Up));
  tool->Flyaway();
  int frames = 0;
  // The limit of 100 frames keeps a tool that never leaves the screen from hanging the test; the
  // assertion after the loop then fails.
  while (!tool->IsOutOfScreen() && frames < 100) {
    float before = ToolAt().x;
    // Touches are ignored during the flight: the tool keeps going right by 50 a frame.
    Frame(world.Finger({-500, 0}, frames == 0 ? TouchStatus::Start : TouchStatus::Down));
    // The step of 50 is checked just while the tool is still on screen, so the position in the
    // frame where it leaves is not pinned down.
    if (!tool->IsOutOfScreen()) {
      EXPECT_FLOAT_EQ(ToolAt().x, before + 50);
    }
    ++frames;
  }
  ASSERT_TRUE(tool->IsOutOfScreen());
  EXPECT_TRUE(tool->NeedReset());
  EXPECT_GE(world.sounds->Count(ESoundType::SFX_Clean_ToolChange), 1);
  EXPECT_EQ(world.sounds->Stops(ESoundType::SFX_Clean_ToolChange), 1);

  // The child keeps touching: the spent tool is cleared and not brought back on screen.
  glm::vec2 gone = ToolAt();
  for (int i = 0; i < 30; ++i) Frame(world.Finger({-500, 0}, TouchStatus::Down));
  EXPECT_TRUE(tool->IsOutOfScreen());
  EXPECT_FALSE(tool->IsShown());
  EXPECT_EQ(ToolAt(), gone);

  tool->SetTexture(ToolPicture(), false);
  EXPECT_FALSE(tool->IsOutOfScreen());
  // This touch is in its Down state with no new Start, so a finger already resting on the screen
  // is enough to bring in the new picture.
  Frame(world.Finger({-500, 0}, TouchStatus::Down));
  EXPECT_TRUE(tool->IsShown());
  EXPECT_NEAR(ToolAt().x, -500, 0.5f);
}

TEST_F(ClickAnimationTest, ASpentToolIsClearedByTheNextTouch) {
  tool->Init(true, ECurrentStage::Repair, false);
  // Passing true as the second argument is what sets this picture apart from those in the other
  // tests: the four touched frames that follow must leave the tool hidden.
  tool->SetTexture(ToolPicture(), true);
  Hold({0, 0}, 3);
  EXPECT_FALSE(tool->IsShown());
  EXPECT_TRUE(tool->NeedReset()) << "only a new picture ends the wait";
}

TEST_F(ClickAnimationTest, ThePotionTiltsPoursAndTintsTheWaterWhichNeverGoesBack) {
  engine::Image& water = world.ui.AddImage("Water", {0, -300}, {400, 200}, stage);
  auto material = std::make_shared<engine::Material>();
  material->SetColor("_Color", {1, 1, 1, 0.6f});
  water.SetMaterial(material);
  SetField(*tool, "_water", engine::Ref<engine::Image>(&water));
  // The target's alpha of 0 differs from the water's 0.6 on purpose, so the alpha check below can
  // tell which one was used.
  SetField(*tool, "_targetColor", engine::Color{0.2f, 0.4f, 0.8f, 0.0f});
  tool->Init(true, ECurrentStage::Clean, false);
  tool->SetTexture(ToolPicture(), false);
  tool->SetParticlePosition(EParticlePosition::Potion);
  tool->SetShouldUpdatePotionTimer([] { return true; });
  EXPECT_EQ(RectOf(*toolObject).Pivot(), glm::vec2(0.5f, 0.92f));

  // Held for 2 s: 0.5 s of tilting, then pouring.
  Hold({0, 0}, 120);
  // About 2 s of holding less 0.5 s of tilting leaves 1.5 s of the 3 s pour, so progress should be
  // near 0.5. The bounds leave room for frame rounding.
  float poured = tool->ColorProgress();
  EXPECT_GT(poured, 0.3f);
  EXPECT_LT(poured, 0.7f);
  engine::Color tint = water.GetMaterial()->GetColor("_Color");
  EXPECT_NEAR(tint.a, 0.6f, 1e-4f) << "the target takes the water's own alpha";
  EXPECT_LT(tint.r, 1.0f);
  // The water must get a material of its own. Tinting the shared one would recolour whatever else
  // uses it, so the original's red has to stay at 1.
  EXPECT_NE(water.GetMaterial(), material) << "the tint shows on this water alone";
  EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 1.0f);

  // Lifted: the pouring time and the tilt start again, the tint stays.
  Frame(world.Finger({0, 0}, TouchStatus::Up));
  Frames(3);
  EXPECT_FLOAT_EQ(tool->ColorProgress(), poured);
  // These 21 frames last about 0.35 s, less than the 0.5 s tilt, so progress may not move.
  Hold({0, 0}, 20);
  EXPECT_FLOAT_EQ(tool->ColorProgress(), poured) << "tilting again pours nothing yet";
  Hold({0, 0}, 240);  // 0.5 s of tilting and more than the 3 s of pouring
  EXPECT_FLOAT_EQ(tool->ColorProgress(), 1.0f);

  // Switching to another kind of tool ends the potion but must not reset the progress already
  // made.
  tool->SetParticlePosition(EParticlePosition::Brush);
  EXPECT_FALSE(tool->IsPotion());
  EXPECT_FLOAT_EQ(tool->ColorProgress(), 1.0f);
}

TEST_F(ClickAnimationTest, AnObjectGivenToHideIsHiddenWhileTheToolIsShownAndComesBack) {
  engine::Object& held = world.ui.Element("HandTool", {500, 0}, {100, 100}, stage);
  tool->Init(true, ECurrentStage::Clean, false);
  tool->SetTexture(ToolPicture(), false);
  tool->SetObjectNeedDisappear(nullptr);  // ignored
  tool->SetObjectNeedDisappear(&held);
  // The null passed earlier must not have replaced or blocked the real object, which is hidden
  // once the tool shows.
  Hold({0, 0}, 2);
  EXPECT_FALSE(held.ActiveSelf());
  Frame(world.Finger({0, 0}, TouchStatus::Up));
  Frames(2);
  EXPECT_TRUE(held.ActiveSelf());
}

TEST_F(ClickAnimationTest, ToolKindsPutTheirPointUnderTheFinger) {
  struct Case {
    EParticlePosition position;
    glm::vec2 pivot;
  };
  tool->Init(true, ECurrentStage::Clean, false);
  // One tool goes through the kinds in turn, so each pivot has to replace the one before. The last
  // case, given by number, expects the centre.
  for (Case c :
       {Case{EParticlePosition::AirGun, {0.04f, 0.54f}}, Case{EParticlePosition::Cup, {0.47f, 0.69f}},
        Case{EParticlePosition::Brush, {0.16f, 0.81f}},
        Case{EParticlePosition::BrushLittle, {0.23f, 0.73f}},
        Case{EParticlePosition::Tweezers, {0.22f, 0.16f}},
        Case{EParticlePosition::WaterGun, {0.04f, 0.54f}},
        Case{static_cast<EParticlePosition>(9), {0.5f, 0.5f}}}) {
    tool->SetParticlePosition(c.position);
    EXPECT_EQ(RectOf(*toolObject).Pivot(), c.pivot) << static_cast<int>(c.position);
  }
}

}  // namespace
}  // namespace pieces_test
