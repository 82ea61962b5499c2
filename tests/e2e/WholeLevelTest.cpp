// The first level played from the start screen to the relic restored, with taps through the
// event system: the map, the car, the cover, the four stages (each played through the touches it
// asks for), the museum and back to the map, which now shows the relic restored. Then the game
// starts again from the save file it wrote.
#include <gtest/gtest.h>

#include <string>

#include "e2e/LevelRun.h"
#include "levelmap/LevelScreen.h"
#include "levelmap/RoadmapCar.h"
#include "persistence/User.h"
#include "shell/UIManager.h"

namespace {

class WholeLevelTest : public e2e::LevelRun {};

TEST_F(WholeLevelTest, TheFirstRelicIsRestoredSavedAndShownOnTheMapAfterARestart) {
  PlayFirstLevel();
  if (HasFatalFailure()) return;
  // Restored: recorded with the car's place and saved; the museum opens with the relic, and its
  // back-to-map button takes the child back to the map.
  ASSERT_TRUE(WaitForState("museumscreen", 15)) << FlowState();
  WaitForCover();
  Frames(30);
  Tap("Canvas/MuseumGamePlayScene/Controls/BackToLevel");
  ASSERT_TRUE(WaitForState("levelscreen", 5)) << FlowState();
  User* user = GamePlayStatics::CurrentUser();
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(user->IsCulturalRelicUnlocked(0));
  EXPECT_FALSE(user->IsCulturalRelicUnlocked(1));
  auto* map = UIManager::Instance()->Controller<LevelScreen>("LevelScreen");
  const float carAt = map->GetCar()->GetTransform().LocalPosition().x;
  EXPECT_NEAR(carAt, map->Levels()[0]->LocalPosition().x, RoadmapCar::kArrivalDistance + 10.0f);

  // The game starts again over the same data folder: the save brings the relic and the car back.
  TearDownScene();
  LoadScene();
  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(40);
  ASSERT_NE(GamePlayStatics::CurrentUser(), nullptr);
  EXPECT_TRUE(GamePlayStatics::CurrentUser()->IsCulturalRelicUnlocked(0));
  map = UIManager::Instance()->Controller<LevelScreen>("LevelScreen");
  EXPECT_NEAR(map->GetCar()->GetTransform().LocalPosition().x, carAt, 1.0f);
  EXPECT_FALSE(map->FloatingLevels().empty());
  EXPECT_EQ(map->FloatingLevels().front(), map->Levels()[1].Get()) << "the second level floats";
}

}  // namespace
