// The level buttons: a locked level's refusal, the start of a level through the car and the
// cover, and the taps that must not leave a level waiting for a car that never comes.
#include "levelmap/Level.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "levelmap/MapWorld.h"

namespace levelmap_test {
namespace {

// Frames until the cover has closed over the map and opened again (at most ten seconds).
void RunOutTheCover(MapWorld& world) {
  for (int frame = 0; frame < 600 && world.transition->IsBusy(); ++frame) world.Frame();
}

TEST(LevelTest, ALockedLevelSaysNoEveryTimeButShakesOnlyOnce) {
  MapWorld world;
  world.Show();
  Level* locked = world.levels[2];
  ASSERT_TRUE(locked->IsLocked());
  const int tweensBefore = engine::Tweens::ActiveCount();
  world.Tap(3);
  EXPECT_EQ(world.sound->Count(ESoundType::SFX_General_Negative), 1);
  EXPECT_TRUE(locked->IsShaking());
  EXPECT_EQ(engine::Tweens::ActiveCount(), tweensBefore + 1);

  world.Seconds(0.2f);
  world.Tap(3);
  EXPECT_EQ(world.sound->Count(ESoundType::SFX_General_Negative), 2);
  EXPECT_EQ(engine::Tweens::ActiveCount(), tweensBefore + 1) << "no second shake";

  world.Seconds(0.5f);
  EXPECT_FALSE(locked->IsShaking());
  EXPECT_NEAR(locked->GetTransform().LocalEulerAngles().z, 0.0f, 0.01f) << "upright again";
  EXPECT_FALSE(world.car->IsDriving());
  EXPECT_FALSE(locked->IsClicked());
}

TEST(LevelTest, APlayableLevelSendsTheCarClosesTheCoverAndHandsOnItsRelicOnce) {
  MapWorld world;
  world.Show();
  world.Tap(1);
  EXPECT_TRUE(world.car->IsDriving());
  EXPECT_EQ(world.car->TargetCulturalRelicID(), 0);
  EXPECT_EQ(world.sound->Count(ESoundType::SFX_Map_EnterLevel), 1);
  EXPECT_EQ(world.particles->Count(EParticleType::FX_Smok), 1);
  ASSERT_TRUE(world.DriveOut());
  EXPECT_NEAR(world.CarX(), 500.0f, RoadmapCar::kArrivalDistance);
  EXPECT_TRUE(world.transition->IsBusy());
  RunOutTheCover(world);
  ASSERT_EQ(world.selected.size(), 1u);
  EXPECT_EQ(world.selected[0], world.relics[0]);
  EXPECT_FALSE(world.levels[0]->IsClicked());
}

TEST(LevelTest, TappingTheLevelTheCarStandsAtStartsNoDriveAndTheCoverFollowsAtTheNextStep) {
  MapWorld world;
  world.Restore(0);
  world.user.RoadmapCarPositionChanged(0, world.TimeAt(505));
  world.Show();
  world.Tap(1);
  EXPECT_EQ(world.sound->Count(ESoundType::SFX_Map_EnterLevel), 0);
  EXPECT_EQ(world.particles->Count(EParticleType::FX_Smok), 0);
  EXPECT_FALSE(world.path->GetTween().IsPlaying());
  world.Frames(2);  // at least one fixed step
  EXPECT_FALSE(world.car->IsDriving());
  EXPECT_TRUE(world.transition->IsBusy());
  EXPECT_NEAR(world.CarX(), 505.0f, 0.5f) << "the car did not move";
}

TEST(LevelTest, TapsWhileTheCarDrivesOrTheCoverRunsLeaveNoLevelWaiting) {
  MapWorld world;
  world.Restore(0);
  world.Restore(1);
  world.Show();
  world.Tap(3);
  world.Frames(10);
  world.Tap(2);  // the car is on its way to the third level
  EXPECT_FALSE(world.levels[1]->IsClicked());
  EXPECT_EQ(world.car->TargetCulturalRelicID(), 2);
  ASSERT_TRUE(world.DriveOut());
  ASSERT_TRUE(world.transition->IsBusy());
  world.Tap(1);  // the cover into the third level is closing
  EXPECT_FALSE(world.levels[0]->IsClicked());
  EXPECT_FALSE(world.car->IsDriving());
  RunOutTheCover(world);
  ASSERT_EQ(world.selected.size(), 1u);
  EXPECT_EQ(world.selected[0], world.relics[2]);

  // Back on the map, every level answers again.
  world.screen->ClearScene();
  world.Tap(1);
  EXPECT_TRUE(world.car->IsDriving());
  EXPECT_TRUE(world.levels[0]->IsClicked());
}

TEST(LevelTest, AMapLeftWhileTheCoverRunsStartsNoLevelWhenTheCoverCloses) {
  MapWorld world;
  world.Show();
  world.Tap(1);
  ASSERT_TRUE(world.DriveOut());
  ASSERT_TRUE(world.transition->IsBusy());
  world.screen->ClearScene();  // the flow has left the map
  RunOutTheCover(world);
  EXPECT_TRUE(world.selected.empty());
}

TEST(LevelTest, ALevelDestroyedDuringItsStartIsNotCalledBack) {
  MapWorld world;
  world.Show();
  world.Tap(1);
  engine::DestroyImmediate(&world.levels[0]->GetObject());
  world.levels[0] = nullptr;
  ASSERT_TRUE(world.DriveOut());
  EXPECT_FALSE(world.transition->IsBusy()) << "nobody is left to start";
  EXPECT_TRUE(world.selected.empty());
}

}  // namespace
}  // namespace levelmap_test
