/*
 * Pins down the engine's clocks, the routines that components start, and the order of work within
 * a frame. The clock tests drive Time directly; the routine tests start coroutines on a Runner,
 * step a headless App and compare the journal the routines wrote with the exact lines expected.
 * Time and Routines are reached through static calls and so carry state from one test to the next,
 * which is why the tests reset the clock and the fixture clears the routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/Recorder.h"

using engine::Object;
using engine::Routine;
using engine::Routines;
using engine::Scene;
using engine::Time;

namespace {

// BeginFrame returns how many fixed steps fall due in that frame, and the remainder carries over.
// With a step of 0.02 s, sixty frames of 1/60 s yield 50 steps, although a single such frame is
// shorter than one step. The 5 s frame shrinks to about 0.333 s, which holds 16 whole steps.
TEST(TimeTest, FixedStepsFollowGameTimeThroughAnAccumulator) {
  struct Case {
    float frameDelta;
    int frames;
    float timeScale;
    int expectedFixedSteps;
  };
  const Case cases[] = {
      {1.0f / 60.0f, 60, 1.0f, 50},   // one second at 60 fps
      {1.0f / 30.0f, 30, 1.0f, 50},   // one second at 30 fps
      {0.02f, 10, 1.0f, 10},          // exactly one step a frame
      {1.0f / 60.0f, 60, 0.5f, 25},   // half speed
      {1.0f / 60.0f, 60, 0.0f, 0},    // paused
      {5.0f, 1, 1.0f, 16},            // a stall is cut to a third of a second
  };
  for (const Case& c : cases) {
    Time::Reset();
    Time::SetTimeScale(c.timeScale);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += Time::BeginFrame(c.frameDelta);
    EXPECT_EQ(steps, c.expectedFixedSteps) << "dt " << c.frameDelta << " scale " << c.timeScale;
  }
  Time::Reset();
}

TEST(TimeTest, ScaledAndRealClocks) {
  Time::Reset();
  Time::SetTimeScale(2.0f);
  Time::BeginFrame(0.1f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(Time::GameTime(), 0.2, 1e-6);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.1, 1e-6);
  EXPECT_EQ(Time::FrameCount(), 1);
  Time::Reset();
}

// A component whose routines write into a journal.
class Runner : public engine::Component {
 public:
  std::vector<std::string> journal;

  // Calling this only builds the coroutine; the body first runs inside Routines::Start, so blink 0
  // carries the frame count of that moment. The step after the last wait writes "done", so
  // Blink(3) ends three frames after its start.
  Routine Blink(int times) {
    for (int i = 0; i < times; ++i) {
      journal.push_back("blink " + std::to_string(i) + " @" + std::to_string(Time::FrameCount()));
      co_await engine::NextFrame{};
    }
    journal.push_back("done");
  }
  Routine WaitReal(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    journal.push_back("waited @" + std::to_string(Time::FrameCount()));
  }
  Routine AtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    journal.push_back("end of frame @" + std::to_string(Time::FrameCount()));
  }
  // Waits a frame (so its id is known), then starts a routine whose first step stops this one.
  Routine StartsItsOwnStopper(engine::RoutineId* self) {
    co_await engine::NextFrame{};
    journal.push_back("a starts b");
    // Start runs the first step of the new routine before it returns, so the note lands in the
    // journal between the two lines written here.
    Routines::Start(*this, Stop(*self, "b stopped a"));
    journal.push_back("a finishes its step");
    co_await engine::NextFrame{};
    journal.push_back("a never");
  }
  // Has no wait, so all of it runs within Start; co_return is what makes it a coroutine. The note
  // is taken by value because the coroutine then keeps it in its own frame, where a reference
  // could outlive its string.
  Routine Stop(engine::RoutineId id, std::string note) {
    Routines::Stop(id);
    journal.push_back(std::move(note));
    co_return;
  }
  Routine ClearsEverything() {
    co_await engine::NextFrame{};
    // This routine is among those cleared while its step is still running, so its frame has to
    // survive until the next co_await.
    Routines::Clear();
    journal.push_back("cleared");
    co_await engine::NextFrame{};
    journal.push_back("never");
  }
  // Takes a pointer because the id is known only once Start has returned, after the first step has
  // run. The caller's variable must stay alive until the step after the wait reads it.
  Routine StopSelf(engine::RoutineId* self) {
    co_await engine::NextFrame{};
    Routines::Stop(*self);
    journal.push_back("after stop");  // the step finishes; no step follows
    co_await engine::NextFrame{};
    journal.push_back("never");
  }
};

// The members are built in order: the app needs the scene, and runner refers to a component on an
// object of that scene. TearDown runs before they are destroyed, so no routine outlasts its owner.
class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Routines::Clear(); }
  Scene scene;
  engine::App app{scene};
  Runner& runner = scene.CreateObject("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, FirstStepRunsAtStartThenOneStepPerFrame) {
  Routines::Start(runner, runner.Blink(3));
  EXPECT_EQ(runner.journal, (std::vector<std::string>{"blink 0 @0"}));
  app.StepHeadless();
  app.StepHeadless();
  app.StepHeadless();
  EXPECT_EQ(runner.journal,
            (std::vector<std::string>{"blink 0 @0", "blink 1 @1", "blink 2 @2", "done"}));
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, WaitsForRealSecondsWhateverTheTimeScale) {
  Time::SetTimeScale(0.0f);
  Routines::Start(runner, runner.WaitReal(0.5f));
  // Each headless frame counts as 1/60 s of real time: after 29 frames about 0.483 s have passed,
  // and the thirtieth completes the 0.5 s.
  for (int i = 0; i < 29; ++i) app.StepHeadless();
  EXPECT_TRUE(runner.journal.empty());
  app.StepHeadless();
  EXPECT_EQ(runner.journal, (std::vector<std::string>{"waited @30"}));
}

TEST_F(RoutineTest, EndOfFrameComesInTheSameFrameAfterUpdate) {
  app.StepHeadless();
  Routines::Start(runner, runner.AtEndOfFrame());
  app.StepHeadless();
  EXPECT_EQ(runner.journal, (std::vector<std::string>{"end of frame @2"}));
}

TEST_F(RoutineTest, EndsWhenTheOwnerIsDeactivatedOrDestroyed) {
  auto first = Routines::Start(runner, runner.Blink(100));
  runner.GetObject().SetActive(false);
  app.StepHeadless();
  EXPECT_FALSE(Routines::IsRunning(first));
  runner.GetObject().SetActive(true);
  auto second = Routines::Start(runner, runner.Blink(100));
  EXPECT_TRUE(Routines::IsRunning(second));
  // From here on the runner reference dangles, so only ids and the count may be examined.
  engine::DestroyImmediate(&runner.GetObject());
  app.StepHeadless();
  EXPECT_FALSE(Routines::IsRunning(second));
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
  engine::RoutineId id;
  id = Routines::Start(runner, runner.StopSelf(&id));
  app.StepHeadless();
  app.StepHeadless();
  EXPECT_EQ(runner.journal, (std::vector<std::string>{"after stop"}));
  EXPECT_FALSE(Routines::IsRunning(id));
}

TEST_F(RoutineTest, ARoutineStoppedByOneItStartedFinishesItsStepAndEnds) {
  engine::RoutineId a;
  a = Routines::Start(runner, runner.StartsItsOwnStopper(&a));
  auto blinking = Routines::Start(runner, runner.Blink(100));
  app.StepHeadless();
  EXPECT_FALSE(Routines::IsRunning(a));
  EXPECT_TRUE(Routines::IsRunning(blinking));
  // A second frame would bring out the line "a never" if the stopped routine were still resumed.
  app.StepHeadless();
  Routines::Stop(blinking);
  EXPECT_EQ(Routines::Count(), 0u);
  std::erase_if(runner.journal, [](const std::string& line) { return line.starts_with("blink"); });
  EXPECT_EQ(runner.journal,
            (std::vector<std::string>{"a starts b", "b stopped a", "a finishes its step"}));
}

// The clearing routine was started first, so it runs before the second blink is due, and "blink 1"
// stays out of the journal.
TEST_F(RoutineTest, ClearingFromInsideARoutineEndsEveryRoutineOnce) {
  Routines::Start(runner, runner.ClearsEverything());
  Routines::Start(runner, runner.Blink(100));
  app.StepHeadless();
  EXPECT_EQ(Routines::Count(), 0u);
  app.StepHeadless();
  EXPECT_EQ(runner.journal, (std::vector<std::string>{"blink 0 @0", "cleared"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectRunsNothing) {
  runner.GetObject().SetActive(false);
  auto id = Routines::Start(runner, runner.Blink(2));
  EXPECT_FALSE(id);
  EXPECT_TRUE(runner.journal.empty());
}

TEST(AppTest, FrameRunsItsPhasesInOrder) {
  Time::Reset();
  std::vector<std::string> journal;
  Scene scene;
  engine::App app(scene);
  auto& recorder = scene.CreateObject("r").AddComponent<testing_support::Recorder>();
  recorder.Bind(&journal, "r");
  // The hooks are added with render first, so the expected order can come only from the phases and
  // not from the order of registration.
  for (auto [phase, name] : {std::pair{engine::FramePhase::Render, "render"},
                             {engine::FramePhase::Input, "input"},
                             {engine::FramePhase::Skeletons, "skeletons"},
                             {engine::FramePhase::Tweens, "tweens"},
                             {engine::FramePhase::FixedStep, "physics"}}) {
    app.AddHook(phase, [&journal, name = std::string(name)] { journal.push_back(name); });
  }
  journal.clear();
  // A frame of 0.02 s is exactly one fixed step, so r.FixedUpdate and physics appear once each.
  app.Step(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"input", "r.Start", "r.FixedUpdate", "physics",
                                               "r.Update", "tweens", "skeletons", "render"}));
  Time::Reset();
}

// In the first frame the outer hook adds 16 hooks and none of them runs. In the second those 16
// run once each while the outer hook adds 16 more, which gives ran 16 and added 32.
TEST(AppTest, AHookMayAddHooksThatRunFromTheNextFrame) {
  Time::Reset();
  Scene scene;
  engine::App app(scene);
  int added = 0;
  int ran = 0;
  app.AddHook(engine::FramePhase::Tweens, [&] {
    // Enough hooks that the list has to grow while it is being run.
    for (int i = 0; i < 16; ++i) {
      app.AddHook(engine::FramePhase::Tweens, [&ran] { ++ran; });
      ++added;
    }
  });
  app.StepHeadless();
  EXPECT_EQ(ran, 0) << "hooks added during a phase wait for the next frame";
  app.StepHeadless();
  EXPECT_EQ(ran, 16);
  EXPECT_EQ(added, 32);
  Time::Reset();
}

}  // namespace
