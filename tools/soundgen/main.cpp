// soundgen: makes every clip of the game from its recipe.
//   soundgen OUTPUT_DIR            writes <clip name>.wav for every sound type
//   soundgen OUTPUT_DIR NAME...    writes only the named clips (for listening to one at a time)
// Fails when a sound type has no recipe or a recipe names no sound type.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Recipes.h"
#include "Synth.h"
#include "WavWriter.h"
#include "services/ESoundType.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_DIR [CLIP_NAME...]\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::vector<std::string> only(argv + 2, argv + argc);

  std::map<std::string, soundgen::Recipe> recipes;
  bool sound = true;
  auto all = soundgen::EffectRecipes();
  for (const auto& recipe : soundgen::MusicRecipes()) all.push_back(recipe);
  for (const auto& recipe : all) {
    std::string name(recipe.clipName);
    if (!ESoundTypeFromName("SFX_" + name)) {
      std::fprintf(stderr, "soundgen: recipe %s belongs to no sound type\n", name.c_str());
      sound = false;
    }
    if (!recipes.emplace(name, recipe).second) {
      std::fprintf(stderr, "soundgen: two recipes for %s\n", name.c_str());
      sound = false;
    }
  }

  std::error_code error;
  std::filesystem::create_directories(out, error);
  uintmax_t totalBytes = 0;
  int written = 0;
  for (int number = 0; number < kESoundTypeCount; ++number) {
    std::string name(ESoundTypeClipName(static_cast<ESoundType>(number)));
    if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
    auto found = recipes.find(name);
    if (found == recipes.end()) {
      std::fprintf(stderr, "soundgen: no recipe for %s\n", name.c_str());
      sound = false;
      continue;
    }
    soundgen::Clip clip = found->second.render();
    soundgen::Finish(clip);
    std::filesystem::path file = out / (name + ".wav");
    if (!soundgen::WriteWav(file, soundgen::Upsample(clip), soundgen::kOutputRate)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
      sound = false;
      continue;
    }
    totalBytes += std::filesystem::file_size(file, error);
    ++written;
  }
  std::printf("soundgen: %d clips, %.2f MB in %s\n", written, static_cast<double>(totalBytes) / 1e6,
              out.string().c_str());
  return sound ? 0 : 1;
}
