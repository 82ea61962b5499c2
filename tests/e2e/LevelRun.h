#pragma once

// The root scene with a level played through: from the start screen onto the map, into the
// first level, and through its four stages by the touches each stage asks for.
#include <gtest/gtest.h>

#include "e2e/RootSceneRun.h"
#include "modes/GamePlayScene.h"
#include "modes/GameScene.h"
#include "modes/TransitionScene.h"
#include "shell/UIManager.h"

namespace e2e {

class LevelRun : public RootSceneRun {
 protected:
  TransitionScene& Cover() {
    return *UIManager::Instance()->Controller<TransitionScene>("TransitionScene");
  }

  void WaitForCover(int frames = 900) {
    for (int frame = 0; frame < frames && Cover().IsBusy(); ++frame) Frames(1);
  }

  // Waits for the cover to be gone and the host's stage to be playable, then plays the touches
  // the stage asks for until it closes the cover for the next one.
  void PlayStage(const char* host) {
    SCOPED_TRACE(host);
    WaitForCover();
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

  // From the title to the first relic restored.
  void PlayFirstLevel() {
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
  }
};

}  // namespace e2e
