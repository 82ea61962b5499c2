// The restoration mode through a whole level, and the ways out of it.
#include "modes/BronzeAndCeramicGameMode.h"

#include <gtest/gtest.h>

#include "modes/StageWorld.h"

namespace modes_test {
namespace {

// The fixture holds a relic and a restoration mode in a StageWorld, and its two callbacks record
// how a level ended. A level starts when the transition's finish callback calls Init, which fills
// the four hosts with stage copies. Tapping a stage finishes it and starts the next transition,
// which has to be run out, with two more frames for the mascot's pose, before the following stage
// can be played. Leaving by either callback calls Uninit, and the tests then look for empty hosts
// and hidden screens.
class BronzeAndCeramicGameModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    relic = world.MakeRelic("Cauldron");
    world.mode = GameMode::CreateGameMode(EGameMode::BronzeAndCeramic);
    ASSERT_NE(world.mode, nullptr);
    // Both callbacks call Uninit from inside a call the mode itself is making, so the mode must be
    // able to clear its level there and still return properly.
    world.mode->SetOnBackCallback([this] {
      ++flowBacks;
      world.mode->Uninit();
    });
    world.mode->SetOnCulturalRelicRepairedCallback([this](CulturalRelic* restored) {
      repaired = restored;
      world.mode->Uninit();
    });
  }

  // The level is entered behind the map's transition, as a level button does it.
  void EnterLevel() {
    // The callback is set before Ready starts the transition. It runs while the cover is still up,
    // so the stages are built out of sight.
    world.transition->SetFinishCallback([this] { world.mode->Init(relic); });
    ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Discovery));
    world.RunOutTransition();
    world.Frames(2);  // the mascot shows its tool, then the stage is playable
  }

  // The result is null when the host holds no stage, which is how the tests see that a level has
  // been cleared.
  GamePlayScene* Stage(int host) const { return world.hosts[static_cast<size_t>(host)]->Scene(); }
  bool Shown(const char* name) const { return world.ui->IsActive(name); }

  StageWorld world;
  CulturalRelic* relic = nullptr;
  CulturalRelic* repaired = nullptr;
  int flowBacks = 0;
};

TEST_F(BronzeAndCeramicGameModeTest, InitBuildsAllFourStagesFrozenAndShowsOnlyDiscovery) {
  // Init is called without a transition here. With none to finish, nothing releases the first
  // stage, so all four can be seen in the state Init leaves them in.
  world.mode->Init(relic);
  for (int host = 0; host < 4; ++host) {
    ASSERT_NE(Stage(host), nullptr) << kHostNames[host];
    EXPECT_FALSE(Stage(host)->IsPlayable());
    EXPECT_TRUE(Stage(host)->GetObject().ActiveSelf()) << "the copy is live inside its host";
    EXPECT_NE(&Stage(host)->GetObject(), &relic->GetData()._discoveryScene->GetObject());
  }
  EXPECT_TRUE(Shown("DiscoveryScene"));
  EXPECT_TRUE(Shown("TiboScene"));
  EXPECT_FALSE(Shown("DigScene"));
  EXPECT_EQ(Stage(0)->TiboTool(), ETiboTool::Pickaxe);
  EXPECT_FALSE(relic->GetData()._discoveryScene->GetObject().ActiveSelf()) << "the template stays";
}

TEST_F(BronzeAndCeramicGameModeTest,
       AStageBecomesPlayableOnlyAfterItsTransitionAndTheMascotsToolPose) {
  world.transition->SetFinishCallback([this] { world.mode->Init(relic); });
  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Discovery));
  // After 100 frames the finish callback has run and the stage exists, but the cover is still
  // there. Being built is therefore not enough to make a stage playable.
  world.Frames(100);
  ASSERT_NE(Stage(0), nullptr);
  EXPECT_FALSE(Stage(0)->IsPlayable()) << "still behind the cover";
  world.RunOutTransition();
  EXPECT_EQ(world.tibo->CurrentAnimation(), ETiboAnimation::Tibo_HoldTool);
  world.Frames(2);
  EXPECT_TRUE(Stage(0)->IsPlayable());
  EXPECT_EQ(world.tibo->CurrentAnimation(), ETiboAnimation::Tibo_HoldTool)
      << "answering false keeps the mascot in its tool pose";
}

TEST_F(BronzeAndCeramicGameModeTest, AWholeLevelRunsTheStagesInOrderAndReportsTheRelic) {
  EnterLevel();
  // The names stand in host order, so one index picks the screen, the stage and the tapped host
  // alike; index 1 is the dig.
  const char* order[] = {"DiscoveryScene", "DigScene", "CleanScene", "RepairScene"};
  for (int host = 0; host < 4; ++host) {
    EXPECT_TRUE(Shown(order[host])) << order[host];
    for (int other = 0; other < 4; ++other) {
      if (other != host) {
        EXPECT_FALSE(Shown(order[other])) << order[other] << " during " << order[host];
      }
    }
    EXPECT_TRUE(world.tibo->IsDrayShown() == (host == 1)) << "the tray is out for the dig only";
    world.TapStageOf(host);
    ASSERT_TRUE(world.transition->IsBusy()) << order[host] << " finished into a transition";
    world.RunOutTransition();
    world.Frames(2);
  }
  // The fourth stage's transition ends in the repaired callback, whose Uninit is what empties the
  // hosts checked next.
  EXPECT_EQ(repaired, relic);
  for (int host = 0; host < 4; ++host) EXPECT_EQ(Stage(host), nullptr) << "copies destroyed";
  EXPECT_FALSE(Shown("RepairScene"));
  EXPECT_FALSE(Shown("TiboScene"));
  EXPECT_FALSE(world.tibo->IsTiboShown()) << "hidden when the dig ended";
}

// Back from each stage: the flow's handler runs once, every copy goes, and only the current
// host and the mascot are hidden.
TEST_F(BronzeAndCeramicGameModeTest, BackFromEachStageClearsEveryCopyAndHidesTheCurrentHost) {
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE(kHostNames[stage]);
    StageWorld& w = world;
    if (stage > 0) {
      // Running the setup again gives the world a new relic and a new mode with fresh callbacks.
      // The back count is not reset, so each round compares it with its value from before the
      // taps.
      SetUp();  // a fresh mode on the same world
    }
    EnterLevel();
    // The stages before the one under test are played through first: for stage 2, hosts 0 and 1
    // are tapped and their transitions run out.
    for (int host = 0; host < stage; ++host) {
      w.TapStageOf(host);
      w.RunOutTransition();
      w.Frames(2);
    }
    int before = flowBacks;
    // No frame passes between the two taps, so the second one surely falls inside the button's
    // window.
    w.backButtons[static_cast<size_t>(stage)]->OnTap();
    w.backButtons[static_cast<size_t>(stage)]->OnTap();
    EXPECT_EQ(flowBacks, before + 1);
    for (int host = 0; host < 4; ++host) EXPECT_EQ(Stage(host), nullptr);
    EXPECT_FALSE(Shown(kHostNames[stage]));
    EXPECT_FALSE(Shown("TiboScene"));
    // Nothing left on the transition points into the abandoned level.
    ASSERT_TRUE(w.transition->Ready(ETransitionSceneMethod::Unknown));
    w.RunOutTransition();
    EXPECT_EQ(repaired, nullptr);
    w.Frames(1);
  }
}

TEST_F(BronzeAndCeramicGameModeTest, BackIsIgnoredWhileATransitionCoversTheScreen) {
  world.transition->SetFinishCallback([this] { world.mode->Init(relic); });
  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Discovery));
  world.Frames(60);  // inside the 5 s hold after entering the level
  world.backButtons[0]->OnTap();
  world.backButtons[0]->OnTap();
  // The back key is tried as well as the two taps, since both lead to the same action and both
  // have to be held off by the transition.
  world.Frame({}, true);
  EXPECT_EQ(flowBacks, 0);
  EXPECT_NE(Stage(0), nullptr);
  world.RunOutTransition();
  world.Frames(2);
  EXPECT_TRUE(Stage(0)->IsPlayable());
}

TEST_F(BronzeAndCeramicGameModeTest, BackWithoutTheFlowsActionStillClearsTheLevel) {
  EnterLevel();
  world.mode->SetOnBackCallback(nullptr);
  // The call goes straight to the mode, past the button. With no callback there is no Uninit from
  // outside, so the mode has to clear the copies and hide the screens itself.
  world.mode->OnBack();
  EXPECT_EQ(flowBacks, 0);
  for (int host = 0; host < 4; ++host) EXPECT_EQ(Stage(host), nullptr);
  EXPECT_FALSE(Shown("DiscoveryScene"));
  EXPECT_FALSE(Shown("TiboScene"));
}

TEST_F(BronzeAndCeramicGameModeTest, ARelicMissingAStageTemplateCannotBePlayed) {
  EXPECT_TRUE(world.mode->CanPlay(relic));
  relic->GetData()._repairScene = nullptr;
  EXPECT_FALSE(world.mode->CanPlay(relic));
  EXPECT_FALSE(world.mode->CanPlay(nullptr));
  // An unknown mode gives null and not a default mode, so a caller has to check the result.
  EXPECT_EQ(GameMode::CreateGameMode(EGameMode::Unknown), nullptr);
}

// A stage that finishes while another transition still runs asks again until it is taken, so
// the finished stage never strands the child.
TEST_F(BronzeAndCeramicGameModeTest, AFinishRefusedByABusyTransitionIsTakenWhenItIsFree) {
  // One host is driven without the mode, so the finish callback set here stays in place and simply
  // counts transitions. The first transition below is only needed to make the stage playable.
  GameScene* host = world.hosts[0];
  host->SetScene(relic->GetDiscoveryScene(), relic);
  int finishes = 0;
  world.transition->SetFinishCallback([&] { ++finishes; });
  host->CanPlay(ETiboTool::Unknown);
  world.ui->ActiveController("DiscoveryScene");
  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));
  world.RunOutTransition();
  ASSERT_TRUE(host->Scene()->IsPlayable());
  // The transition that released the stage has been counted too, so the count starts again here.
  finishes = 0;

  ASSERT_TRUE(world.transition->Ready(ETransitionSceneMethod::Unknown));  // someone else's
  world.Frame();
  world.TapStageOf(0);  // refused: the other transition is running
  // Running out the foreign transition gives the first finish. The stage's repeated request is
  // taken a frame later and gives the second, and five quiet frames then show that it has stopped
  // asking.
  world.RunOutTransition();
  EXPECT_EQ(finishes, 1);
  world.Frame();  // the stage asks again
  EXPECT_TRUE(world.transition->IsBusy());
  world.RunOutTransition();
  EXPECT_EQ(finishes, 2);
  world.Frames(5);
  EXPECT_FALSE(world.transition->IsBusy()) << "asked once more, not for ever";
}

}  // namespace
}  // namespace modes_test
