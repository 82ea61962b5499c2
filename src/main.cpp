// The desktop program: reads the command line, then runs the game in a window or headless.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/Messages.h"
#include "engine/platform/SystemLanguage.h"

namespace {

struct Options {
  bool headless = false;
  long long frames = 0;  // 0: until the window closes (headless: a default length)
  unsigned long long seed = 1;
  std::string language;
  std::string dataDir;
  std::string inputScript;
  std::string recordPath;
  std::string contentDir;
  bool checkContent = false;
};

constexpr long long kDefaultHeadlessFrames = 600;

std::string BesideProgram(const std::string& folder) {
  std::string base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  return base + folder;
}

int CheckContent(const std::string& root) {
  engine::ContentLoader loader(root);
  if (loader.CheckAll()) {
    std::printf("relicyard: content in %s is sound\n", root.c_str());
    return 0;
  }
  for (const auto& problem : loader.Problems()) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  std::fprintf(stderr, "relicyard: %zu problem(s) in %s\n", loader.Problems().size(), root.c_str());
  return 1;
}

bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

int RunHeadless(engine::App& app, long long frames) {
  for (long long i = 0; i < frames && !engine::Device::QuitRequested(); ++i) app.StepHeadless();
  return 0;
}

int RunWindowed(engine::App& app, engine::DesktopWindow& window, long long frames) {
  window.TakeFrameTime();
  for (long long i = 0; frames == 0 || i < frames; ++i) {
    if (!window.PumpEvents() || engine::Device::QuitRequested()) break;
    app.Step(window.TakeFrameTime());
    window.Present(250, 226, 170);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"Relic Yard: restore ancient relics, then play with them in a museum room."};
  cli.add_flag("--headless", options.headless, "run without a window, stepping 1/60 s frames");
  cli.add_option("--frames", options.frames, "stop after this many frames")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", options.seed, "seed of the random numbers, to replay a run");
  cli.add_option("--language", options.language,
                 "device language: en, zh-Hans, zh-Hant or a locale such as ja");
  cli.add_option("--data-dir", options.dataDir, "folder for the save file instead of the usual one");
  cli.add_option("--input", options.inputScript, "play touches and back presses from a script");
  cli.add_option("--record", options.recordPath, "write this session's input as a script");
  cli.add_option("--content-dir", options.contentDir, "folder of the game's content");
  cli.add_flag("--check-content", options.checkContent,
               "load every scene and prefab, report each problem and exit");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return cli.exit(help);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "relicyard: %s\nRun with --help to see the options.\n", error.what());
    return 2;
  }

  std::optional<engine::SystemLanguage> language;
  if (!options.language.empty() && !(language = engine::SystemLanguageFromChoice(options.language))) {
    std::fprintf(stderr, "relicyard: unknown language \"%s\"\nRun with --help to see the options.\n",
                 options.language.c_str());
    return 2;
  }
  std::string contentRoot = options.contentDir.empty() ? BesideProgram("content") : options.contentDir;
  if (options.checkContent) return CheckContent(contentRoot);

  std::string settingsError;
  auto settings = engine::BuildSettings::LoadFromFile(engine::BuildSettings::DefaultPath(),
                                                      &settingsError);
  if (!settings) {
    std::fprintf(stderr, "relicyard: %s\n", settingsError.c_str());
    return 1;
  }
  engine::BuildSettings::Install(*settings);
  engine::Random::Seed(options.seed);
  if (language) engine::Device::OverrideLanguage(language);
  if (!options.dataDir.empty()) engine::Device::OverridePersistentDataPath(options.dataDir);

  engine::Scene scene;
  engine::App app(scene);

  engine::DesktopWindow window;
  std::string windowError;
  if (!options.headless && !DisplayAvailable()) {
    std::printf("relicyard: no display found; running headless instead\n");
    options.headless = true;
  } else if (!options.headless && !window.Open(settings->productName, 1280, 720, &windowError)) {
    std::printf("relicyard: cannot open a window (%s); running headless instead\n",
                windowError.c_str());
    options.headless = true;
  }
  // Input: a script when given, else the window's events; a recorder may write it down.
  std::unique_ptr<engine::InputSource> input;
  engine::SdlInputSource* windowInput = nullptr;
  if (!options.inputScript.empty()) {
    std::string error;
    auto script = engine::InputScript::LoadFromFile(options.inputScript, &error);
    if (!script) {
      std::fprintf(stderr, "relicyard: %s\n", error.c_str());
      return 1;
    }
    input = std::make_unique<engine::ScriptedInput>(std::move(*script));
  } else if (!options.headless) {
    auto events = std::make_unique<engine::SdlInputSource>();
    events->AttachWindow(window.Window());
    windowInput = events.get();
    window.SetEventListener([windowInput](const SDL_Event& event) { windowInput->HandleEvent(event); });
    input = std::move(events);
  }
  engine::InputRecorder recorder;
  if (!options.recordPath.empty()) {
    std::string error;
    if (!recorder.Open(options.recordPath, &error)) {
      std::fprintf(stderr, "relicyard: %s\n", error.c_str());
      return 1;
    }
  }
  if (options.headless) {
    engine::Device::OverrideReachability(engine::InternetReachability::NotReachable);
  } else {
    engine::Device::AllowBrowser(true);
  }
  app.AddHook(engine::FramePhase::Input, [&] {
    engine::Messages::DeliverPosted();
    if (input) {
      input->BeginFrame();
    } else {
      engine::Input::Clear();
    }
    if (!options.recordPath.empty()) {
      if (windowInput) recorder.SetWindowPixels(windowInput->WindowPixels());
      recorder.RecordCurrentFrame();
    }
  });

  int result;
  if (options.headless) {
    result = RunHeadless(app, options.frames > 0 ? options.frames : kDefaultHeadlessFrames);
  } else {
    result = RunWindowed(app, window, options.frames);
  }
  engine::Routines::Clear();
  return result;
}
