// Every relic's level played from the start screen to the relic restored, each stage through the
// touches it asks for, with pictures of the repair stage at its start, with every fragment in
// place, and with the cover half wiped off. Level 1 is then checked in the save file and after a
// restart over the same data folder. After each restoration the mascot brings the relic to its
// place in the museum.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/LevelRun.h"
#include "levelmap/Level.h"
#include "levelmap/LevelScreen.h"
#include "modes/CulturalRelic.h"
#include "museum/MuseumGamePlayScene.h"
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

class RepairRun : public e2e::LevelRun {
 protected:
  // Starts the game again over the same data folder with the device in another language.
  void RestartIn(engine::SystemLanguage language) {
    TearDownScene();
    engine::Device::OverrideLanguage(language);
    LoadScene();
  }

  // Waits for the repair stage to be playable with the cover gone.
  RepairGamePlayScene* WaitForRepair() {
    WaitForCover();
    auto* host = UIManager::Instance()->Controller<GameScene>("RepairScene");
    EXPECT_TRUE(host && UIManager::Instance()->IsActive("RepairScene"));
    if (!host) return nullptr;
    for (int frame = 0; frame < 120 && !host->Scene()->IsPlayable(); ++frame) Frames(1);
    EXPECT_TRUE(host->Scene()->IsPlayable());
    return dynamic_cast<RepairGamePlayScene*>(host->Scene());
  }

  // Plays the goals of a stage while keepGoing holds, for at most a number of seconds.
  template <typename KeepGoing>
  void PlayWhile(const ITouchGoals& goals, KeepGoing keepGoing, float seconds) {
    PlayGoals(goals, [&] { return !keepGoing(); }, seconds);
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
      PlayStage(host);
      if (HasFatalFailure()) return;
    }
  }

  // The repair stage played through, with its three pictures taken and looked at on the way.
  void PlayRepair(int relic) {
    const std::string folder = "repair-shots";
    const std::string name = "relic" + std::to_string(relic + 1);
    RepairGamePlayScene* stage = WaitForRepair();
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
    // The finger rubs the top half of the cover, from side to side.
    const float covered = ClearShare(*mask);
    auto [low, high] = ScreenRect(root + "/Relic/Cover");
    TouchGoal rub;
    rub.kind = TouchGoal::Kind::Stroke;
    for (int pass = 0; pass < 4; ++pass) {
      const float y = high.y - (high.y - low.y) * (0.06f + 0.12f * pass);
      rub.Add({pass % 2 == 0 ? low.x : high.x, y});
      rub.Add({pass % 2 == 0 ? high.x : low.x, y});
    }
    ExpectRayHits(rub.points[0] + glm::vec2{20, -20}, mask->GetObject());
    Play(rub);
    ASSERT_EQ(stage->Phase(), Phase::Wipe) << "half the cover is left";
    EXPECT_GT(ClearShare(*mask), covered + 0.15f) << "the rub took part of the cover away";
    auto half = Shot(folder, name + "-half-wiped");
    ASSERT_TRUE(half);
    // Half wiped: both the beige cloth and the relic's own colours show in the relic's box.
    const auto [halfBright, halfColour] = Tone(*half, CaptureBox(root + "/Relic"));
    EXPECT_GT(halfColour, 0.05f);
    EXPECT_LT(halfColour, relicColour) << "part of the relic is still under its cover";

    // A tap on the back button arms it and leaves the tool where the rub left it: that finger is
    // the button's, not the tool's.
    engine::Object* tool = scene->Find(root + "/ToolUnderFinger");
    ASSERT_NE(tool, nullptr);
    const glm::vec3 toolAt = tool->GetTransform().Position();
    Tap("Canvas/Stages/RepairScene/BackButton");
    Frames(100);  // the button disarms again
    EXPECT_LT(glm::distance(tool->GetTransform().Position(), toolAt), 1.0f)
        << "the tool did not come over to the back button";
    ASSERT_EQ(stage->Phase(), Phase::Wipe);

    // The check step: the board with the relic's introduction in front, the check buttons out.
    PlayWhile(*stage, [&] { return stage->Phase() != Phase::Check; }, 30);
    ASSERT_EQ(stage->Phase(), Phase::Check);
    Frames(30);
    auto check = Shot(folder, name + "-check");
    ASSERT_TRUE(check);
    const auto [boardBright, boardColour] = Tone(*check, CaptureBox(root + "/IntroBoard"));
    EXPECT_GT(boardBright, 150) << "the light board is in front of the workbench";
    EXPECT_LT(boardColour, 0.5f);
    EXPECT_FALSE(scene->Find("Canvas/Stages/RepairScene/BackButton")) << "no way back mid-check";

    PlayWhile(*stage, [&] { return !Cover().IsBusy(); }, 90);
    EXPECT_TRUE(Cover().IsBusy()) << "a check button ended the stage";
  }
};

class RepairRunTest : public RepairRun, public ::testing::WithParamInterface<int> {};

TEST_P(RepairRunTest, TheRelicsLevelCanBePlayedToTheEnd) {
  const int relic = GetParam();
  // The first two relics are named in Chinese, with and without pinyin.
  if (relic == 0) RestartIn(engine::SystemLanguage::ChineseSimplified);
  if (relic == 1) RestartIn(engine::SystemLanguage::ChineseTraditional);
  EnterLevel(relic);
  if (HasFatalFailure()) return;
  PlayUpToRepair();
  if (HasFatalFailure()) return;
  PlayRepair(relic);
  if (HasFatalFailure()) return;
  // Restored: the museum opens and the mascot brings the relic to its place; the back button
  // leads on.
  ASSERT_TRUE(WaitForState("museumscreen", 20)) << FlowState();
  User* user = GamePlayStatics::CurrentUser();
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(user->IsCulturalRelicUnlocked(relic));
  auto* museum = UIManager::Instance()->Controller<MuseumGamePlayScene>("MuseumGamePlayScene");
  ASSERT_NE(museum, nullptr);
  IMuseumItem* place = nullptr;
  for (const auto& item : museum->MuseumItems())
    if (item && item->GetCulturalRelic() && item->GetCulturalRelic()->GetID() == relic) place = item.Get();
  ASSERT_NE(place, nullptr) << "every relic has its place in the room";
  for (int frame = 0; frame < 1200 && place->IsLocked(); ++frame) Frames(1);
  EXPECT_FALSE(place->IsLocked()) << "the relic was brought to its place";
  EXPECT_TRUE(user->GetCulturalRelicPosition(relic).has_value());
  Frames(30);
  Tap("Canvas/MuseumGamePlayScene/Controls/BackToLevel");
  EXPECT_TRUE(WaitForState("levelscreen", 5)) << FlowState();
}

// Level 1 from the start screen: the save file lists the relic restored with the car's place, a
// new program run over the same data folder keeps it, and the map then offers level 2.
TEST_F(RepairRun, TheFirstRelicRestoredIsSavedAndSurvivesANewRunOfTheProgram) {
  // The save belongs to the device that wrote it: this run and the program share the device
  // identifier the data folder keeps.
  const std::string device = "0123456789abcdef0123456789abcdef";
  std::ofstream(dataDir / "device-id") << device << "\n";
  engine::Device::OverrideUniqueIdentifier(device);
  RestartIn(engine::SystemLanguage::English);
  EnterLevel(0);
  if (HasFatalFailure()) return;
  PlayUpToRepair();
  if (HasFatalFailure()) return;
  RepairGamePlayScene* stage = WaitForRepair();
  ASSERT_NE(stage, nullptr);
  PlayWhile(*stage, [this] { return !Cover().IsBusy(); }, 120);
  ASSERT_TRUE(WaitForState("museumscreen", 20)) << FlowState();
  WaitForCover();
  Frames(120);
  const float carAt = GamePlayStatics::CurrentUser()->GetRoadmapCarPosition(0);
  EXPECT_GT(carAt, 0.0f) << "the car's place on the road is recorded with the relic";
  TearDownScene();

  // The program itself, run headless for a few seconds over the same folder.
  const std::string program =
      std::filesystem::path(kContent).parent_path().append("relicyard").string();
  const std::string command = RELICYARD_PROGRAM_EMULATOR " '" + program +
                              "' --headless --frames 240 --data-dir '" + dataDir.string() +
                              "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  LoadScene();
  Frames(61);
  User* user = GamePlayStatics::CurrentUser();
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(user->IsCulturalRelicUnlocked(0));
  EXPECT_FALSE(user->IsCulturalRelicUnlocked(1));
  EXPECT_FLOAT_EQ(user->GetRoadmapCarPosition(0), carAt);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(40);
  auto* map = UIManager::Instance()->Controller<LevelScreen>("LevelScreen");
  ASSERT_GE(map->Levels().size(), 2u);
  EXPECT_FALSE(map->Levels()[1]->IsLocked()) << "level 2 can be played";
  EXPECT_TRUE(map->Levels()[2]->IsLocked());
}

INSTANTIATE_TEST_SUITE_P(EveryRelic, RepairRunTest, ::testing::Range(0, 6),
                         [](const auto& info) { return "Relic" + std::to_string(info.param + 1); });

}  // namespace
