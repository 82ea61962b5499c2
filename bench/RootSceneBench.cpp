// Allocations and time of a frame of the game's own root scene, run as the program runs it
// (input, UI events, tweens, skeletons, drawing on the headless back end): idle on the start
// screen, and with a finger dragging across it. The steady state should allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/AppTypes.h"
#include "shell/GamePlayStatics.h"
#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Random.h"
#include "engine/input/InputSource.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Runtime.h"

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

// The program's start-up, as main does it, up to a loaded root scene.
class RootScene {
 public:
  // drawn: every frame is drawn on the headless back end, as in a window; otherwise frames
  // are not drawn, as in a headless run.
  explicit RootScene(bool drawn) {
    const std::string content = RELICYARD_BUILT_CONTENT_DIR;
    _dataDir =
        std::filesystem::temp_directory_path() / ("relicyard-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dataDir);
    RegisterAllTypes();
    // Each benchmark starts the program afresh: no player is chosen yet.
    GamePlayStatics::Reset();
    engine::AssetCache::Shared().SetRoot(content);
    std::string error;
    auto settings = engine::BuildSettings::LoadFromFile(
        RELICYARD_SOURCE_DIR "/config/build-settings.json", &error);
    if (!settings) throw std::runtime_error(error);
    engine::BuildSettings::Install(*settings);
    engine::Random::Seed(1);
    engine::Device::OverridePersistentDataPath(_dataDir.string());
    engine::RuntimeOptions options;
    options.headless = true;
    // A screenshot path gives the headless run a back end, so every frame is drawn as in a
    // window; the frames are stepped here and no screenshot is taken.
    if (drawn) options.screenshotPath = (_dataDir / "unused.png").string();
    _runtime = std::make_unique<engine::Runtime>(options);
    if (!_runtime->Start(&error)) throw std::runtime_error(error);
    engine::ContentLoader loader(content);
    if (!loader.LoadScene("scenes/main.scene.json", _runtime->GetScene())) {
      throw std::runtime_error("the root scene does not load");
    }
  }
  ~RootScene() {
    _runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
  }

  engine::Runtime& Get() { return *_runtime; }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) _runtime->GetApp().StepHeadless();
  }

 private:
  std::filesystem::path _dataDir;
  std::unique_ptr<engine::Runtime> _runtime;
};

// Frames after the start screen has settled (its entrance tweens run for about two seconds).
constexpr int kSettleFrames = 300;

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
