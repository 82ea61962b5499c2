// The road-map car: drives along its path on the physics step and arrives exactly once, however
// fast it is; faces the way it drives; drops a drive when the map is hidden; and its place on
// the road survives a restart through the save file.
#include "levelmap/RoadmapCar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "levelmap/MapWorld.h"
#include "persistence/GameDataManager.h"
#include "persistence/UserData.h"
#include "persistence/UserSerializedData.h"
#include "shell/GamePlayStatics.h"

namespace levelmap_test {
namespace {

TEST(RoadmapCarTest, ArrivesOnceAtTheTargetAndNotAtTheEndOfTheRoadHoweverFastItDrives) {
  struct Case {
    const char* name;
    float pathDuration;  // seconds for 3000 units
  };
  // The last one covers 150 units a physics step, far more than the arrival window is wide.
  for (Case c : {Case{"slow", 20}, Case{"brisk", 4}, Case{"fast", 0.4f}}) {
    SCOPED_TRACE(c.name);
    MapWorld world(MapLayout{3000, {500, 1500, 2500}, c.pathDuration});
    int arrivals = 0;
    world.car->SetOnPositionCallback([&] { ++arrivals; });
    // The target lies 200 above the road, as the level buttons do, so the car can match its x but
    // never its height.
    world.car->MoveTowards({1500, 200, 0}, 1);
    ASSERT_TRUE(world.DriveOut());
    EXPECT_EQ(arrivals, 1);
    // The car can stop only on a physics step, so it may be off by one step's travel on top of the
    // arrival distance. For the fast car that allows 150 units more.
    EXPECT_LT(std::fabs(world.CarX() - 1500),
              3000 / c.pathDuration * 0.02f + RoadmapCar::kArrivalDistance);
    // Another 30 frames give a second arrival time to show up, and the stopped path time to start
    // again.
    world.Seconds(0.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(world.path->GetTween().IsPlaying()) << "the car waits where it stopped";

    // It answers the next tap.
    world.car->SetOnPositionCallback([&] { ++arrivals; });
    world.car->MoveTowards({2500, 200, 0}, 2);
    ASSERT_TRUE(world.DriveOut());
    // The count runs on from the first drive, so 2 means that each drive reported one arrival.
    EXPECT_EQ(arrivals, 2);
    EXPECT_LT(std::fabs(world.CarX() - 2500),
              3000 / c.pathDuration * 0.02f + RoadmapCar::kArrivalDistance);
  }
}

TEST(RoadmapCarTest, ALevelOffTheEndOfTheRoadStillEndsTheDriveWhereTheRoadEnds) {
  for (float target : {3400.0f, -400.0f}) {
    SCOPED_TRACE(target);
    MapWorld world;
    // Starting at the middle leaves 1500 units to either end, about 5 seconds at 300 units a
    // second, well inside DriveOut's limit.
    world.car->SetPosition(world.TimeAt(1500));
    int arrivals = 0;
    world.car->SetOnPositionCallback([&] { ++arrivals; });
    world.car->MoveTowards({target, 200, 0}, 1);
    ASSERT_TRUE(world.DriveOut()) << "a car that cannot get closer must not drive for ever";
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(world.CarX(), target > 0 ? 3000.0f : 0.0f, 1.0f);
  }
}

TEST(RoadmapCarTest, TurnsRoundAndDrivesBackwardsToTheLeftAndStaysTurnedForASecondLeftDrive) {
  MapWorld world;
  const glm::quat upright = world.carBody->GetTransform().LocalRotation();
  world.car->SetPosition(world.TimeAt(2500));
  const glm::vec3 start = world.car->GetTransform().LocalPosition();
  world.car->MoveTowards({1500, 200, 0}, 1);
  // Ten frames cover about 50 of the 1000 units, so the direction and the turned body are checked
  // in the middle of the drive.
  world.Frames(10);
  EXPECT_LT(world.CarX(), start.x) << "driving backwards along the road";
  EXPECT_FALSE(world.car->FacesRight());
  const glm::quat turned = world.carBody->GetTransform().LocalRotation();
  // The dot product of two unit rotations is the cosine of half the angle between them: 0 for half
  // a turn, 1 for the same facing. The absolute value is needed because a quaternion and its
  // negative are the same rotation.
  EXPECT_NEAR(std::fabs(glm::dot(turned, upright)), 0.0f, 1e-4f)
      << "half a turn about the vertical";
  ASSERT_TRUE(world.DriveOut());
  EXPECT_NEAR(world.CarX(), 1500, RoadmapCar::kArrivalDistance);

  world.car->MoveTowards({500, 200, 0}, 0);
  // Checked before any frame runs, so the facing has to be settled when the drive starts. A car
  // that flipped on every leftward drive, instead of setting its side, would face right here.
  EXPECT_FALSE(world.car->FacesRight());
  EXPECT_NEAR(std::fabs(glm::dot(world.carBody->GetTransform().LocalRotation(), turned)), 1.0f,
              1e-4f)
      << "still facing left, not turned back round";
  ASSERT_TRUE(world.DriveOut());

  world.car->MoveTowards({2500, 200, 0}, 2);
  EXPECT_TRUE(world.car->FacesRight());
  EXPECT_NEAR(std::fabs(glm::dot(world.carBody->GetTransform().LocalRotation(), upright)), 1.0f,
              1e-4f);
  ASSERT_TRUE(world.DriveOut());
  EXPECT_NEAR(world.CarX(), 2500, RoadmapCar::kArrivalDistance);
}

TEST(RoadmapCarTest, HidingTheMapMidDriveDropsTheDriveAndItsArrival) {
  MapWorld world;
  int arrivals = 0;
  world.car->SetOnPositionCallback([&] { ++arrivals; });
  world.car->MoveTowards({2500, 200, 0}, 2);
  // After 20 frames the car has gone about 100 of 2500 units, so hiding the map really interrupts
  // a drive.
  world.Frames(20);
  ASSERT_TRUE(world.car->IsDriving());
  world.ui->DeactiveController("LevelScreen");
  EXPECT_FALSE(world.car->IsDriving());
  // -1 stands for no target; 0 would not do, since it is the id of the first relic.
  EXPECT_EQ(world.car->TargetCulturalRelicID(), -1);
  EXPECT_FALSE(world.sound->IsPlaying(ESoundType::SFX_Map_EnterLevel, &world.ui->GetObject()))
      << "the engine sound ends with the drive";
  EXPECT_EQ(world.particles->stopped.size(), 1u) << "and so does the smoke";
  const float stoppedAt = world.car->Position();
  world.ui->ActiveController("LevelScreen");
  // Showing the map again must not resume the dropped drive: in these two seconds a path still
  // playing would move the car about 600 units.
  world.Seconds(2);
  EXPECT_EQ(arrivals, 0);
  EXPECT_FLOAT_EQ(world.car->Position(), stoppedAt);

  // A new drive starts afresh, with its own arrival.
  world.car->SetOnPositionCallback([&] { arrivals += 10; });
  world.car->MoveTowards({2500, 200, 0}, 2);
  ASSERT_TRUE(world.DriveOut());
  // The new action adds 10 and the dropped one adds 1, so exactly 10 shows that the new one ran
  // once and the old one did not come back with it.
  EXPECT_EQ(arrivals, 10);
}

TEST(RoadmapCarTest, TheNewArrivalActionAndTargetWaitWhileADriveIsUnderWay) {
  MapWorld world;
  int first = 0, second = 0;
  world.car->SetOnPositionCallback([&] { ++first; });
  world.car->MoveTowards({1500, 200, 0}, 1);
  world.car->SetOnPositionCallback([&] { ++second; });
  // Both calls made during the drive are without effect: the target stays relic 1, the first
  // action is the one that runs, and the car stops at 1500 instead of going on to 2500.
  world.car->MoveTowards({2500, 200, 0}, 2);
  EXPECT_EQ(world.car->TargetCulturalRelicID(), 1);
  ASSERT_TRUE(world.DriveOut());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_NEAR(world.CarX(), 1500, RoadmapCar::kArrivalDistance);
}

TEST(RoadmapCarTest, ThePlaceWhereARelicWasRestoredSurvivesARestart) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("relicyard-car-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dataDir);
  engine::Device::OverridePersistentDataPath(dataDir.string());
  // A save is accepted only on the device that wrote it; otherwise the loader starts a fresh
  // block. Both loads therefore need the same fixed identifier, set before the first one.
  engine::Device::OverrideUniqueIdentifier("car-test-device");
  std::string error;
  auto settings = engine::BuildSettings::LoadFromFile(
      RELICYARD_SOURCE_DIR "/config/build-settings.json", &error);
  ASSERT_TRUE(settings) << error;
  // The settings hold the save's cipher key, so they have to be installed before anything is
  // loaded or saved.
  engine::BuildSettings::Install(*settings);
  float stored = 0;
  {
    // Each world has its own scope: the first is torn down completely before the second is built,
    // as a restart would do, and only the file carries the place across.
    MapWorld world;
    engine::Object& managers = world.scene->CreateObject("Saves");
    auto& userData = managers.AddComponent<UserData>();
    auto& saves = managers.AddComponent<Tessel::GameDataManager>();
    saves.gameData = &userData;
    saves.Load();
    // This user belongs to the loaded block and so ends up in the file. The world's own user
    // member is not part of the save.
    User& user = saves.Data<UserSerializedData>()->AddUser();
    world.car->MoveTowards({1500, 200, 0}, 1);
    ASSERT_TRUE(world.DriveOut());
    stored = world.car->Position();
    // What the flow does once the relic is restored.
    user.CulturalRelicUnlocked(1);
    // The place is stored under the relic's id and as path time, about 5 seconds for x 1500. Both
    // this and the unlocking have to come before Save to be in the file.
    user.RoadmapCarPositionChanged(1, world.car->Position());
    ASSERT_TRUE(saves.Save());
  }
  {
    MapWorld world;
    engine::Object& managers = world.scene->CreateObject("Saves");
    auto& userData = managers.AddComponent<UserData>();
    auto& saves = managers.AddComponent<Tessel::GameDataManager>();
    saves.gameData = &userData;
    saves.Load();
    ASSERT_EQ(saves.Data<UserSerializedData>()->GetUserCount(), 1);
    // The constructor made the world's own empty user current. The loaded one has to replace it
    // before Show, or the car would be put at the start of the road.
    GamePlayStatics::Reset();
    GamePlayStatics::SetCurrentUser(saves.Data<UserSerializedData>()->GetUser(0));
    world.Show();
    EXPECT_NEAR(world.car->Position(), stored, 1e-4f);
    EXPECT_NEAR(world.CarX(), 1500, RoadmapCar::kArrivalDistance);
  }
  // The overrides outlast this test because they are process-wide. They are withdrawn before the
  // folder goes, so that no later test is pointed at a deleted path.
  engine::Device::OverridePersistentDataPath(std::nullopt);
  engine::Device::OverrideUniqueIdentifier(std::nullopt);
  std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace levelmap_test
