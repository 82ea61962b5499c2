// Allocations and time of a frame of the game's own root scene, run as the program runs it
// (input, UI events, tweens, skeletons, drawing on the headless back end): idle on the start
// screen, and with a finger dragging across it. The steady state should allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/input/InputSource.h"
#include "engine/input/TouchFrameBuilder.h"

#include "AllocationCounter.h"
#include "RootScene.h"
#include "AllocationCounter.h"

namespace {

// A finger that goes down in the middle of the screen and then swings left and right, a little
// every frame, never lifting.
class SwingingFinger : public engine::InputSource {
 protected:
  void Produce(double now, engine::FrameInput& frame) override {
    engine::InputEvent event;
    event.kind = _frame == 0 ? engine::InputEvent::Kind::Down : engine::InputEvent::Kind::Move;
    event.fingerId = 0;
    event.position = {960.0f + 600.0f * std::sin(static_cast<float>(_frame) * 0.05f), 300.0f};
    ++_frame;
    _builder.Push(event);
    _builder.BuildFrame(now, frame);
  }

 private:
  engine::TouchFrameBuilder _builder;
  long long _frame = 0;
};

// Frames after the start screen has settled (its entrance tweens run for about two seconds).
constexpr int kSettleFrames = 300;

using bench::RootScene;

void MeasureFrames(benchmark::State& state, RootScene& root) {
  const long long before = gAllocations.load();
  for (auto _ : state) root.Step(1);
  ReportAllocations(state, before);
}

void BM_RootSceneIdleFrame(benchmark::State& state) {
  RootScene root(state.range(0) != 0);
  root.Step(kSettleFrames);
  MeasureFrames(state, root);
}
BENCHMARK(BM_RootSceneIdleFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RootSceneDraggingFrame(benchmark::State& state) {
  RootScene root(state.range(0) != 0);
  root.Step(kSettleFrames);
  root.Get().UseInput(std::make_unique<SwingingFinger>());
  // The finger's first swing grows the buffers that the later frames reuse.
  root.Step(200);
  MeasureFrames(state, root);
}
BENCHMARK(BM_RootSceneDraggingFrame)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
