// The game's root scene played headless onto the road map, with taps delivered through the event
// system: the child taps the first level, the car drives there, the cover closes and the first
// stage is up. Pictures of the map at its start and at its far end are saved and probed.
#include <gtest/gtest.h>

#include <string>

#include "e2e/RootSceneRun.h"
#include "levelmap/LevelScreen.h"
#include "levelmap/RoadmapCar.h"
#include "modes/TransitionScene.h"
#include "persistence/User.h"
#include "shell/UIManager.h"

namespace {

using e2e::Box;

class RoadMapTest : public e2e::RootSceneRun {
 protected:
  RoadMapTest() : RootSceneRun(5) {}

  LevelScreen& Map() { return *UIManager::Instance()->Controller<LevelScreen>("LevelScreen"); }

  void OntoTheMap() {
    Frames(61);  // the start button grows in
    Tap("Canvas/StartScreen/StartButton");
    ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
    Frames(40);  // the back button has slid in
  }

  std::unique_ptr<engine::Texture> Shot(const std::string& name) {
    return RootSceneRun::Shot("roadmap-screenshots", name);
  }

  static const char* LevelPath(int level) {
    static std::string path;
    path = "Canvas/LevelScreen/Scroller/RoadMap/Level" + std::to_string(level);
    return path.c_str();
  }
};

TEST_F(RoadMapTest, TappingTheFirstLevelDrivesTheCarThereAndOpensItsFirstStage) {
  OntoTheMap();
  auto start = Shot("map-start");
  ASSERT_TRUE(start);
  // The first level is drawn on screen, its picture a dark silhouette beside its number badge.
  auto [low, high] = ScreenRect(LevelPath(1));
  ASSERT_GT(low.x, 0);
  ASSERT_LT(high.x, 1920);
  EXPECT_GE(high.x - low.x, 150.0f) << "big enough for a small finger";
  auto [brightness, coloured] = Tone(*start, CaptureBox(std::string(LevelPath(1)) + "/Picture"));
  EXPECT_LT(brightness, 190.0f) << "darkened while the relic is not restored";
  EXPECT_GT(Tone(*start, CaptureBox(std::string(LevelPath(1)) + "/Number")).second, 0.3f)
      << "the number badge shows on the playable level";

  Tap(LevelPath(1));
  RoadmapCar* car = Map().GetCar();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->IsDriving());
  ASSERT_TRUE(WaitForState("game", 15)) << FlowState();
  EXPECT_FALSE(car->IsDriving());
  EXPECT_NEAR(car->GetTransform().LocalPosition().x, Map().Levels()[0]->LocalPosition().x,
              RoadmapCar::kArrivalDistance + 10.0f);
  engine::Object* discovery = scene->Find("Canvas/Stages/DiscoveryScene");
  ASSERT_NE(discovery, nullptr);
  EXPECT_TRUE(discovery->ActiveInHierarchy());

  // Behind the black cover the little car bounces while the stage is set up.
  Frames(50);
  auto covered = Shot("level-cover-car");
  ASSERT_TRUE(covered);
  EXPECT_LT(Tone(*covered, {0, 0, 400, 200}).first, 3.0f) << "the screen is black";
  EXPECT_GT(Tone(*covered, {760, 340, 1160, 700}).second, 0.2f) << "the red car in the middle";
  // Then the cover fades and the first stage stands there, its sky where the cover was.
  Frames(6 * 60);
  auto stage = Shot("level-discovery-stage");
  ASSERT_TRUE(stage);
  auto [sky, skyColoured] = Tone(*stage, {600, 0, 1400, 150});
  EXPECT_GT(sky, 150.0f);
  EXPECT_GT(skyColoured, 0.5f) << "the field's blue sky";
  EXPECT_GT(Tone(*stage, {1500, 0, 1900, 200}).first, 100.0f) << "nothing of the cover is left";
}

TEST_F(RoadMapTest, AtTheFarEndLockedLevelsAreDarkAndRestoredOnesInFullColour) {
  OntoTheMap();
  User* user = GamePlayStatics::CurrentUser();
  ASSERT_NE(user, nullptr);
  // The first relic restored with the car left at the end of its road.
  user->CulturalRelicUnlocked(0);
  user->RoadmapCarPositionChanged(0, 1000.0f);
  Map().UnlockedFromData();
  Map().UnlockButtonFromData();
  Map().InitCarPosition();
  Frames(30);
  auto farEnd = Shot("map-far-end");
  ASSERT_TRUE(farEnd);
  for (int level : {11, 12}) {
    SCOPED_TRACE(level);
    auto [low, high] = ScreenRect(LevelPath(level));
    ASSERT_GT(low.x, 0) << "the map scrolled to its far end";
    ASSERT_LT(high.x, 1920);
    auto [brightness, coloured] =
        Tone(*farEnd, CaptureBox(std::string(LevelPath(level)) + "/Picture"));
    // The horse fills its box; the thin curl of the jade dragon leaves most of it to the plate.
    if (level == 11) {
      EXPECT_LT(brightness, 190.0f);
    }
    EXPECT_LT(coloured, 0.2f) << "a locked relic is a dark silhouette";
    EXPECT_GT(Tone(*farEnd, CaptureBox(std::string(LevelPath(level)) + "/Lock")).second, 0.3f);
  }
  EXPECT_GT(Tone(*farEnd, CaptureBox("Canvas/LevelScreen/MuseumButton")).second, 0.3f)
      << "the museum button shows after the first restoration";

  // The car turns round to drive back to the eleventh level and is drawn facing left.
  RoadmapCar* car = Map().GetCar();
  car->MoveTowards(Map().Levels()[10]->LocalPosition(), 10);
  Frames(30);
  ASSERT_TRUE(car->IsDriving());
  EXPECT_FALSE(car->FacesRight());
  auto driving = Shot("map-driving-left");
  ASSERT_TRUE(driving);
  EXPECT_GT(Tone(*driving, CaptureBox("Canvas/LevelScreen/Scroller/RoadMap/Car")).second, 0.3f)
      << "the turned car is still drawn";

  user->RoadmapCarPositionChanged(0, 0.0f);
  Map().InitCarPosition();
  Frames(2);
  auto home = Shot("map-restored");
  ASSERT_TRUE(home);
  auto [brightness, coloured] = Tone(*home, CaptureBox(std::string(LevelPath(1)) + "/Picture"));
  EXPECT_GT(coloured, 0.3f) << "the restored relic shows in full colour";
}

TEST_F(RoadMapTest, TheBackKeyLeavesTheMapForTheStartScreenButNotOnceTheCoverIntoALevelCloses) {
  OntoTheMap();
  PressBack();
  ASSERT_TRUE(WaitForState("startscreen", 1)) << FlowState();

  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(40);
  Tap(LevelPath(1));
  auto* transition = UIManager::Instance()->Controller<TransitionScene>("TransitionScene");
  ASSERT_NE(transition, nullptr);
  for (int frame = 0; frame < 900 && !transition->IsBusy(); ++frame) Frames(1);
  ASSERT_TRUE(transition->IsBusy()) << "the car has arrived and the cover closes";
  PressBack();
  EXPECT_EQ(FlowState(), "levelscreen");
  ASSERT_TRUE(WaitForState("game", 10)) << FlowState();
}

}  // namespace
