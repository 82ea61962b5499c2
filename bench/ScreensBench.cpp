// The logic-and-UI frame of each of the game's screens in steady state, nobody touching: input,
// UI events, the managers and the screen's own update, tweens and skeletons, as a headless run
// steps them (not drawn; the draw is DrawBench's). Time and allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "GameScreens.h"

namespace {

using bench::GameScreen;

void BM_ScreenFrame(benchmark::State& state) {
  const auto screen = static_cast<GameScreen>(state.range(0));
  const std::filesystem::path data = bench::DataFolderFor(screen);
  {
    bench::RootScene root(false, data);
    const std::string missed = bench::Reach(root, screen);
    if (!missed.empty()) {
      state.SkipWithError(bench::Kept("not reached: " + missed));
      for (auto _ : state) {
      }
    } else {
      // A second of frames grows whatever buffers the screen's frames reuse.
      root.Step(60);
      const long long before = gAllocations.load();
      for (auto _ : state) root.Step(1);
      ReportAllocations(state, before);
    }
    state.SetLabel(bench::ScreenName(screen));
  }
  if (!data.empty()) std::filesystem::remove_all(data);
}
BENCHMARK(BM_ScreenFrame)
    ->ArgName("screen")
    ->DenseRange(0, static_cast<int>(GameScreen::Settings))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
