/*
 * Drives a component that builds a tween from its authored fields when the scene runs pending
 * starts. Tests therefore change fields between adding the component and that call, then step time
 * and control playback through the component. Position shows the progress, and the component's
 * tween handle shows whether a tween currently exists.
 */
#include "TweenFixture.h"
#include "engine/tween/TweenAnimation.h"

using engine::Ease;
using engine::LoopType;
using engine::TweenAnimation;
using engine::TweenAnimationType;

namespace {

class TweenAnimationTest : public TweenTest {
 protected:
  // Sets up a linear move to y = 10 and back, 1 s each way. With auto-kill off, the tween stays
  // available after finishing. Callers may adjust the fields until the starts run.
  TweenAnimation& Authored() {
    auto& animation = object->AddComponent<TweenAnimation>();
    animation._animationType = TweenAnimationType::LocalMove;
    animation._endValueV3 = {0, 10, 0};
    animation._duration = 1;
    animation._ease = Ease::Linear;
    animation._loops = 2;
    animation._loopType = LoopType::Yoyo;
    animation._autoKill = false;
    return animation;
  }
};

TEST_F(TweenAnimationTest, BuildsOnStartAndPlaysItsAuthoredTween) {
  TweenAnimation& animation = Authored();
  EXPECT_FALSE(animation.GetTween());
  scene.RunPendingStarts();
  ASSERT_TRUE(animation.GetTween());
  Step(0.5f);
  EXPECT_EQ(position(), glm::vec3(0, 5, 0));
  Step(1.0f);
  EXPECT_EQ(position(), glm::vec3(0, 5, 0)) << "on the way back";
  Step(0.5f);
  EXPECT_EQ(position(), glm::vec3(0, 0, 0));
  // Can be asked only because the finished tween was not killed.
  EXPECT_TRUE(animation.GetTween().IsComplete());
}

TEST_F(TweenAnimationTest, RestartPlaysFromTheBeginningAndRewindGoesBackToTheStart) {
  TweenAnimation& animation = Authored();
  scene.RunPendingStarts();
  Step(0.75f);
  animation.Restart();
  EXPECT_EQ(position(), glm::vec3(0, 0, 0));
  Step(0.25f);
  // A quarter of a second from the beginning; continuing from 0.75 s would have reached 10.
  EXPECT_EQ(position(), glm::vec3(0, 2.5f, 0));
  animation.Rewind();
  EXPECT_EQ(position(), glm::vec3(0, 0, 0));
  Step(0.5f);
  EXPECT_EQ(position(), glm::vec3(0, 0, 0)) << "rewound means stopped";
}

TEST_F(TweenAnimationTest, WithoutAutoPlayItWaitsForPlay) {
  TweenAnimation& animation = Authored();
  // Has to be set before the pending starts run, since that is when the tween is built.
  animation._autoPlay = false;
  scene.RunPendingStarts();
  Step(0.5f);
  EXPECT_EQ(position(), glm::vec3(0));
  animation.Play();
  Step(0.5f);
  EXPECT_EQ(position(), glm::vec3(0, 5, 0));
}

TEST_F(TweenAnimationTest, AnAutoKilledAnimationIsBuiltAgainOnRestart) {
  TweenAnimation& animation = Authored();
  animation._loops = 1;
  animation._autoKill = true;
  animation._isRelative = true;
  scene.RunPendingStarts();
  Step(1.0f);
  EXPECT_FALSE(animation.GetTween());
  animation.Restart();
  Step(1.0f);
  // The rebuilt relative tween reads its start again, at y = 10, and adds another 10. Replaying
  // the first one would have ended at 10.
  EXPECT_EQ(position(), glm::vec3(0, 20, 0));
}

TEST_F(TweenAnimationTest, DescribesItsAuthoredFields) {
  const engine::TypeInfo& info = engine::TypeRegistry::Instance().Of<TweenAnimation>();
  EXPECT_EQ(info.name, "TweenAnimation");
  TweenAnimation& animation = Authored();
  // Registered names drop the leading underscore of the members.
  float* duration = info.FieldValue<float>(animation, "duration");
  ASSERT_NE(duration, nullptr);
  EXPECT_EQ(*duration, 1.0f);
  for (const char* name : {"animationType", "endValueV3", "delay", "ease", "loops", "loopType",
                           "isRelative", "autoPlay", "autoKill"}) {
    EXPECT_NE(info.Field(name), nullptr) << name;
  }
}

TEST_F(TweenAnimationTest, DestroyingTheComponentKillsItsTween) {
  TweenAnimation& animation = Authored();
  scene.RunPendingStarts();
  // The handle is copied first, because the component reference is dangling after the destruction.
  engine::Tween tween = animation.GetTween();
  engine::DestroyImmediate(&animation);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace

namespace {

TEST_F(TweenAnimationTest, AnEndlessLoopTooShortToMeasurePlaysWithoutStallingTheFrame) {
  TweenAnimation& animation = Authored();
  // A 1/60 s frame spans about 167 million loops of this length, so playing them one by one would
  // stall the update.
  animation._duration = 1e-10f;
  animation._loops = -1;
  animation._loopType = LoopType::Restart;
  scene.RunPendingStarts();
  Step(1.0f / 60.0f, 3);
  ASSERT_TRUE(animation.GetTween());
  EXPECT_TRUE(animation.GetTween().IsPlaying());
  // Where in the loop the playhead lands is left open; only the range of the move is required.
  EXPECT_GE(position().y, 0.0f);
  EXPECT_LE(position().y, 10.0f);
}

}  // namespace
