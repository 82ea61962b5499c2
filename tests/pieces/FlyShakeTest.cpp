/*
 * Drives Fly and Shake one frame at a time and checks where they leave their object and how often
 * they call back. A flight starts with MoveTo and goes on over the following frames until the
 * arrive callback; a shake starts with Play and goes on until IsFinish. The callbacks add to two
 * counters in the fixture. Two tests destroy the component midway and then run more frames, in
 * which its counter must stay at zero.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "pieces/Fly.h"
#include "pieces/FlyTarget.h"
#include "pieces/Shake.h"
#include "pieces/ToolWorld.h"
#include "support/AuthoredFields.h"

namespace pieces_test {
namespace {

using testsupport::SetField;

// The angle on screen, from -180 to 180 degrees.
float ScreenAngle(const engine::Object& object) {
  // A turn of -5 degrees can be reported as 355; taking 360 from values above 180 makes it -5
  // again, so the lowest and highest swing can be compared as plain numbers.
  float z = object.GetTransform().LocalEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

struct FlyShakeTest : ::testing::Test {
  ToolWorld world;
  int arrivals = 0;
  int finishes = 0;
};

TEST_F(FlyShakeTest, AFlightReachesItsTargetOnceAndASecondMoveToDuringItIsIgnored) {
  engine::Object& tray = world.ui.Element("Tray", {700, 300}, {200, 100});
  FlyTarget& target = tray.AddComponent<FlyTarget>();
  engine::Object& piece = world.ui.Element("Piece", {-700, -300}, {80, 80});
  Fly& fly = piece.AddComponent<Fly>();
  // The target is set before the first frame; a Fly left without one makes its own, as the next
  // test shows.
  SetField(fly, "_target", engine::Ref<FlyTarget>(&target));
  fly.SetArriveCallback([this] { ++arrivals; });
  world.Frame();

  fly.MoveTo();
  world.Frames(3);
  ASSERT_EQ(fly.State(), Fly::EState::Fly);
  // The flight is under way, so this call must change neither the target's place nor the number of
  // arrivals.
  fly.MoveTo(glm::vec2(-900, -500));
  EXPECT_NEAR(tray.GetTransform().Position().x, 700, 0.5f) << "the target stays put";
  // The cap of 600 frames turns a flight that never arrives into a failed check instead of an
  // endless loop.
  int frames = 0;
  while (arrivals == 0 && frames++ < 600) world.Frame();
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(target.IsArrived(RectOf(piece)));
  EXPECT_EQ(fly.State(), Fly::EState::Unknown);
  // Thirty more frames give a wrongly repeated callback the chance to show.
  world.Frames(30);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(piece.GetTransform().Position().z, 0.0f);
}

TEST_F(FlyShakeTest, WithoutATargetTheFlyMakesOneAndRemovesItWithItself) {
  engine::Object& panel = world.ui.Element("Panel", {0, 0}, {1920, 1080});
  engine::Object& piece = world.ui.Element("Piece", {0, 0}, {80, 80}, &panel);
  Fly& fly = piece.AddComponent<Fly>();
  fly.SetArriveCallback([this] { ++arrivals; });
  world.Frame();
  ASSERT_NE(fly.Target(), nullptr);
  // A Ref turns false once its object is destroyed, so it can be tested after the piece is gone.
  engine::Ref<FlyTarget> made = fly.Target();
  fly.MoveTo(glm::vec2(600, 200));
  int frames = 0;
  while (arrivals == 0 && frames++ < 600) world.Frame();
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(piece.GetTransform().Position().x, 600, 100);

  engine::Destroy(&piece);
  world.Frames(2);
  EXPECT_FALSE(made) << "the made target is not left behind";
}

TEST_F(FlyShakeTest, AFlyDestroyedMidFlightNeverCallsBack) {
  engine::Object& piece = world.ui.Element("Piece", {0, 0}, {80, 80});
  Fly& fly = piece.AddComponent<Fly>();
  fly.SetArriveCallback([this] { ++arrivals; });
  fly.MoveTo(glm::vec2(800, 400));
  world.Frames(3);
  // Only the component goes; the piece stays, and the 120 frames are there to reveal a callback
  // left behind.
  engine::DestroyImmediate(&fly);
  world.Frames(120);
  EXPECT_EQ(arrivals, 0);
}

TEST_F(FlyShakeTest, AShakeRocksAboutTheRestAngleAndPutsTheObjectBack) {
  engine::Object& clod = world.ui.Element("Clod", {100, 50}, {200, 200});
  clod.GetTransform().SetLocalEulerAngles({0, 0, 10});
  Shake& shake = clod.AddComponent<Shake>();
  SetField(shake, "_time", 0.2f);
  shake.SetFinishCallback([this] { ++finishes; });
  world.Frame();
  shake.Play();
  // Both start beyond any angle, so the first sample replaces them.
  float low = 1e9f, high = -1e9f;
  int frames = 0;
  while (!shake.IsFinish() && frames++ < 60) {
    world.Frame();
    // On the finishing frame the object is already back at its rest angle, which is no swing to
    // sample.
    if (shake.IsFinish()) break;
    float z = ScreenAngle(clod);
    low = std::min(low, z);
    high = std::max(high, z);
    if (frames == 4) {
      shake.Play();  // ignored: the running shake keeps its own clock
    }
  }
  // The rest angle is 10 and the swing is 15 to each side, hence 25 and -5.
  EXPECT_NEAR(high, 25.0f, 0.1f);
  EXPECT_NEAR(low, -5.0f, 0.1f);
  // 0.2 s at one swing a frame is about twelve swings, plus the first and the last frame; a
  // second Play restarting the clock would have added four.
  EXPECT_GE(frames, 13);
  EXPECT_LE(frames, 15);
  EXPECT_EQ(finishes, 1);
  EXPECT_NEAR(ScreenAngle(clod), 10.0f, 1e-3f);
  EXPECT_NEAR(clod.GetTransform().Position().x, 100.0f, 1e-3f);
}

TEST_F(FlyShakeTest, AShakeDestroyedMidwayRestoresThePlacementAndDropsItsCallback) {
  engine::Object& clod = world.ui.Element("Clod", {0, 0}, {200, 200});
  Shake& shake = clod.AddComponent<Shake>();
  shake.SetFinishCallback([this] { ++finishes; });
  shake.Play();
  world.Frames(3);
  // The object must be off its rest angle here, or the check for 0 after the destruction would
  // prove nothing.
  EXPECT_NE(ScreenAngle(clod), 0.0f);
  engine::DestroyImmediate(&shake);
  world.Frames(20);
  EXPECT_NEAR(ScreenAngle(clod), 0.0f, 1e-3f);
  EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace pieces_test
