/*
 * Destroys the object a tween is moving and checks that the tween ends instead of writing to it.
 * The loss is tried in mid-run, before startup and inside a sequence, where the other children
 * carry on. Each case steps the manager after the destruction, because the tween is found dead or
 * alive on that step.
 */
#include "TweenFixture.h"

using engine::Tween;
using engine::Tweens;

namespace {

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenWithoutTouchingIt) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    Tween (*make)(engine::Transform&);
  };
  const Case cases[] = {
      {"move",
       [](engine::Transform& t) {
         return Tweens::LocalMove(t, {10, 0, 0}, 1);
       }},
      {"shake", [](engine::Transform& t) { return Tweens::ShakePosition(t, 1, 3.0f); }},
      {"jump",
       [](engine::Transform& t) -> Tween {
         return Tweens::Jump(t, {5, 0, 0}, 2, 2, 1);
       }},
      {"path",
       [](engine::Transform& t) {
         return Tweens::LocalPath(t, {{4, 4, 0}}, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object& doomed = scene.CreateObject("Doomed");
    bool killed = false;
    Tween tween = c.make(doomed.GetTransform()).OnKill([&] { killed = true; });
    // Starts the tween on a live target, so the destruction below hits one that is already in
    // motion.
    Step(0.1f);
    engine::DestroyImmediate(&doomed);
    Step(0.1f);  // AddressSanitizer catches any write to the freed transform
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(killed);
  }
}

TEST_F(TweenTest, ATargetDestroyedBeforeStartupKillsTheTween) {
  engine::Object& doomed = scene.CreateObject("Doomed");
  Tween tween = Tweens::Scale(doomed.GetTransform(), 2, 1);
  // No step has run yet, so startup itself meets a target that is gone.
  engine::DestroyImmediate(&doomed);
  Step(0.1f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, InASequenceOnlyTheChildWithALostTargetStops) {
  engine::Object& doomed = scene.CreateObject("Doomed");
  float value2 = 0;
  engine::Sequence sequence = Tweens::NewSequence();
  sequence.Append(Tweens::LocalMove(doomed.GetTransform(), {10, 0, 0}, 1))
      .Join(Tweens::To([&] { return value2; }, [&](float v) { value2 = v; }, 10, 1));
  Step(0.25f);
  engine::DestroyImmediate(&doomed);
  // Together with the first 0.25 s this passes the one-second length, so the surviving child must
  // reach its end value of 10.
  Step(1.0f);
  EXPECT_FLOAT_EQ(value2, 10);
}

}  // namespace
