// Feeds arbitrary scene and prefab files to the content loader and the checks that
// --check-content makes, over the shipped content (the prefabs a file names are the real ones).
// Whatever the text, the loader must not crash, hang or run away with memory, and it must answer
// "sound" exactly when it lists no problem, naming the file in every problem it lists.
//
// The first byte picks the kind of file the rest is: even a scene, odd a prefab.
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/AppTypes.h"
#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "FuzzCheck.h"
#include "engine/core/Log.h"

#ifndef RELICYARD_CONTENT_DIR
#error "RELICYARD_CONTENT_DIR names the shipped content folder"
#endif

namespace {

// The loader keeps the prefabs it has built, the real ones and the failures of the names the
// fuzzer makes up; a fresh one now and then keeps that from growing without end.
constexpr int kRunsPerLoader = 512;

// Left to the end of the process, never destroyed at exit: the objects of its prefabs outlive
// the registry of trackable things that their destructors report to.
engine::ContentLoader& Loader() {
  static engine::ContentLoader* loader = nullptr;
  static int runs = 0;
  if (!loader) {
    RegisterAllTypes();
    engine::AssetCache::Shared().SetRoot(RELICYARD_CONTENT_DIR);
    // Component checks may log; the fuzzer's output stays readable.
    engine::Log::SetSink([](const engine::LogEntry&) {});
  }
  if (!loader || ++runs % kRunsPerLoader == 0) {
    delete loader;
    loader = new engine::ContentLoader(RELICYARD_CONTENT_DIR);
  }
  return *loader;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  engine::ContentLoader& loader = Loader();
  const bool prefab = data[0] % 2 == 1;
  const std::string file = prefab ? "prefabs/fuzzed.prefab.json" : "scenes/fuzzed.scene.json";
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  loader.ClearProblems();
  const bool sound = loader.CheckFileText(file, text);
  FUZZ_CHECK(sound == loader.Problems().empty());
  for (const auto& problem : loader.Problems()) {
    FUZZ_CHECK(!problem.file.empty());
    FUZZ_CHECK(!problem.message.empty());
  }
  loader.ClearProblems();
  return 0;
}
