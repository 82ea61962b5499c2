/*
 * Covers the tweens that do more than blend two values: shakes, jumps, paths, rotations, anchored
 * positions and colour fades. Tests place the target first, since its current state is the start,
 * then step time and compare against positions worked out by hand. Shakes have no simple expected
 * path, so they are checked by bounds, by their end position and by comparing recorded runs.
 */
#include <algorithm>

#include "TweenFixture.h"
#include "engine/core/RectTransform.h"

using engine::Ease;
using engine::PathSettings;
using engine::PathType;
using engine::RotateMode;
using engine::Tween;
using engine::Tweens;

namespace {

// Records the local position after each update. Two recordings can be compared exactly only if
// they use the same step and count.
std::vector<glm::vec3> Frames(engine::Transform& transform, float dt, int count) {
  std::vector<glm::vec3> frames;
  for (int i = 0; i < count; ++i) {
    engine::Tweens::Update(dt, dt);
    frames.push_back(transform.LocalPosition());
  }
  return frames;
}

TEST_F(TweenTest, ShakeMovesAboutAndEndsExactlyAtItsStart) {
  const glm::vec3 origin(3.5f, -2.25f, 1);
  transform().SetLocalPosition(origin);
  Tween shake = Tweens::ShakePosition(transform(), 0.5f, glm::vec3(7, 7, 0));
  shake.SetEase(Ease::InBounce);  // has no effect on a shake
  float furthest = 0;
  // 29 frames are about 0.483 s, just short of the 0.5 s duration, so the shake is still running
  // throughout the loop.
  for (const glm::vec3& p : Frames(transform(), 1.0f / 60.0f, 29)) {
    furthest = std::max(furthest, glm::length(p - origin));
    EXPECT_LE(std::abs(p.x - origin.x), 7.0001f);
    EXPECT_LE(std::abs(p.y - origin.y), 7.0001f);
    // Strength on z is 0, so z must not change at all.
    EXPECT_EQ(p.z, origin.z);
  }
  // Guards against a shake that passes the bounds by hardly moving.
  EXPECT_GT(furthest, 1.0f);
  Step(1.0f / 30.0f);
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(position(), origin);
}

TEST_F(TweenTest, ShakeReplaysTheSamePatternOnRestartAndFromTheSameSeed) {
  Tween shake = Tweens::ShakePosition(transform(), 0.5f, 5.0f).SetAutoKill(false);
  // Ten steps of 0.05 s cover the whole run. Auto-kill is off so that the finished shake can be
  // restarted.
  const std::vector<glm::vec3> first = Frames(transform(), 0.05f, 10);
  shake.Restart();
  EXPECT_EQ(Frames(transform(), 0.05f, 10), first);

  // Drops the first shake, which is kept after finishing, so that only the new one moves the
  // transform.
  Tweens::Reset();
  transform().SetLocalPosition({0, 0, 0});
  // The seed has to equal the one in force when the first shake was created, or the recordings
  // differ.
  engine::Random::Seed(1234);
  Tweens::ShakePosition(transform(), 0.5f, 5.0f);
  EXPECT_EQ(Frames(transform(), 0.05f, 10), first);
}

TEST_F(TweenTest, KillFalseLeavesAShakeDisplacedAndCompleteRestoresIt) {
  Tween left = Tweens::ShakePosition(transform(), 1.0f, 5.0f, 10, 0);
  Step(0.05f);
  left.Kill();
  EXPECT_NE(position(), glm::vec3(0));
  // Undoes the displacement left by the kill, so the second shake starts from zero and should
  // return there.
  transform().SetLocalPosition({0, 0, 0});
  Tween completed = Tweens::ShakePosition(transform(), 1.0f, 5.0f);
  Step(0.05f);
  completed.Complete();
  EXPECT_EQ(position(), glm::vec3(0));
}

TEST_F(TweenTest, ShakeOfNoDurationMakesNoTween) {
  // The returned handle tests false, so callers can detect that nothing was created.
  EXPECT_FALSE(Tweens::ShakePosition(transform(), 0.0f));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RotationShakeTurnsAboutTheScreenAxisAndEndsWhereItBegan) {
  transform().SetLocalEulerAngles({0, 0, 30});
  Tweens::ShakeRotation(transform(), 0.5f, 20.0f);
  Step(0.04f);
  EXPECT_GT(std::abs(transform().LocalEulerAngles().z - 30.0f), 0.01f);
  Step(0.5f);
  // Compared with a tolerance because the angle is read back from a rotation.
  EXPECT_NEAR(transform().LocalEulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(TweenTest, JumpHopsAndLandsOnItsEnd) {
  transform().SetLocalPosition({0, 0, 0});
  const glm::vec3 end(10, 4, 0);
  Tweens::Jump(transform(), end, 3.0f, 2, 1.0f);
  float highest = 0;
  int descents = 0;
  float previousY = 0;
  bool rising = true;
  for (int i = 0; i < 60; ++i) {
    Step(1.0f / 60.0f);
    const float y = position().y;
    highest = std::max(highest, y);
    // Counts the first falling frame after a rise, so each hop adds one however many frames it
    // falls for.
    if (rising && y < previousY) ++descents;
    rising = y >= previousY;
    previousY = y;
  }
  EXPECT_NEAR(position().x, end.x, 1e-4f);
  EXPECT_NEAR(position().y, end.y, 1e-4f);
  EXPECT_GT(highest, end.y) << "the hops rise above the baseline";
  EXPECT_EQ(descents, 2) << "two hops";
}

TEST_F(TweenTest, PathEndsOnItsLastWaypointAtConstantSpeed) {
  transform().SetLocalPosition({0, 0, 0});
  // The start position is not listed among the waypoints. The path is 20 units long over 2 s, so
  // 0.5 s covers 5 units and 1.5 s covers 15, which is halfway up the second leg.
  Tween path = Tweens::LocalPath(transform(), {{10, 0, 0}, {10, 10, 0}}, 2.0f);
  path.SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(glm::length(position() - glm::vec3(5, 0, 0)), 0, 1e-4f);
  Step(1.0f);
  EXPECT_NEAR(glm::length(position() - glm::vec3(10, 5, 0)), 0, 1e-4f);
  Step(0.5f);
  EXPECT_EQ(position(), glm::vec3(10, 10, 0));
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsWaypointsAndReportsThem) {
  transform().SetLocalPosition({0, 0, 0});
  std::vector<int> reached;
  Tween path = Tweens::LocalPath(transform(), {{5, 5, 0}, {10, 0, 0}, {15, 5, 0}}, 1.0f,
                                 PathSettings{PathType::CatmullRom, false, 20},
                                 [&](int index) { reached.push_back(index); });
  path.SetEase(Ease::Linear);
  float highest = 0;
  // The limit of 200 steps is 2 s for a 1 s path, so a tween that failed to finish could not hang
  // the test.
  for (int i = 0; i < 200 && path.IsActive(); ++i) {
    Step(0.01f);
    highest = std::max(highest, position().y);
  }
  EXPECT_EQ(position(), glm::vec3(15, 5, 0));
  EXPECT_GT(highest, 4.5f);
  // Indices start at 1 for the first listed waypoint, and the starting point is not reported.
  EXPECT_EQ(reached, (std::vector<int>{1, 2, 3}));
}

TEST_F(TweenTest, RelativePathOffsetsEveryWaypointByTheStart) {
  transform().SetLocalPosition({1, 2, 0});
  Tweens::LocalPath(transform(), {{0, 3, 0}, {4, 3, 0}}, 1.0f).SetRelative();
  Step(1.0f);
  // Each waypoint is offset from the start (1, 2), not from the one before it, which would end at
  // (5, 8).
  EXPECT_EQ(position(), glm::vec3(5, 5, 0));
}

TEST_F(TweenTest, RotationTakesTheShortWayOrTurnsExactlyWhenRelative) {
  struct Case {
    float start;
    float given;
    RotateMode mode;
    bool relative;
    float halfway;  // turn made at the halfway point
  };
  // Fast takes the short way, so 0 to 270 is a turn of -90 and 350 to 10 a turn of +20. With
  // FastBeyond360 or a relative tween the given angle is turned in full.
  const Case cases[] = {
      {0, 270, RotateMode::Fast, false, -45},          {350, 10, RotateMode::Fast, false, 10},
      {0, 720, RotateMode::FastBeyond360, false, 360}, {0, -360, RotateMode::Fast, true, -180},
      {0, 450, RotateMode::Fast, true, 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    // Each case stops halfway, so the unfinished tween must go before the next one uses the same
    // transform.
    Tweens::Reset();
    float turned = 0;
    transform().SetLocalEulerAngles({0, 0, c.start});
    Tweens::LocalRotate(transform(), c.given, 1, c.mode)
        .SetEase(Ease::Linear)
        .SetRelative(c.relative);
    Step(0.5f);
    // Compare as a turn: angles read back from the rotation wrap into (-180, 180].
    turned = std::remainder(transform().LocalEulerAngles().z - c.start - c.halfway, 360.0f);
    EXPECT_NEAR(turned, 0, 1e-3f);
  }
}

TEST_F(TweenTest, AnchoredPositionTweensTheRectTransform) {
  engine::Object& panel = scene.CreateObject("Panel", engine::TransformKind::Rect);
  // The cast is unchecked and relies on the object having been created with the Rect kind.
  auto& rect = static_cast<engine::RectTransform&>(panel.GetTransform());
  rect.SetAnchoredPosition({10, 20});
  Tweens::AnchorPos(rect, {30, 0}, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(20, 10));
}

TEST_F(TweenTest, FadeWritesOnlyAlphaOverTheCurrentColour) {
  glm::vec4 color(1, 0.5f, 0.25f, 1);
  Tween fade = Tweens::Fade([&] { return color; }, [&](glm::vec4 c) { color = c; }, 0, 1)
                   .SetEase(Ease::Linear);
  Step(0.5f);
  color.r = 0.1f;  // someone else changes the colour meanwhile
  Step(0.25f);
  // The outside change to red survives because the fade takes the other channels from the getter
  // on each write.
  EXPECT_EQ(color, glm::vec4(0.1f, 0.5f, 0.25f, 0.25f));
  Tweens::Color([&] { return color; }, [&](glm::vec4 c) { color = c; }, glm::vec4(0), 1)
      .SetEase(Ease::Linear);
  // Both tweens write alpha, so the fade is stopped to leave the colour tween alone with it.
  fade.Kill();
  Step(1.0f);
  EXPECT_EQ(color, glm::vec4(0));
}

}  // namespace
