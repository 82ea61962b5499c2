// When the idle hint starts, stops and never starts.
#include "modes/HintAnimation.h"

#include <gtest/gtest.h>

#include "modes/StageWorld.h"

namespace modes_test {
namespace {

class HintAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hints are stored in the order of kHostNames, so index 0 is the one under DiscoveryScene, the
    // host activated on the next line.
    hint = world.hints[0];
    world.ui->ActiveController("DiscoveryScene");  // the hint's host is shown
    target = &world.scene->CreateObject("Barrier", engine::TransformKind::Rect);
  }

  // One playable frame, with a finger down or not.
  void Frame(bool finger = false) {
    TouchList touches;
    if (finger) touches.push_back(std::make_shared<TouchControlData>());
    // The world steps without any touch; the finger reaches the hint through UpdateTimer alone, so
    // nothing else in the world reacts to it.
    world.Frame();
    hint->UpdateTimer(touches);
  }
  void Idle(float seconds) {
    // The half rounds to the nearest whole frame, so a product just under a whole number doesn't
    // lose one: 14.9 s gives 894 frames and 0.2 s gives 12.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
  }
  // Child 1 is the "Ghost" object, which WireHints stores as the hint's _hint field.
  engine::Object* Ghost() const { return &hint->GetObject().Child(1); }

  StageWorld world;
  HintAnimation* hint = nullptr;
  engine::Object* target = nullptr;
};

TEST_F(HintAnimationTest, EachKindStartsAfterFifteenIdleSecondsAndATouchHidesIt) {
  for (EHintType type : {EHintType::Discovery, EHintType::Dig, EHintType::Clean,
                         EHintType::Repair_Before, EHintType::Repair_After}) {
    SCOPED_TRACE(static_cast<int>(type));
    hint->ShowHint(
        type, [this] { return target; }, nullptr, [] { return glm::vec3(100, 0, 0); });
    // One hint serves all five types, so a touch first sets the idle time to zero. The waits then
    // add up to 906 frames, 15.1 s, with the threshold between the two checks.
    Frame(true);
    Idle(14.9f);
    EXPECT_FALSE(hint->IsShowing());
    Idle(0.2f);
    EXPECT_TRUE(hint->IsShowing());
    Frame(true);
    EXPECT_FALSE(hint->IsShowing());
    EXPECT_FALSE(Ghost()->ActiveSelf());
    EXPECT_EQ(hint->IdleTime(), 0.0f);
  }
}

TEST_F(HintAnimationTest, AHeldFingerKeepsTheIdleTimeAtZero) {
  hint->ShowHint(
      EHintType::Clean, [this] { return target; }, nullptr, nullptr);
  // Twenty seconds, well past the fifteen after which an untouched hint would show.
  for (int i = 0; i < 20 * 60; ++i) Frame(true);
  EXPECT_EQ(hint->IdleTime(), 0.0f);
  EXPECT_FALSE(hint->IsShowing());
}

TEST_F(HintAnimationTest, ATouchOnTheFrameTheHintWouldStartRestartsTheWait) {
  hint->ShowHint(
      EHintType::Dig, [this] { return target; }, nullptr, nullptr);
  // 900 frames bring the wait up to the limit without passing it. The touch lands on frame 901,
  // and the 600 frames after it would be far past the limit if the count had gone on.
  Idle(15.0f);
  EXPECT_FALSE(hint->IsShowing()) << "15 s is not yet past 15 s";
  Frame(true);
  EXPECT_FALSE(hint->IsShowing());
  Idle(10.0f);
  EXPECT_FALSE(hint->IsShowing());
}

TEST_F(HintAnimationTest, NoPositionOrNoKnownTypeNeverStarts) {
  hint->ShowHint(
      EHintType::Discovery, [] { return static_cast<engine::Object*>(nullptr); }, nullptr, nullptr);
  Idle(40.0f);
  EXPECT_FALSE(hint->IsShowing()) << "no barrier left: no hint";
  hint->ShowHint(
      EHintType::Unknown, [this] { return target; }, nullptr, nullptr);
  Idle(40.0f);
  EXPECT_FALSE(hint->IsShowing());
}

TEST_F(HintAnimationTest, TheHintRepeatsUntilTouchedAndPauseRewindsIt) {
  hint->ShowHint(
      EHintType::Clean, [this] { return target; }, nullptr, nullptr);
  Idle(15.1f);
  ASSERT_TRUE(hint->IsShowing());
  Idle(9.0f);  // two cycles of 4 s
  EXPECT_TRUE(hint->IsShowing());
  hint->Pause();
  EXPECT_FALSE(hint->IsShowing());
  // Twice the usual wait, so time still being counted during the pause would show. Restart then
  // needs a full 15.1 s again.
  Idle(30.0f);
  EXPECT_FALSE(hint->IsShowing()) << "paused: no waiting";
  hint->Restart();
  Idle(15.1f);
  EXPECT_TRUE(hint->IsShowing());
}

TEST_F(HintAnimationTest, HidingTheHostDropsTheConfiguration) {
  hint->ShowHint(
      EHintType::Clean, [this] { return target; }, nullptr, nullptr);
  world.ui->DeactiveController("DiscoveryScene");
  world.ui->ActiveController("DiscoveryScene");
  // ShowHint isn't called again after the host returns, so these 20 s would start the hint if the
  // old setup had survived.
  Idle(20.0f);
  EXPECT_FALSE(hint->IsShowing()) << "the next stage sets up its own hint";
}

}  // namespace
}  // namespace modes_test
