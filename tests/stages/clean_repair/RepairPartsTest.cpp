// The parts of the repair stage around the fragments: the relic's name in the device language,
// the introduction board coming forward, the pulsing check button and the hint's hand.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "RepairWorld.h"

namespace {

using repair_test::RepairWorld;
using repair_test::WorldOptions;
using Phase = RepairGamePlayScene::EPhase;
using World = RepairWorld<BCRepairGamePlayScene>;

// Plays the stage until its check buttons wait for a press.
void ReachCheck(World& world) {
  // The ASSERT lines return only from this helper, so a caller has to look at HasFatalFailure
  // before it goes on.
  world.Start();
  world.PlaceBoth();
  ASSERT_TRUE(world.RunUntil(Phase::BringTool, 1));
  // The fake hand never reports its arrival by itself; without this call the stage would stay in
  // BringTool.
  world.hand->Arrive();
  ASSERT_TRUE(world.RunUntil(Phase::Wipe, 1));
  ASSERT_TRUE(world.PlayGoalsUntil(Phase::Check));
}

TEST(RepairNameLabelsTest, TheDeviceLanguageChoosesTheNameLabels) {
  struct Case {
    engine::SystemLanguage language;
    bool simplified, pinyin, traditional, english;
  };
  // Plain Chinese is expected to act as simplified, and German, which has no label of its own,
  // falls back to English.
  const Case cases[] = {
      {engine::SystemLanguage::ChineseTraditional, false, false, true, false},
      {engine::SystemLanguage::ChineseSimplified, true, true, false, false},
      {engine::SystemLanguage::Chinese, true, true, false, false},
      {engine::SystemLanguage::English, false, false, false, true},
      {engine::SystemLanguage::German, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::SystemLanguageName(c.language)));
    // Each language needs a fresh world: Start writes the static language first and only then runs
    // Init on the stage.
    World world;
    world.Start(c.language);
    const bool expected[4] = {c.simplified, c.pinyin, c.traditional, c.english};
    for (int label = 0; label < 4; ++label)
      EXPECT_EQ(world.names[label]->GetObject().ActiveSelf(), expected[label]) << "label " << label;
  }
}

TEST(IntroduceBoardTest, TheBoardWaitsBehindAndComesForwardForGood) {
  World world;
  world.Start();
  auto* canvas = world.board->GetObject().GetComponent<engine::Canvas>();
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingOrder(), IntroduceBoard::kBehindOrder);
  // The second change must not send the board back: the sorting order stays in front and the step
  // stays ReadyToShow.
  world.board->ChangeState();
  world.board->ChangeState();
  world.Frames(2);
  EXPECT_EQ(canvas->SortingOrder(), IntroduceBoard::kInFrontOrder);
  EXPECT_EQ(world.board->ShowStep(), IntroduceBoard::EShowStep::ReadyToShow);
}

TEST(IntroduceBoardTest, ABoardBroughtForwardBeforeItsFirstUpdateStaysInFront) {
  World world;
  // Start is skipped and the board is driven by hand, so that ChangeState comes before the board's
  // first OnUpdate.
  world.board->Init("A bronze cauldron.");
  world.board->ChangeState();
  world.board->OnUpdate();
  auto* canvas = world.board->GetObject().GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->SortingOrder(), IntroduceBoard::kInFrontOrder);
  auto* label = world.board->GetObject().GetComponentInChildren<engine::Text>(true);
  EXPECT_EQ(label->GetText(), "A bronze cauldron.");
}

TEST(RepairCheckPulseTest, TheSecondButtonPulsesAfterTheIdleTimeUntilATouch) {
  World world;
  ReachCheck(world);
  if (::testing::Test::HasFatalFailure()) return;
  engine::Transform& button = world.check2->GetTransform();
  // At 60 frames a second this is 14 s, just under the 15 s wait; the two seconds that follow take
  // it to 16 s.
  world.Frames(14 * 60);
  EXPECT_FALSE(world.stage->IsPulsing()) << "15 s have not passed";
  world.Frames(2 * 60);
  EXPECT_TRUE(world.stage->IsPulsing());
  world.Frames(6);
  EXPECT_GT(button.LocalScale().x, 1.01f) << "the button grows";

  // A touch anywhere (not on a button) stops the pulse at once and starts the wait again.
  world.ui.fingers.Press(0, world.ui.Screen({0, 300}));
  // The touched point (0, 300) is well clear of the buttons, whose 200-unit boxes are centred at
  // (-600, -400) and (-300, -400).
  world.Frame();
  EXPECT_FALSE(world.stage->IsPulsing());
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1.0f);
  world.ui.fingers.Lift(0);
  world.Frames(2);
  // Had the touch not restarted the count, the pulse would be running by now, as 15 s have long
  // passed since the check step began.
  world.Frames(14 * 60);
  EXPECT_FALSE(world.stage->IsPulsing());
  world.Frames(2 * 60);
  EXPECT_TRUE(world.stage->IsPulsing()) << "after another full idle time";
  EXPECT_EQ(world.finishes, 0);
}

TEST(RepairHintTest, TheHintsHandMovesFromAFragmentToThatFragmentsOwnPlace) {
  World world(WorldOptions{.hint = true});
  world.Start();
  engine::Transform& hint = world.hint->GetTransform();
  // Waits at most 1200 frames, 20 s, and leaves at the first frame the hint shows, while its start
  // position can still be read.
  for (int frame = 0; frame < 20 * 60 && !world.hint->IsShowing(); ++frame) world.Frame();
  ASSERT_TRUE(world.hint->IsShowing());
  world.Frame();  // the hint's timeline takes its first step with the next frame's tweens
  // Either fragment may be the one hinted at, so the test looks for the one within 1 unit of the
  // hand; -1 means neither.
  int shown = -1;
  for (int i = 0; i < 2; ++i) {
    if (glm::distance(hint.Position(), world.fragments[i]->GetTransform().Position()) < 1.0f)
      shown = i;
  }
  ASSERT_NE(shown, -1) << "the hand starts on a fragment";
  world.Frames(70);
  EXPECT_LT(glm::distance(hint.Position(), world.slots[shown]->GetTransform().Position()), 1.0f)
      << "and ends on that fragment's place";
}

}  // namespace
