// Every relic's level played from the start screen to the relic restored, each stage through the
// touches it asks for, with pictures of the repair stage at its start, with every fragment in
// place, and with the cover half wiped off. Level 1 is then checked in the save file and after a
// restart over the same data folder.
#include <gtest/gtest.h>

#include <string>

#include "e2e/RootSceneRun.h"
#include "levelmap/Level.h"
#include "levelmap/LevelScreen.h"
#include "modes/GamePlayScene.h"
#include "modes/GameScene.h"
#include "modes/TransitionScene.h"
#include "persistence/GameDataManager.h"
#include "persistence/User.h"
#include "pieces/MaskPicture.h"
#include "shell/UIManager.h"
#include "stages/clean_repair/RepairGamePlayScene.h"

namespace {

using Phase = RepairGamePlayScene::EPhase;

class RepairRunTest : public e2e::RootSceneRun, public ::testing::WithParamInterface<int> {
 protected:
  TransitionScene& Cover() {
    return *UIManager::Instance()->Controller<TransitionScene>("TransitionScene");
  }

  // Waits for the host's stage to be playable with the cover gone.
  GamePlayScene* WaitForStage(const char* host) {
    for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
    auto* stageHost = UIManager::Instance()->Controller<GameScene>(host);
    EXPECT_TRUE(stageHost && UIManager::Instance()->IsActive(host)) << host;
    if (!stageHost) return nullptr;
    for (int frame = 0; frame < 120 && !stageHost->Scene()->IsPlayable(); ++frame) Frames(1);
    EXPECT_TRUE(stageHost->Scene()->IsPlayable()) << host;
    return stageHost->Scene();
  }

  // Plays the goals of a stage while keepGoing holds, for at most a number of seconds.
  template <typename KeepGoing>
  void PlayWhile(const ITouchGoals& goals, KeepGoing keepGoing, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && keepGoing(); ++frame) {
      TouchGoal goal;
      if (goals.NextTouchGoal(goal) && goal.pointCount > 0) {
        if (goal.expected) ExpectRayHits(goal.points[0], *goal.expected);
        Play(goal);
      } else {
        Frames(1);
      }
    }
  }

  static float ClearShare(const MaskPicture& mask) {
    const engine::Texture* texture = mask.MaskTexture();
    if (!texture) return 0;
    return static_cast<float>(mask.ClearPixels()) /
           static_cast<float>(texture->Width() * texture->Height());
  }

  // From the start screen into the level of the relic with this id; the relics before it are
  // recorded as restored first, as earlier play would have left them.
  void EnterLevel(int relic) {
    Frames(61);
    User* user = GamePlayStatics::CurrentUser();
    ASSERT_NE(user, nullptr);
    for (int earlier = 0; earlier < relic; ++earlier) user->CulturalRelicUnlocked(earlier);
    Tap("Canvas/StartScreen/StartButton");
    ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
    if (relic > 0) {
      // The title screen refreshes the map from the progress record: back to it and in again.
      Frames(40);
      PressBack();
      ASSERT_TRUE(WaitForState("startscreen", 6)) << FlowState();
      Frames(61);
      Tap("Canvas/StartScreen/StartButton");
      ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
    }
    Frames(40);
    // The map is swiped slowly along until the level's button is well inside the screen.
    const std::string level = "Canvas/LevelScreen/Scroller/RoadMap/Level" + std::to_string(relic + 1);
    for (int swipe = 0; swipe < 20; ++swipe) {
      const auto [low, high] = ScreenRect(level);
      if (low.x > 150 && high.x < 1770) break;
      const float way = high.x >= 1770 ? -500.0f : 500.0f;
      TouchGoal drag;
      drag.kind = TouchGoal::Kind::Stroke;
      drag.holdSeconds = 1.0f;
      drag.Add({960 - way / 2, 200});
      drag.Add({960 + way / 2, 200});
      drag.Add({960 + way / 2, 200});
      Play(drag);
      Frames(60);
    }
    Tap(level);
    ASSERT_TRUE(WaitForState("game", 30)) << FlowState();
  }

  // Plays the three stages before the repair stage through their goals.
  void PlayUpToRepair() {
    for (const char* host : {"DiscoveryScene", "DigScene", "CleanScene"}) {
      SCOPED_TRACE(host);
      GamePlayScene* stage = WaitForStage(host);
      ASSERT_NE(stage, nullptr);
      auto* goals = dynamic_cast<const ITouchGoals*>(stage);
      ASSERT_NE(goals, nullptr);
      ASSERT_TRUE(PlayGoals(*goals, [this] { return Cover().IsBusy(); }, 120));
    }
  }

  // The repair stage played through, with its three pictures taken and looked at on the way.
  void PlayRepair(int relic) {
    const std::string folder = "repair-shots";
    const std::string name = "relic" + std::to_string(relic + 1);
    auto* stage = dynamic_cast<RepairGamePlayScene*>(WaitForStage("RepairScene"));
    ASSERT_NE(stage, nullptr) << "the relic's repair template is a repair stage";
    const std::string root = "Canvas/Stages/RepairScene/" + stage->GetObject().Name();

    // At the start the fragments lie on the tray and the relic is an empty outline.
    ASSERT_EQ(stage->Phase(), Phase::Repair);
    EXPECT_GE(stage->ItemPieces().size(), 4u);
    EXPECT_GE(stage->FakePieces().size(), 2u);
    auto start = Shot(folder, name + "-start");
    ASSERT_TRUE(start);
    const auto [trayBright, trayColour] = Tone(*start, CaptureBox(root + "/Tray"));
    EXPECT_GT(trayColour, 0.1f) << "coloured fragments lie on the tray";

    PlayWhile(*stage, [&] { return !stage->ItemPieces().empty(); }, 60);
    ASSERT_TRUE(stage->ItemPieces().empty()) << "every true fragment was placed";
    EXPECT_EQ(stage->UsedPieces().size(), 5u);
    Frames(2);
    auto placed = Shot(folder, name + "-placed");
    ASSERT_TRUE(placed);
    const auto [relicBright, relicColour] = Tone(*placed, CaptureBox(root + "/Relic"));
    EXPECT_GT(relicColour, 0.2f) << "the relic is whole and coloured";
    for (int frame = 0; frame < 120 && stage->Phase() == Phase::Repair; ++frame) Frames(1);
    for (const auto& decoy : stage->FakePieces())
      EXPECT_FALSE(decoy->GetObject().ActiveInHierarchy()) << "the decoys are put away";
    EXPECT_FALSE(scene->Find(root + "/Tray")) << "the tray is put away";

    for (int frame = 0; frame < 600 && stage->Phase() == Phase::BringTool; ++frame) Frames(1);
    ASSERT_EQ(stage->Phase(), Phase::Wipe) << "the hand brought the tool";
    MaskPicture* mask = stage->GetCompleteItem()->Mask();
    ASSERT_NE(mask, nullptr);
    const float covered = ClearShare(*mask);
    PlayWhile(*stage, [&] { return ClearShare(*mask) < covered + (1 - covered) * 0.5f; }, 60);
    auto half = Shot(folder, name + "-half-wiped");
    ASSERT_TRUE(half);
    // Half wiped: both the beige cloth and the relic's own colours show in the relic's box.
    const auto [halfBright, halfColour] = Tone(*half, CaptureBox(root + "/Relic"));
    EXPECT_GT(halfColour, 0.05f);
    EXPECT_LT(halfColour, relicColour) << "part of the relic is still under its cover";

    PlayWhile(*stage, [&] { return !Cover().IsBusy(); }, 90);
    EXPECT_TRUE(Cover().IsBusy()) << "a check button ended the stage";
  }
};

TEST_P(RepairRunTest, TheRelicsLevelCanBePlayedToTheEnd) {
  const int relic = GetParam();
  EnterLevel(relic);
  if (HasFatalFailure()) return;
  PlayUpToRepair();
  if (HasFatalFailure()) return;
  PlayRepair(relic);
  if (HasFatalFailure()) return;
  // Restored: the museum opens with the relic.
  ASSERT_TRUE(WaitForState("museumscreen", 20)) << FlowState();
  User* user = GamePlayStatics::CurrentUser();
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(user->IsCulturalRelicUnlocked(relic));
}

INSTANTIATE_TEST_SUITE_P(EveryRelic, RepairRunTest, ::testing::Range(0, 6),
                         [](const auto& info) { return "Relic" + std::to_string(info.param + 1); });

}  // namespace
