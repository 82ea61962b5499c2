// The self-playing child through the whole game on a fresh data folder: every relic restored,
// the save file holding all of them, and the next start of the game finding every level open.
// Also the map's own goals: a level out of view is dragged into view before it is tapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/autoplay/AutoplayInput.h"
#include "app/screens/ParentLock.h"
#include "app/screens/SettingScreen.h"
#include "app/screens/StartScreen.h"
#include "e2e/RootSceneRun.h"
#include "engine/input/InputRecorder.h"
#include "levelmap/Level.h"
#include "levelmap/LevelScreen.h"
#include "levelmap/RoadmapCar.h"
#include "persistence/GameDataManager.h"
#include "persistence/User.h"
#include "persistence/UserSerializedData.h"
#include "persistence/XmlSaver.h"
#include "shell/UIManager.h"

namespace {

// Game time is the budget, not real time: the whole game fits in well under this.
constexpr int kMostFrames = 60 * 60 * 40;

class AutoplayRun : public e2e::RootSceneRun {
 protected:
  explicit AutoplayRun(unsigned long long seed) : RootSceneRun(seed), _autoplaySeed(seed) {}

  AutoplayInput& StartAutoplay() {
    auto source = std::make_unique<AutoplayInput>(*scene, _autoplaySeed);
    source->SetQuitWhenDone(false);
    AutoplayInput& autoplay = *source;
    inputSource = std::move(source);
    return autoplay;
  }

  void PlayToTheEnd(AutoplayInput& autoplay) {
    for (int frame = 0; frame < kMostFrames && autoplay.GetOutcome() ==
                                                   AutoplayInput::Outcome::Playing; ++frame) {
      Frames(1);
    }
  }

  // The save file as it is on disk now.
  std::unique_ptr<UserSerializedData> SavedData() {
    auto* manager = Tessel::MonoSingleton<Tessel::GameDataManager>::Instance();
    EXPECT_NE(manager, nullptr);
    if (!manager) return nullptr;
    Tessel::XmlSaver saver;
    saver.SetEnableEncrypt(manager->usingEncrypt);
    auto text =
        saver.LoadXML(manager->DataFileFullPath(), engine::BuildSettings::Current().saveCipherKey);
    EXPECT_TRUE(text) << "the save file reads back";
    if (!text) return nullptr;
    return saver.DeserializeObject<UserSerializedData>(*text);
  }

 private:
  unsigned long long _autoplaySeed;
};

class AutoplayTest : public AutoplayRun, public ::testing::WithParamInterface<unsigned long long> {
 protected:
  AutoplayTest() : AutoplayRun(GetParam()) {}
};

TEST_P(AutoplayTest, RestoresEveryRelicSavesThemAndTheNextStartHasEveryLevelOpen) {
  AutoplayInput& autoplay = StartAutoplay();
  PlayToTheEnd(autoplay);
  ASSERT_EQ(autoplay.GetOutcome(), AutoplayInput::Outcome::Finished) << autoplay.Report();
  EXPECT_EQ(autoplay.Report().rfind("autoplay: 12 of 12 relics restored, ", 0), 0u)
      << autoplay.Report();
  EXPECT_EQ(FlowState(), "levelscreen") << "it ends back on the map";

  auto saved = SavedData();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->GetUserCount(), 1);
  const User& user = *saved->GetUser(0);
  ASSERT_EQ(user.List().size(), 12u);
  // After each level the mascot carried the relic to its place in the museum.
  for (int id = 0; id < 12; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(user.IsCulturalRelicUnlocked(id));
    EXPECT_GE(user.GetRoadmapCarPosition(id), 0.0f) << "the car's place is kept";
    EXPECT_TRUE(user.GetCulturalRelicPosition(id)) << "its museum place is kept";
  }
  // Levels in order: the records follow the catalogue.
  for (size_t i = 0; i < user.List().size(); ++i) EXPECT_EQ(user.List()[i].Id(), static_cast<int>(i));

  // The next start of the game, on the same folder.
  TearDownScene();
  LoadScene();
  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  auto* map = UIManager::Instance()->Controller<LevelScreen>("LevelScreen");
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->Levels().size(), 12u);
  for (const auto& level : map->Levels()) {
    EXPECT_FALSE(level->IsLocked()) << "level " << level->LevelID() << " is open";
  }
}

// Two seeds of the whole game here; the command-line run plays a third in the release build.
INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayTest, ::testing::Values(3ull, 2024ull));

// A save written by the six-relic game after it was played through (kept beside the tests with
// the identifier of the device that wrote it): its six relics stay restored with their museum
// places, the car stands at the sixth level where it was left, and the seventh level is next.
class SixRelicSaveTest : public AutoplayRun {
 protected:
  SixRelicSaveTest() : AutoplayRun(5) {}
};

TEST_F(SixRelicSaveTest, LoadsWithItsProgressTheCarWhereItWasAndLevelSevenNext) {
  const std::filesystem::path fixture = RELICYARD_SOURCE_DIR "/tests/e2e/data/six-relic-save";
  std::ifstream idFile(fixture / "device-id");
  std::string device;
  ASSERT_TRUE(std::getline(idFile, device)) << "the fixture names its device";
  TearDownScene();
  std::filesystem::copy_file(fixture / "relic_yard_save.dat", dataDir / "relic_yard_save.dat",
                             std::filesystem::copy_options::overwrite_existing);
  engine::Device::OverrideUniqueIdentifier(device);
  LoadScene();
  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(30);

  User* user = GamePlayStatics::CurrentUser();
  ASSERT_NE(user, nullptr);
  ASSERT_EQ(user->List().size(), 6u) << "the old save was read, not replaced";
  for (int id = 0; id < 6; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(user->IsCulturalRelicUnlocked(id));
    EXPECT_TRUE(user->GetCulturalRelicPosition(id)) << "its museum place is kept";
  }
  EXPECT_FALSE(user->IsCulturalRelicUnlocked(6));

  auto* map = UIManager::Instance()->Controller<LevelScreen>("LevelScreen");
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->Levels().size(), 12u);
  for (size_t i = 0; i < map->Levels().size(); ++i) {
    EXPECT_EQ(map->Levels()[i]->IsLocked(), i > 6) << "level " << i + 1;
  }
  ASSERT_NE(map->NextLevel(), nullptr);
  EXPECT_EQ(map->NextLevel()->LevelID(), 7);
  // The road's first stretch is the old road: the car's saved time puts it back at level six.
  RoadmapCar* car = map->GetCar();
  ASSERT_NE(car, nullptr);
  EXPECT_NEAR(car->GetTransform().LocalPosition().x, map->Levels()[5]->LocalPosition().x,
              RoadmapCar::kArrivalDistance + 10.0f);

  // Level seven lies past the screen's right edge: the child drags it into view and taps it,
  // and the car drives on to it and the level starts.
  EXPECT_TRUE(PlayGoals(*map, [&] { return FlowState() == "game"; }, 40)) << FlowState();
  EXPECT_NEAR(car->GetTransform().LocalPosition().x, map->Levels()[6]->LocalPosition().x,
              RoadmapCar::kArrivalDistance + 10.0f);
}

// The opening of a run (title, map, into the first level), recorded as touches.
class AutoplayOpeningTest : public AutoplayRun {
 protected:
  AutoplayOpeningTest() : AutoplayRun(1) {}

  std::string Opening(unsigned long long seed) {
    TearDownScene();
    engine::Random::Seed(1);  // the game's own draws stay the same; only the child's differ
    LoadScene();
    auto source = std::make_unique<AutoplayInput>(*scene, seed);
    source->SetQuitWhenDone(false);
    inputSource = std::move(source);
    engine::InputRecorder recorder;
    std::string script;
    for (int frame = 0; frame < 1500; ++frame) {
      Frames(1);
      recorder.RecordCurrentFrame();
    }
    for (const auto& line : recorder.Recorded().lines) {
      script += std::to_string(line.frame) + " " + std::to_string(line.event.position.x) + "," +
                std::to_string(line.event.position.y) + "\n";
    }
    EXPECT_FALSE(script.empty()) << "the child touched something";
    return script;
  }
};

TEST_F(AutoplayOpeningTest, RepeatsForASeedAndDiffersByIt) {
  const std::string first = Opening(41);
  EXPECT_EQ(first, Opening(41));
  EXPECT_NE(first, Opening(42));
}

class ScreenGoalsTest : public e2e::RootSceneRun {
 protected:
  template <typename T>
  T* Screen(const char* name) {
    return UIManager::Instance()->Controller<T>(name);
  }
};

// The title screen offers its start button only once it has grown in and while no gate is open;
// the gate, a child cannot answer, offers its close button; the settings page its back button.
TEST_F(ScreenGoalsTest, TitleGateAndSettingsOfferWhatAChildWouldTouch) {
  Frames(1);
  auto* start = Screen<StartScreen>("StartScreen");
  ASSERT_NE(start, nullptr);
  TouchGoal goal;
  EXPECT_FALSE(start->NextTouchGoal(goal)) << "the start button is still growing in";
  Frames(60);
  ASSERT_TRUE(start->NextTouchGoal(goal));
  EXPECT_EQ(goal.kind, TouchGoal::Kind::Tap);
  EXPECT_EQ(goal.expected, scene->Find("Canvas/StartScreen/StartButton"));

  Tap("Canvas/StartScreen/SettingButton");
  Frames(30);
  auto* gate = Screen<ParentLock>("ParentLock");
  ASSERT_TRUE(gate && gate->IsOpen());
  EXPECT_FALSE(start->NextTouchGoal(goal)) << "the open gate covers the title screen";
  ASSERT_TRUE(gate->NextTouchGoal(goal));
  EXPECT_EQ(goal.expected, scene->Find("Canvas/ParentLock/Panel/ExitButton"));
  EXPECT_TRUE(PlayGoals(*gate, [&] { return !gate->IsOpen(); }, 5)) << "the gate closes";
  EXPECT_EQ(FlowState(), "startscreen");

  Tap("Canvas/StartScreen/SettingButton");
  Frames(30);
  Tap("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(gate->Result()));
  ASSERT_TRUE(WaitForState("settingscreen")) << FlowState();
  auto* settings = Screen<SettingScreen>("SettingScreen");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(PlayGoals(*settings, [&] { return FlowState() == "startscreen"; }, 5))
      << "its back button leads back to the title screen";
}

class MapGoalsTest : public e2e::RootSceneRun {};

TEST_F(MapGoalsTest, ALevelOutOfViewIsDraggedIntoViewThenTapped) {
  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(40);
  auto* map = UIManager::Instance()->Controller<LevelScreen>("LevelScreen");
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->NextLevel(), nullptr);
  // The map scrolled far to the left, so the first level is off the screen's left edge.
  engine::Object* roadMap = scene->Find("Canvas/LevelScreen/Scroller/RoadMap");
  ASSERT_NE(roadMap, nullptr);
  const glm::vec3 place = roadMap->GetTransform().LocalPosition();
  roadMap->GetTransform().SetLocalPosition(place - glm::vec3(2500, 0, 0));
  Frames(2);

  TouchGoal goal;
  ASSERT_TRUE(map->NextTouchGoal(goal));
  EXPECT_EQ(goal.kind, TouchGoal::Kind::Stroke);
  ASSERT_EQ(goal.pointCount, 2);
  EXPECT_GT(goal.points[1].x, goal.points[0].x) << "dragged rightwards, towards the level";

  EXPECT_TRUE(PlayGoals(*map, [&] {
    TouchGoal next;
    return map->NextTouchGoal(next) && next.kind == TouchGoal::Kind::Tap;
  }, 20)) << "the level comes into view";
  TouchGoal tap;
  ASSERT_TRUE(map->NextTouchGoal(tap));
  EXPECT_EQ(tap.expected, &map->NextLevel()->GetObject());
  EXPECT_TRUE(PlayGoals(*map, [&] { return FlowState() == "game"; }, 20))
      << "tapped, the car drives there and the level starts";
}

}  // namespace
