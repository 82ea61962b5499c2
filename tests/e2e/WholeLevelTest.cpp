// The first level played from the start screen to the relic restored, with taps through the
// event system: the map, the car, the cover, the four stages (each played through the touches it
// asks for) and back to the map, which now shows the relic restored. Then the game starts again from the save file it wrote.
#include <gtest/gtest.h>

#include <string>

#include "e2e/RootSceneRun.h"
#include "levelmap/LevelScreen.h"
#include "levelmap/RoadmapCar.h"
#include "modes/GamePlayScene.h"
#include "modes/GameScene.h"
#include "modes/TransitionScene.h"
#include "persistence/User.h"
#include "shell/UIManager.h"

namespace {

class WholeLevelTest : public e2e::RootSceneRun {
 protected:
  TransitionScene& Cover() {
    return *UIManager::Instance()->Controller<TransitionScene>("TransitionScene");
  }

  // Waits for the cover to be gone and the host's stage to be playable, then plays the touches
  // the stage asks for until it closes the cover for the next one.
  void PlayStage(const char* host) {
    SCOPED_TRACE(host);
    for (int frame = 0; frame < 900 && Cover().IsBusy(); ++frame) Frames(1);
    ASSERT_FALSE(Cover().IsBusy());
    auto* stageHost = UIManager::Instance()->Controller<GameScene>(host);
    ASSERT_NE(stageHost, nullptr);
    ASSERT_TRUE(UIManager::Instance()->IsActive(host));
    for (int frame = 0; frame < 120 && !stageHost->Scene()->IsPlayable(); ++frame) Frames(1);
    ASSERT_TRUE(stageHost->Scene()->IsPlayable()) << "the mascot showed its tool and play began";
    auto* goals = dynamic_cast<const ITouchGoals*>(stageHost->Scene());
    ASSERT_NE(goals, nullptr) << "the stage says what to touch";
    EXPECT_TRUE(PlayGoals(*goals, [this] { return Cover().IsBusy(); }, 90))
        << "the finished stage closed the cover";
  }
};

TEST_F(WholeLevelTest, TheFirstRelicIsRestoredSavedAndShownOnTheMapAfterARestart) {
  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(40);
  Tap("Canvas/LevelScreen/Scroller/RoadMap/Level1");
  ASSERT_TRUE(WaitForState("game", 15)) << FlowState();

  for (const char* host : {"DiscoveryScene", "DigScene", "CleanScene", "RepairScene"}) {
    PlayStage(host);
    if (HasFatalFailure()) return;
  }
  // Restored: recorded with the car's place and saved; with no museum built yet the flow takes the
  // child back to the map.
  ASSERT_TRUE(WaitForState("levelscreen", 15)) << FlowState();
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
