// The desktop program: reads the command line, loads the game's scene and runs it in a window
// or headless.
#include <SDL.h>

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/AppTypes.h"
#include "app/SaveOnLeaving.h"
#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/MonkeyInput.h"
#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/platform/BigBlocks.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/RasterCache.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/ProgramFolder.h"
#include "engine/platform/ProgramLoop.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/FontLibrary.h"

namespace {

// What the command line fills in. The run part goes to the runtime as it is, while frames and seed
// stay text until CheckOptions has turned them into numbers.
struct Options {
  engine::RuntimeOptions run;
  std::string frames;  // checked after parsing, for a message of our own
  std::string seed;    // empty: seeded from the system's entropy
  std::string language;
  std::string dataDir;
  std::string contentDir;
  std::string scene = "scenes/main.scene.json";
  bool checkContent = false;
  bool autoplay = false;
  bool monkey = false;
};

// The program's own config/ or content/ (beside it, or in the install prefix's data folder).
std::string ProgramFile(const std::string& folder) { return engine::ProgramFolder() + folder; }

// A self-playing run restores relics and keeps paintings: without --data-dir it plays in a
// fresh folder of its own, removed at the end, never on the family's save.
class FreshPlayFolder {
 public:
  FreshPlayFolder() {
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "relicyard-play-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) _path = made;
  }
  ~FreshPlayFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  FreshPlayFolder(const FreshPlayFolder&) = delete;
  FreshPlayFolder& operator=(const FreshPlayFolder&) = delete;
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

void PrintProblems(const engine::ContentLoader& loader) {
  for (const auto& problem : loader.Problems()) {
    std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  }
  std::fprintf(stderr, "relicyard: %zu problem(s) in %s\n", loader.Problems().size(),
               loader.Root().c_str());
}

// The result is the program's exit code: 0 when the whole check passes, 1 when there are problems
// to print.
int CheckContent(const std::string& root, const std::string& startScene) {
  engine::ContentLoader loader(root);
  if (loader.CheckAll(startScene)) {
    std::printf("relicyard: content in %s is sound\n", root.c_str());
    return 0;
  }
  PrintProblems(loader);
  return 1;
}

// Parses a whole decimal number in [low, high]; anything else (a sign, a fraction, a number
// too big for 64 bits) is refused with a short message naming the flag.
template <typename Number>
std::optional<Number> WholeNumber(const std::string& flag, const std::string& text, Number low,
                                  Number high, std::string* problem) {
  Number value{};
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and stops at the first character it cannot use, so the whole text
  // counts only if stop reaches the end: "12.5" stops at the point and is refused. A signed type
  // does read "-5", and the lower bound then turns it away.
  auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (text.empty() || failure != std::errc() || stop != end || value < low || value > high) {
    *problem = flag + ": expected a whole number from " + std::to_string(low) + " to " +
               std::to_string(high);
    return std::nullopt;
  }
  return value;
}

// Each draw from random_device gives 32 bits, so two draws are joined into the 64-bit seed.
std::uint64_t EntropySeed() {
  std::random_device entropy;
  return (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
}

// Whether a file can be made in the folder. Making one is the only reliable test: permissions
// say nothing on a read-only mount.
bool CanWriteIn(const std::string& folder) {
  std::string probe = folder + "/.relicyard-probe-XXXXXX";
  const int descriptor = ::mkstemp(probe.data());
  if (descriptor < 0) return false;
  ::close(descriptor);
  ::unlink(probe.c_str());
  return true;
}

// The save and the device identifier go in this folder: it must be a folder we can write in.
std::optional<std::string> DataDirProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::exists(path, error) && !fs::is_directory(path, error)) {
    return "--data-dir: " + path + " is a file, not a folder";
  }
  if (!fs::exists(path, error) && !fs::create_directories(path, error)) {
    return "--data-dir: cannot create " + path + ": " + error.message();
  }
  if (!CanWriteIn(path)) return "--data-dir: cannot write in " + path;
  return std::nullopt;
}

// A file the run writes (a recording as it goes, a screenshot at the end) is checked before the
// run starts, so a long run is not lost to a mistyped folder.
std::optional<std::string> OutputFileProblem(const std::string& flag, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory(path, error)) return flag + ": " + path + " is a folder, not a file";
  const fs::path parent = fs::path(path).parent_path();
  const std::string folder = parent.empty() ? "." : parent.string();
  if (!fs::exists(folder, error)) return flag + ": no folder " + folder;
  if (!fs::is_directory(folder, error)) return flag + ": " + folder + " is not a folder";
  if (!CanWriteIn(folder)) return flag + ": cannot write in " + folder;
  if (fs::exists(path, error) && ::access(path.c_str(), W_OK) != 0) {
    return flag + ": cannot write " + path;
  }
  return std::nullopt;
}

// A folder or a binary file would reach the script parser as garbage and come back as a message
// full of raw bytes; a text file must be a script that plays.
std::optional<std::string> InputProblem(const std::string& path,
                                        std::optional<engine::InputScript>* script) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    return "--input: " + path + " is a folder, not an input script";
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return "--input: cannot open " + path;
  for (std::istreambuf_iterator<char> it(file), end; it != end; ++it) {
    const unsigned char c = static_cast<unsigned char>(*it);
    if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') {
      return "--input: " + path + " is not a text file";
    }
  }
  std::string problem;
  *script = engine::InputScript::LoadFromFile(path, &problem);
  if (!*script) return "--input: " + problem;
  return std::nullopt;
}

// The content folder and the scene in it. With --check-content a missing scene is one of the
// problems the check lists.
std::optional<std::string> ContentProblem(const Options& options, bool sceneGiven) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!options.contentDir.empty() && !fs::is_directory(options.contentDir, error)) {
    return "--content-dir: " + options.contentDir +
           (fs::exists(options.contentDir, error) ? " is not a folder" : " does not exist");
  }
  if (options.checkContent) return std::nullopt;
  if (!sceneGiven && options.contentDir.empty()) return std::nullopt;  // the program's own content
  const std::string root = options.contentDir.empty() ? ProgramFile("content") : options.contentDir;
  if (!fs::is_regular_file(root + "/" + options.scene, error)) {
    return std::string(sceneGiven ? "--scene" : "--content-dir") + ": no scene " + options.scene +
           " in " + root;
  }
  return std::nullopt;
}

// A value given empty ("--data-dir ''") would otherwise read as the flag not given at all.
std::optional<std::string> EmptyValueProblem(const CLI::App& cli) {
  for (const CLI::Option* option : cli.get_options()) {
    if (option->count() == 0 || option->get_expected_min() == 0) continue;
    for (const std::string& value : option->results()) {
      if (value.empty()) return option->get_name() + ": expected a value, got an empty one";
    }
  }
  return std::nullopt;
}

// "--headless=yes": the parser's own message for a value given to a flag names no flag.
std::optional<std::string> FlagValueProblem(const CLI::App& cli, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const size_t equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string_view::npos) continue;
    const std::string name(argument.substr(0, equals));
    for (const CLI::Option* option : cli.get_options()) {
      if (option->get_expected_min() == 0 && option->check_lname(name.substr(2))) {
        return name + " takes no value";
      }
    }
  }
  return std::nullopt;
}

// The checks the command line's parser cannot make; an empty answer means all is well.
std::optional<std::string> CheckOptions(const CLI::App& cli, Options& options,
                                        std::uint64_t* seed,
                                        std::optional<engine::SystemLanguage>* language) {
  if (auto empty = EmptyValueProblem(cli)) return empty;
  std::string problem;
  if (!options.frames.empty()) {
    auto frames = WholeNumber<long long>("--frames", options.frames, 1,
                                         std::numeric_limits<std::uint32_t>::max(), &problem);
    if (!frames) return problem;
    options.run.frames = *frames;
  }
  std::optional<std::uint64_t> givenSeed;
  if (!options.seed.empty()) {
    givenSeed = WholeNumber<std::uint64_t>("--seed", options.seed, 0,
                                           std::numeric_limits<std::uint64_t>::max(), &problem);
    if (!givenSeed) return problem;
  }
  if (!options.language.empty() &&
      !(*language = engine::SystemLanguageFromChoice(options.language))) {
    return "--language: unknown language \"" + options.language +
           "\" (expected en, zh-Hans, zh-Hant or a locale such as ja)";
  }
  if (!options.dataDir.empty()) {
    if (auto dataProblem = DataDirProblem(options.dataDir)) return dataProblem;
  }
  if (options.autoplay && options.monkey) return "--autoplay and --monkey cannot be combined";
  if ((options.autoplay || options.monkey) && !options.run.inputScript.empty()) {
    return std::string(options.autoplay ? "--autoplay" : "--monkey") +
           " plays by itself and cannot be combined with --input";
  }
  if (!options.run.inputScript.empty()) {
    std::optional<engine::InputScript> script;
    if (auto inputProblem = InputProblem(options.run.inputScript, &script)) return inputProblem;
    // A recording says how it was played: given alone, it replays the same run.
    if (!givenSeed) givenSeed = script->seed;
    if (options.frames.empty() && script->frames) options.run.frames = *script->frames;
  }
  if (!options.run.recordPath.empty()) {
    if (auto recordProblem = OutputFileProblem("--record", options.run.recordPath)) {
      return recordProblem;
    }
  }
  if (!options.run.screenshotPath.empty()) {
    if (auto shotProblem = OutputFileProblem("--screenshot", options.run.screenshotPath)) {
      return shotProblem;
    }
  }
  if (auto contentProblem = ContentProblem(options, cli.count("--scene") > 0)) {
    return contentProblem;
  }
  *seed = givenSeed ? *givenSeed : EntropySeed();
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  engine::ReturnBigBlocksToTheSystem();
  Options options;
  CLI::App cli{"Relic Yard: restore ancient relics, then play with them in a museum room."};
  cli.add_flag("--headless", options.run.headless, "run without a window, stepping 1/60 s frames")
      ->disable_flag_override();
  cli.add_option("--frames", options.frames,
                 "stop after this many frames, 1 to 4294967295 (default: 600 headless, no limit in "
                 "a window)")
      ->type_name("N");
  cli.add_option("--seed", options.seed,
                 "seed of the random numbers, 0 or more, to replay a run (default: a fresh seed "
                 "every run)")
      ->type_name("N");
  cli.add_option("--language", options.language,
                 "device language: en, zh-Hans, zh-Hant or a locale such as ja")
      ->type_name("L");
  cli.add_option("--data-dir", options.dataDir, "folder for the save file instead of the usual one")
      ->type_name("DIR");
  cli.add_option("--input", options.run.inputScript, "play touches and back presses from a script")
      ->type_name("FILE");
  cli.add_option("--record", options.run.recordPath, "write this session's input as a script")
      ->type_name("FILE");
  cli.add_option("--screenshot", options.run.screenshotPath, "save the last frame as a PNG file")
      ->type_name("FILE");
  cli.add_option("--content-dir", options.contentDir, "folder of the game's content")
      ->type_name("DIR");
  cli.add_option("--scene", options.scene, "scene file to start, inside the content folder")
      ->type_name("FILE");
  cli.add_flag("--autoplay", options.autoplay,
               "the game plays itself to the end as a child would (headless: no frame limit "
               "unless --frames is given); exits 0 when every relic is restored, 1 when stuck")
      ->disable_flag_override();
  cli.add_flag("--monkey", options.monkey,
               "random taps, holds, drags, several fingers and back presses, for soak runs")
      ->disable_flag_override();
  cli.add_flag("--check-content", options.checkContent,
               "load every scene and prefab, report each problem and exit")
      ->disable_flag_override();
  cli.footer("In a window, F11 switches full screen on and off and Escape is the back key.\n");
  if (auto problem = FlagValueProblem(cli, argc, argv)) {
    std::fprintf(stderr, "relicyard: %s\n", problem->c_str());
    return 2;
  }
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return cli.exit(help);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "relicyard: %s (run with --help to see the options)\n", error.what());
    return 2;
  }
  std::uint64_t seed = 0;
  std::optional<engine::SystemLanguage> language;
  if (auto problem = CheckOptions(cli, options, &seed, &language)) {
    std::fprintf(stderr, "relicyard: %s\n", problem->c_str());
    return 2;
  }
  std::string contentRoot =
      options.contentDir.empty() ? ProgramFile("content") : options.contentDir;
  RegisterAllTypes();
  engine::AssetCache::Shared().SetRoot(contentRoot);
  engine::FontLibrary::Shared().UseFolder(contentRoot + "/fonts");
  if (options.checkContent) return CheckContent(contentRoot, options.scene);

  std::string settingsError;
  auto settings =
      engine::BuildSettings::LoadFromFile(engine::BuildSettings::DefaultPath(), &settingsError);
  if (!settings) {
    std::fprintf(stderr, "relicyard: %s\n", settingsError.c_str());
    return 1;
  }
  engine::BuildSettings::Install(*settings);
  // In the user's cache folder, shared by every run whatever its data folder; never beside the
  // program, whose folder an installed copy cannot write.
  engine::KeepPicturesInUserCacheFolder(settings->productName);
  engine::Random::Seed(seed);
  options.run.seed = seed;
  if (options.seed.empty() && !options.run.recordPath.empty()) {
    // A recording replays the same way only with the same seed.
    std::printf("relicyard: seed %llu (replay with --seed %llu)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  }
  if (language) engine::Device::OverrideLanguage(language);
  std::optional<FreshPlayFolder> playFolder;
  if (options.dataDir.empty() && (options.autoplay || options.monkey)) {
    playFolder.emplace();
    if (playFolder->Path().empty()) {
      std::fprintf(stderr, "relicyard: cannot make a fresh data folder to play in\n");
      return 1;
    }
    options.dataDir = playFolder->Path();
    std::printf("relicyard: playing on a fresh data folder, %s, removed at the end "
                "(--data-dir plays on another)\n",
                options.dataDir.c_str());
  }
  if (!options.dataDir.empty()) engine::Device::OverridePersistentDataPath(options.dataDir);

  // The self-playing child runs until it is done (or stuck) unless told how many frames to play.
  if (options.autoplay) options.run.headlessFrames = 0;
  options.run.windowTitle = settings->productName;
  options.run.windowIcon = contentRoot + "/art/app/icon.svg";
  // On the heap: in a browser the frames are played after main's stack is gone.
  auto runtime = std::make_unique<engine::Runtime>(options.run);
  std::string error;
  if (!runtime->Start(&error)) {
    std::fprintf(stderr, "relicyard: %s\n", error.c_str());
    return 1;
  }

  engine::ContentLoader loader(contentRoot);
  std::error_code missing;
  if (std::filesystem::exists(contentRoot + "/" + options.scene, missing)) {
    if (!loader.LoadScene(options.scene, runtime->GetScene())) {
      PrintProblems(loader);
      return 1;
    }
  } else {
    std::fprintf(stderr, "relicyard: no scene %s in %s\n", options.scene.c_str(),
                 contentRoot.c_str());
    return 1;
  }
  InstallSaveOnLeaving();
  AutoplayInput* autoplay = nullptr;
  if (options.autoplay) {
    auto source = std::make_unique<AutoplayInput>(runtime->GetScene(), seed);
    autoplay = source.get();
    runtime->UseInput(std::move(source));
  }
  MonkeyInput* monkey = nullptr;
  if (options.monkey) {
    auto source = std::make_unique<MonkeyInput>(runtime->GetScene(), seed);
    monkey = source.get();
    runtime->UseInput(std::move(source));
  }
  return engine::PlayToEnd(std::move(runtime), [autoplay, monkey](int code) {
    if (monkey) std::printf("%s\n", monkey->Report().c_str());
    if (!autoplay) return code;
    const bool finished = autoplay->GetOutcome() == AutoplayInput::Outcome::Finished;
    std::fprintf(finished ? stdout : stderr, "%s\n", autoplay->Report().c_str());
    return code != 0 ? code : finished ? 0 : 1;
  });
}
