// The desktop program: reads the command line, loads the game's scene and runs it in a window
// or headless.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/AppTypes.h"
#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Random.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/SystemLanguage.h"

namespace {

struct Options {
  engine::RuntimeOptions run;
  unsigned long long seed = 1;
  std::string language;
  std::string dataDir;
  std::string contentDir;
  std::string scene = "scenes/main.scene.json";
  bool checkContent = false;
};

std::string BesideProgram(const std::string& folder) {
  std::string base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  return base + folder;
}

void PrintProblems(const engine::ContentLoader& loader) {
  for (const auto& problem : loader.Problems()) {
    std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  }
  std::fprintf(stderr, "relicyard: %zu problem(s) in %s\n", loader.Problems().size(),
               loader.Root().c_str());
}

int CheckContent(const std::string& root, const std::string& startScene) {
  engine::ContentLoader loader(root);
  if (loader.CheckAll(startScene)) {
    std::printf("relicyard: content in %s is sound\n", root.c_str());
    return 0;
  }
  PrintProblems(loader);
  return 1;
}

void RegisterTypes() {
  engine::RegisterEngineTypes();
  RegisterAppTypes();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"Relic Yard: restore ancient relics, then play with them in a museum room."};
  cli.add_flag("--headless", options.run.headless, "run without a window, stepping 1/60 s frames");
  cli.add_option("--frames", options.run.frames, "stop after this many frames")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", options.seed, "seed of the random numbers, to replay a run");
  cli.add_option("--language", options.language,
                 "device language: en, zh-Hans, zh-Hant or a locale such as ja");
  cli.add_option("--data-dir", options.dataDir, "folder for the save file instead of the usual one");
  cli.add_option("--input", options.run.inputScript, "play touches and back presses from a script");
  cli.add_option("--record", options.run.recordPath, "write this session's input as a script");
  cli.add_option("--screenshot", options.run.screenshotPath, "save the last frame as a PNG file");
  cli.add_option("--content-dir", options.contentDir, "folder of the game's content");
  cli.add_option("--scene", options.scene, "scene file to start, inside the content folder");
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
  RegisterTypes();
  engine::AssetCache::Shared().SetRoot(contentRoot);
  if (options.checkContent) return CheckContent(contentRoot, options.scene);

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

  options.run.windowTitle = settings->productName;
  engine::Runtime runtime(options.run);
  std::string error;
  if (!runtime.Start(&error)) {
    std::fprintf(stderr, "relicyard: %s\n", error.c_str());
    return 1;
  }

  engine::ContentLoader loader(contentRoot);
  std::error_code missing;
  if (std::filesystem::exists(contentRoot + "/" + options.scene, missing)) {
    if (!loader.LoadScene(options.scene, runtime.GetScene())) {
      PrintProblems(loader);
      return 1;
    }
  } else {
    std::fprintf(stderr, "relicyard: no scene %s in %s\n", options.scene.c_str(), contentRoot.c_str());
    return 1;
  }
  return runtime.Run();
}
