// The first two stages of a level played through the event system as a child plays them: the
// map, the first level, the barriers and the entrance of the discovery stage, the transition, the
// clods and pieces of the dig stage, and the transition into the clean stage's host. Each
// location's two stages are captured at the start and half done.
#include <gtest/gtest.h>

#include <string>

#include "e2e/RootSceneRun.h"
#include "mascot/TiboScene.h"
#include "modes/CulturalRelicCenter.h"
#include "modes/GameScene.h"
#include "modes/TransitionScene.h"
#include "shell/UIManager.h"
#include "stages/discovery_dig/DigGamePlayScene.h"
#include "stages/discovery_dig/DiscoveryGamePlayScene.h"

namespace {

class DiscoveryDigRunTest : public e2e::RootSceneRun {
 protected:
  TransitionScene& Cover() {
    return *UIManager::Instance()->Controller<TransitionScene>("TransitionScene");
  }
  template <typename Stage>
  Stage* StageOf(const char* host) {
    auto* stageHost = UIManager::Instance()->Controller<GameScene>(host);
    return stageHost ? dynamic_cast<Stage*>(stageHost->Scene()) : nullptr;
  }
  // Waits for the cover to go and the host's stage to take touches.
  template <typename Stage>
  Stage* WaitForPlay(const char* host) {
    for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
    EXPECT_FALSE(Cover().IsBusy());
    EXPECT_TRUE(UIManager::Instance()->IsActive(host));
    Stage* stage = StageOf<Stage>(host);
    EXPECT_NE(stage, nullptr) << host << " holds a stage of its own kind";
    if (!stage) return nullptr;
    for (int frame = 0; frame < 240 && !stage->IsPlayable(); ++frame) Frames(1);
    EXPECT_TRUE(stage->IsPlayable()) << "the mascot showed its tool and play began";
    return stage;
  }
  std::unique_ptr<engine::Texture> Shot(const std::string& name) {
    return RootSceneRun::Shot("discovery-dig-screenshots", name);
  }
  std::string PathOf(const engine::Object& object) {
    std::string path = object.Name();
    for (const engine::Object* up = object.Parent(); up; up = up->Parent())
      path = up->Name() + "/" + path;
    return path;
  }
  // How much two frames differ in a box: the mean difference of the channels, 0 to 255.
  static float Difference(const engine::Texture& a, const engine::Texture& b, e2e::Box box) {
    double sum = 0;
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) {
        engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        count += 3;
      }
    }
    return static_cast<float>(sum / std::max(count, 1));
  }

  // Plays the discovery stage by its goals, capturing it at the start and half done; true when
  // it asked for the transition into the dig stage.
  bool PlayDiscovery(const std::string& location) {
    auto* discovery = WaitForPlay<DiscoveryGamePlayScene>("DiscoveryScene");
    if (!discovery) return false;
    const size_t standing = discovery->Barriers().size();
    EXPECT_GE(standing, 3u);
    EXPECT_TRUE(discovery->IsEntranceCovered());
    auto start = Shot(location + "-discovery-start");
    // The first barrier the child breaks, whole at the start.
    TouchGoal first;
    EXPECT_TRUE(discovery->NextTouchGoal(first));
    const engine::Object* broken = first.expected;
    if (!broken) {
      ADD_FAILURE() << "a barrier to break first";
      return false;
    }
    // Where it stands (it moves among the pits when it breaks).
    const e2e::Box where = CaptureBox(PathOf(*broken));

    EXPECT_TRUE(PlayGoals(*discovery, [&] { return discovery->Barriers().size() < standing; }));
    Frames(30);
    auto half = Shot(location + "-discovery-half");
    EXPECT_FALSE(discovery->IsFinished());
    if (start && half) {
      EXPECT_GT(Difference(*start, *half, where), 20.0f)
          << "the broken barrier left its pit where it stood";
    }
    EXPECT_TRUE(PlayGoals(
        *discovery, [&] { return discovery->IsEntranceFound(); }, 90));
    Frames(30);
    Shot(location + "-discovery-found");
    EXPECT_TRUE(PlayGoals(
        *discovery, [&] { return Cover().IsBusy(); }, 90));
    EXPECT_TRUE(discovery->IsFinished());
    return Cover().IsBusy();
  }

  bool PlayDig(const std::string& location) {
    auto* dig = WaitForPlay<DigGamePlayScene>("DigScene");
    if (!dig) return false;
    EXPECT_EQ(dig->Count(), 5) << "every piece of the relic is dealt";
    auto start = Shot(location + "-dig-start");
    const std::string bar = PathOf(dig->GetObject()) + "/Progress/Fill";
    const float empty = start ? Tone(*start, CaptureBox(bar)).second : 1;
    EXPECT_TRUE(PlayGoals(
        *dig, [&] { return dig->Pieces().size() <= 3; }, 90));
    Frames(20);
    auto half = Shot(location + "-dig-half");
    if (half) {
      EXPECT_GT(Tone(*half, CaptureBox(bar)).second, empty + 0.1f) << "the bar fills";
    }
    EXPECT_TRUE(PlayGoals(
        *dig, [&] { return Cover().IsBusy(); }, 90));
    EXPECT_FLOAT_EQ(dig->Progress(), 1.0f);
    return Cover().IsBusy();
  }

  // From the map, straight into the level of a relic, through the level cover as a level button
  // opens it.
  void OpenLevel(int relicId) {
    auto* center = scene->FindObjectOfType<CulturalRelicCenter>();
    ASSERT_NE(center, nullptr);
    CulturalRelic* relic = center->GetCulturalRelic(relicId);
    ASSERT_NE(relic, nullptr);
    auto* root = scene->FindObjectOfType<Wayfarer::MainGameStateMachine>();
    Cover().SetFinishCallback([root, relic] { root->Flow().OnSelectLevel(relic); });
    ASSERT_TRUE(Cover().Ready(ETransitionSceneMethod::Discovery));
    ASSERT_TRUE(WaitForState("game", 15)) << FlowState();
  }

  void ToMap() {
    Frames(61);
    Tap("Canvas/StartScreen/StartButton");
    ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
    Frames(40);
  }
};

TEST_F(DiscoveryDigRunTest, TheFirstLevelIsDiscoveredAndDugUpIntoTheCleanStage) {
  ToMap();
  Tap("Canvas/LevelScreen/Scroller/RoadMap/Level1");
  ASSERT_TRUE(WaitForState("game", 15)) << FlowState();
  ASSERT_TRUE(PlayDiscovery("field"));
  ASSERT_TRUE(PlayDig("field"));
  for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
  EXPECT_FALSE(Cover().IsBusy());
  EXPECT_TRUE(UIManager::Instance()->IsActive("CleanScene"));
  EXPECT_FALSE(UIManager::Instance()->IsActive("DigScene"));
  EXPECT_EQ(FlowState(), "game");
}

TEST_F(DiscoveryDigRunTest, TheJungleAndSnowfieldStagesPlayThroughToo) {
  for (auto [relicId, location] : {std::pair{1, "jungle"}, std::pair{2, "snowfield"}}) {
    SCOPED_TRACE(location);
    ToMap();
    OpenLevel(relicId);
    ASSERT_TRUE(PlayDiscovery(location));
    ASSERT_TRUE(PlayDig(location));
    for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
    EXPECT_TRUE(UIManager::Instance()->IsActive("CleanScene"));
    TearDownScene();
    LoadScene();
  }
}

TEST_F(DiscoveryDigRunTest, BackDuringTheDigLeavesNothingBehindOnTheTray) {
  ToMap();
  Tap("Canvas/LevelScreen/Scroller/RoadMap/Level1");
  ASSERT_TRUE(WaitForState("game", 15)) << FlowState();
  ASSERT_TRUE(PlayDiscovery("field-back"));
  auto* dig = WaitForPlay<DigGamePlayScene>("DigScene");
  ASSERT_NE(dig, nullptr);
  // Dig one piece loose and leave while it flies.
  ASSERT_TRUE(PlayGoals(*dig, [&] {
    for (const auto& piece : dig->Pieces())
      if (piece && !piece->IsBuried()) return true;
    return false;
  }));
  Frames(3);
  PressBack();
  PressBack();
  ASSERT_TRUE(WaitForState("levelscreen", 15)) << FlowState();
  Frames(120);
  auto* overlay = scene->FindObjectOfType<TiboScene>(true);
  ASSERT_NE(overlay, nullptr);
  engine::Object* tray = overlay->GetDray();
  ASSERT_NE(tray, nullptr);
  EXPECT_EQ(tray->ChildCount(), 0u) << "the flying piece and its target went with the stage";
}

}  // namespace
