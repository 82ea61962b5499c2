#pragma once
// The game's program started as main starts it, up to a loaded root scene, for benchmarks of
// whole frames.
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
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Runtime.h"

namespace bench {

// The program's start-up, as main does it, up to a loaded root scene.
class RootScene {
 public:
  // drawn: every frame is drawn on the headless back end, as in a window; otherwise frames
  // are not drawn, as in a headless run.
  // dataDir: the save's folder, kept afterwards; none: a fresh one, removed afterwards.
  // content: the game's content folder as the program sees it.
  explicit RootScene(bool drawn, std::filesystem::path dataDir = {},
                     const std::string& content = RELICYARD_BUILT_CONTENT_DIR)
      : _keepDataDir(!dataDir.empty()) {
    _dataDir = _keepDataDir ? dataDir
                            : std::filesystem::temp_directory_path() /
                                  ("relicyard-bench-" + std::to_string(::getpid()));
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
    if (!_keepDataDir) std::filesystem::remove_all(_dataDir, ignored);
  }

  engine::Runtime& Get() { return *_runtime; }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) _runtime->GetApp().StepHeadless();
  }

 private:
  bool _keepDataDir;
  std::filesystem::path _dataDir;
  std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace bench
