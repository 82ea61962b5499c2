// The self-playing child on a small screen of its own: it touches what a goal names, through the
// event system's ray cast, never what covers it, and gives up with a report when nothing moves on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/AutoplayInput.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/UIFixture.h"
#include "shell/ITouchGoals.h"
#include "shell/TouchGoalPoints.h"

namespace {

// Always asks for a tap on the same picture, however often it is tapped.
class StubbornGoal : public engine::Component, public ITouchGoals {
 public:
  engine::Object* target = nullptr;
  bool NextTouchGoal(TouchGoal& goal) const override {
    return target && TouchGoalPoints::TapOn(*target, goal);
  }
};

class AutoplayInputTest : public ::testing::Test {
 protected:
  AutoplayInputTest() {
    engine::Time::Reset();
    engine::Device::CancelQuit();
    target = &ui.AddImage("Target", {0, 0}, {200, 200}).GetObject();
    target->AddComponent<ui_testing::EventRecorder>(&journal, "target");
    auto& asker = ui.canvasObject->CreateChild("Asker").AddComponent<StubbornGoal>();
    asker.target = target;
  }
  ~AutoplayInputTest() override {
    engine::Input::Clear();
    engine::Device::CancelQuit();
  }

  // Frames as the program runs them: the source fills the frame, the event system sends it.
  void Run(AutoplayInput& autoplay, int frames) {
    for (int i = 0; i < frames && autoplay.GetOutcome() == AutoplayInput::Outcome::Playing; ++i) {
      engine::Time::BeginFrame(engine::Time::kHeadlessDeltaTime);
      autoplay.BeginFrameAt(engine::Time::RealtimeSinceStartup());
      ui.events->Process(engine::Input::Touches());
    }
  }

  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }

  ui_testing::UIFixture ui;
  engine::Object* target = nullptr;
  std::vector<std::string> journal;
};

TEST_F(AutoplayInputTest, TapsTheGoalThenGivesUpNamingTheLastTouchWhenNothingMovesOn) {
  AutoplayInput autoplay(ui.scene, 5);
  autoplay.SetQuitWhenDone(false);
  Run(autoplay, 59 * 60);
  EXPECT_EQ(autoplay.GetOutcome(), AutoplayInput::Outcome::Playing) << "patience is 60 s";
  EXPECT_GT(Count("target.Click"), 100) << "tapped again and again";
  EXPECT_EQ(Count("target.Down"), Count("target.Up"));
  Run(autoplay, 3 * 60);
  ASSERT_EQ(autoplay.GetOutcome(), AutoplayInput::Outcome::Stuck);
  const std::string report = autoplay.Report();
  EXPECT_NE(report.find("no progress for 60 s"), std::string::npos) << report;
  EXPECT_NE(report.find("Asker asked for a tap on Target"), std::string::npos) << report;
  EXPECT_FALSE(engine::Device::QuitRequested()) << "told not to quit";
}

TEST_F(AutoplayInputTest, ACoveredTargetIsNeverTouchedAndTheReportSaysWhatCoversIt) {
  ui.AddImage("Curtain", {0, 0}, {600, 600});  // drawn after the target, so on top
  AutoplayInput autoplay(ui.scene, 5);
  Run(autoplay, 62 * 60);
  ASSERT_EQ(autoplay.GetOutcome(), AutoplayInput::Outcome::Stuck);
  EXPECT_EQ(Count("target.Down"), 0);
  const std::string report = autoplay.Report();
  EXPECT_NE(report.find("Curtain covers it"), std::string::npos) << report;
  EXPECT_NE(report.find("nothing was touched"), std::string::npos) << report;
  EXPECT_TRUE(engine::Device::QuitRequested()) << "a stuck run ends the program";
}

}  // namespace
