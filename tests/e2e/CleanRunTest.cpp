// The clean stage in the whole game: the first relic played from the dig stage's end through the
// bronze clean (every piece rubbed through the dust, the rock crust and the dirt, each with its
// tool) into the repair stage's host, with pictures of a piece before, half way through and after
// each layer; and the tweezers template (the pottery's cleaning) played in its demo scene until it
// starts again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "e2e/RootSceneRun.h"
#include "engine/core/RectTransform.h"
#include "modes/GameScene.h"
#include "modes/TransitionScene.h"
#include "framework/MonoSingleton.h"
#include "pieces/MaskPicture.h"
#include "services/ParticleController.h"
#include "services/ParticleManager.h"
#include "shell/UIManager.h"
#include "support/AuthoredFields.h"
#include "stages/clean_repair/BCCleanGamePlayScene.h"
#include "stages/clean_repair/CPCleanGamePlayScene.h"
#include "stages/clean_repair/CleanStageDemo.h"
#include "stages/clean_repair/WLCleanGamePlayScene.h"

namespace {

constexpr const char* kShots = "clean-run";

TransitionScene& Cover() {
  return *UIManager::Instance()->Controller<TransitionScene>("TransitionScene");
}

// The mean difference (0..255 a channel) between two pictures of the screen inside a box.
float Difference(const engine::Texture& a, const engine::Texture& b, e2e::Box box) {
  double sum = 0;
  int count = 0;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      ++count;
    }
  }
  return static_cast<float>(sum / (3.0 * std::max(count, 1)));
}

// The share of the piece's own pixels that the mask has cleared on this level.
float Rubbed(const MaskPicture& mask, int64_t clearAtStart) {
  const engine::Texture* pixels = mask.MaskTexture();
  int64_t total = static_cast<int64_t>(pixels->Width()) * pixels->Height();
  return static_cast<float>(mask.ClearPixels() - clearAtStart) /
         static_cast<float>(std::max<int64_t>(total - clearAtStart, 1));
}

class CleanRunTest : public e2e::RootSceneRun {
 protected:
  // Waits for the host's stage to be playable after the cover.
  GamePlayScene* WaitForStage(const char* host) {
    for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
    auto* stageHost = UIManager::Instance()->Controller<GameScene>(host);
    if (!stageHost || !UIManager::Instance()->IsActive(host)) return nullptr;
    for (int frame = 0; frame < 180 && !stageHost->Scene()->IsPlayable(); ++frame) Frames(1);
    return stageHost->Scene();
  }
  void PlayStage(const char* host) {
    SCOPED_TRACE(host);
    GamePlayScene* stage = WaitForStage(host);
    ASSERT_NE(stage, nullptr);
    auto* goals = dynamic_cast<const ITouchGoals*>(stage);
    ASSERT_NE(goals, nullptr);
    EXPECT_TRUE(PlayGoals(*goals, [] { return Cover().IsBusy(); }, 90));
  }
};

TEST_F(CleanRunTest, TheFirstRelicIsRubbedCleanLayerByLayerFromTheDigStageIntoTheRepairStage) {
  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(40);
  Tap("Canvas/LevelScreen/Scroller/RoadMap/Level1");
  ASSERT_TRUE(WaitForState("game", 15)) << FlowState();
  PlayStage("DiscoveryScene");
  PlayStage("DigScene");
  if (HasFatalFailure()) return;

  auto* stage = dynamic_cast<BCCleanGamePlayScene*>(WaitForStage("CleanScene"));
  ASSERT_NE(stage, nullptr) << "the first relic is a bronze: its clean is the brush, awl and air gun";
  ASSERT_TRUE(stage->IsPlayable());
  ASSERT_EQ(stage->Pieces().size(), 5u) << "five pieces dealt";
  DirtyItemPiece& watched = *stage->Pieces().front();
  MaskPicture& mask = *watched.Mask();
  const std::string path = "Canvas/Stages/CleanScene/" + stage->GetObject().Name() + "/" +
                           watched.GetObject().Name();
  Shot(kShots, "stage");

  struct Layer {
    ECleanStage level;
    const char* name;
    const char* factor;
  };
  const Layer layers[] = {{ECleanStage::Clean_LV1, "dust", "_DustFactor"},
                          {ECleanStage::Clean_LV2, "rock", "_RockFactor"},
                          {ECleanStage::Clean_LV3, "dirt", "_DirtyFactor"}};
  std::vector<std::unique_ptr<engine::Texture>> before, half, after;
  for (const Layer& layer : layers) {
    SCOPED_TRACE(layer.name);
    ASSERT_TRUE(PlayGoals(*stage, [&] { return stage->State() == layer.level; }, 10));
    Frames(2);
    before.push_back(Shot(kShots, std::string(layer.name) + "-1-before"));
    const int64_t clearAtStart = mask.ClearPixels();
    engine::Material& material = *watched.GetObject().GetComponent<engine::Image>()->GetMaterial();
    bool halfShot = false;
    for (int round = 0; round < 200 && material.GetFloat(layer.factor) > 0.0f; ++round) {
      TouchGoal goal;
      if (!stage->NextTouchGoal(goal)) {
        Frames(1);
        continue;
      }
      ASSERT_EQ(goal.expected, &watched.GetObject()) << "the watched piece is rubbed first";
      // The first stroke is cut short: one sweep across the top, for the half-way picture.
      if (!halfShot && goal.kind == TouchGoal::Kind::Stroke) goal.pointCount = std::min(goal.pointCount, 3);
      Play(goal);
      if (!halfShot) {
        const float rubbed = Rubbed(mask, clearAtStart);
        EXPECT_GT(rubbed, 0.15f);
        EXPECT_LT(rubbed, 0.9f);
        EXPECT_GT(material.GetFloat(layer.factor), 0.0f);
        half.push_back(Shot(kShots, std::string(layer.name) + "-2-half"));
        halfShot = true;
      }
    }
    ASSERT_EQ(material.GetFloat(layer.factor), 0.0f) << "the layer came off";
    ASSERT_TRUE(halfShot);
    Frames(30);  // the bounce
    // The mascot's hand, which brought the tool, rests wholly off the screen's right edge.
    const std::string hand = "Canvas/Stages/TiboScene/Hand";
    for (int frame = 0; frame < 240 && ScreenRect(hand).first.x < 1920; ++frame) Frames(1);
    EXPECT_GE(ScreenRect(hand).first.x, 1920.0f) << "no part of the hand peeks in";
    after.push_back(Shot(kShots, std::string(layer.name) + "-3-after"));
    ASSERT_TRUE(PlayGoals(*stage, [&] { return stage->State() != layer.level; }, 90))
        << "every piece rubbed clean of the " << layer.name;
  }
  ASSERT_EQ(after.size(), 3u);
  // Each layer comes off visibly, and half way through it the piece is neither as it was nor
  // as it ends: part of it shows the layer below.
  const e2e::Box box = CaptureBox(path);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(layers[i].name);
    ASSERT_TRUE(before[i] && half[i] && after[i]);
    const float whole = Difference(*before[i], *after[i], box);
    const float rubbedSoFar = Difference(*before[i], *half[i], box);
    const float left = Difference(*half[i], *after[i], box);
    EXPECT_GT(whole, 8.0f) << "a child sees the layer change";
    EXPECT_GT(rubbedSoFar, 2.0f);
    EXPECT_GT(left, 2.0f);
    EXPECT_LT(rubbedSoFar, whole);
    EXPECT_LT(left, whole);
  }

  ASSERT_TRUE(PlayGoals(*stage, [] { return Cover().IsBusy(); }, 30)) << "the stage finished";
  for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
  EXPECT_TRUE(UIManager::Instance()->IsActive("RepairScene")) << "on to the repair stage";
  EXPECT_FALSE(UIManager::Instance()->IsActive("CleanScene"));
  Shot(kShots, "repair-host");
}

class CleanTweezersDemoTest : public e2e::RootSceneRun {
 protected:
  CleanTweezersDemoTest() { sceneFile = "scenes/clean-tweezers-demo.scene.json"; }
};

TEST_F(CleanTweezersDemoTest, TheTweezersTemplateIsPlayedToItsEndAndStartsAgain) {
  auto* demo = scene->FindObjectOfType<CleanStageDemo>();
  ASSERT_NE(demo, nullptr);
  Frames(2);
  EXPECT_EQ(demo->Rounds(), 1);
  for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
  auto* host = UIManager::Instance()->Controller<GameScene>("CleanScene");
  ASSERT_NE(host, nullptr);
  auto* stage = dynamic_cast<CPCleanGamePlayScene*>(host->Scene());
  ASSERT_NE(stage, nullptr);
  for (int frame = 0; frame < 180 && !stage->IsPlayable(); ++frame) Frames(1);
  ASSERT_TRUE(stage->IsPlayable());
  Frames(40);
  Shot(kShots, "tweezers-demo-start");
  ASSERT_TRUE(PlayGoals(*stage, [&] { return stage->Machine()->GetCurStateName() == "tweezers"; }, 90));
  Frames(60);
  Shot(kShots, "tweezers-demo-tweezers");
  ASSERT_TRUE(PlayGoals(*stage, [] { return Cover().IsBusy(); }, 60)) << "the tweezers finished it";
  for (int frame = 0; frame < 1200 && demo->Rounds() < 2; ++frame) Frames(1);
  EXPECT_EQ(demo->Rounds(), 2) << "the demo starts again";
}

}  // namespace

namespace {

// The shipped washer template, hosted as the game mode hosts it, for the third relic (a lacquer
// cup, cleaned by the sink).
TEST_F(CleanTweezersDemoTest, TheWasherTemplateIsPlayedThroughWaterGunBrushWasherAndPotion) {
  Frames(2);
  auto* host = UIManager::Instance()->Controller<GameScene>("CleanScene");
  ASSERT_NE(host, nullptr);
  auto* demo = scene->FindObjectOfType<CleanStageDemo>();
  ASSERT_NE(demo, nullptr);
  // Templates are kept inactive, so they are looked up under their root.
  engine::Object* catalogue = scene->Find("Catalogue");
  ASSERT_NE(catalogue, nullptr);
  engine::Object* relicObject = catalogue->Find("Relics/Relic03");
  engine::Object* sink = catalogue->Find("Templates/CleanSink");
  ASSERT_TRUE(relicObject && sink);
  // The demo takes the washer template and the lacquer cup; the back key starts it afresh.
  testsupport::SetField(*demo, "_template", engine::Ref<GamePlayScene>(sink->GetComponent<GamePlayScene>()));
  testsupport::SetField(*demo, "_relic", engine::Ref<CulturalRelic>(relicObject->GetComponent<CulturalRelic>()));
  for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
  PressBack();
  EXPECT_EQ(demo->Rounds(), 2);
  for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
  auto* stage = dynamic_cast<WLCleanGamePlayScene*>(host->Scene());
  ASSERT_NE(stage, nullptr);
  for (int frame = 0; frame < 180 && !stage->IsPlayable(); ++frame) Frames(1);
  ASSERT_TRUE(stage->IsPlayable());
  const auto* machine = stage->Machine();
  for (const char* state : {"brush", "wash", "potion"}) {
    SCOPED_TRACE(state);
    ASSERT_TRUE(PlayGoals(*stage, [&] { return machine->GetCurStateName() == state; }, 120));
    Frames(30);
    Shot(kShots, std::string("washer-") + state);
  }
  ASSERT_TRUE(PlayGoals(*stage, [&] { return machine->Steps() >= 3; }, 30));
  Shot(kShots, "washer-green-button");
  // Every piece lies whole inside the porthole (the body picture's circle of radius 210 in its
  // 800 units), not on its rim or outside it.
  engine::Object* body = stage->GetObject().Find("Washer/Body");
  engine::Object* tub = stage->GetObject().Find("Washer/PaddlesOff");
  ASSERT_TRUE(body && tub);
  const float porthole = 210.0f / 800.0f * engine::RectTransform::Of(body->GetTransform())->GetRect().width;
  for (const auto& piece : stage->Pieces()) {
    const engine::RectTransform* rect = engine::RectTransform::Of(piece->GetTransform());
    const float halfSize = 0.5f * rect->GetRect().width * piece->GetTransform().LocalScale().x;
    const float off = glm::distance(glm::vec2(piece->GetTransform().Position()),
                                    glm::vec2(tub->GetTransform().Position()));
    EXPECT_LE(off + halfSize, porthole + 2.0f) << piece->GetObject().Name();
  }
  for (const auto& piece : stage->Pieces()) {
    EXPECT_EQ(piece->GetObject().GetComponent<engine::Image>()->GetMaterial()->GetFloat("_DirtyFactor"), 0.0f);
    EXPECT_NEAR(piece->GetTransform().LocalScale().x, WLCleanGamePlayScene::kPieceInWasherScale, 0.01f)
        << "the potion's bounce leaves the pieces the size they have in the tub";
  }
  ASSERT_TRUE(PlayGoals(*stage, [] { return Cover().IsBusy(); }, 30)) << "the green button ends it";
}

}  // namespace

namespace {

// The tools' effects follow the finger while it rubs: the manager moves the running copy, which
// only works for an effect that loops and is made to follow.
TEST_F(CleanRunTest, TheCleaningToolsEffectsLoopAndFollowTheFinger) {
  Frames(2);
  auto* particles = Tessel::MonoSingleton<ParticleManager>::Instance();
  ASSERT_NE(particles, nullptr);
  for (EParticleType type : {EParticleType::FX_CleanBubble, EParticleType::FX_DiggClean,
                             EParticleType::FX_BlowAir, EParticleType::FX_BlowWater,
                             EParticleType::FX_WateDrop}) {
    ParticleController* effect = particles->Template(type);
    ASSERT_NE(effect, nullptr) << static_cast<int>(type);
    EXPECT_TRUE(effect->Loop()) << effect->GetObject().Name();
    EXPECT_TRUE(effect->IsDragable()) << effect->GetObject().Name();
  }
}

}  // namespace
