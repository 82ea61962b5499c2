// The audio system's frame tick with many sources playing on the silent back end, and what
// loading the game's sounds costs: reading them at scene load, and decoding the clips a device
// plays whole.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Scene.h"

namespace {

void BM_AudioUpdate(benchmark::State& state) {
  engine::Audio::Use(std::make_unique<engine::SilentAudioBackend>());
  engine::Scene scene;
  auto clip = engine::AudioClip::FromPcm("hum", std::vector<int16_t>(44100, 0), 1, 44100);
  for (int i = 0; i < state.range(0); ++i) {
    auto& source = scene.CreateObject("speaker").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
  }
  for (auto _ : state) engine::Audio::Update(1.0f / 60.0f);
  engine::Audio::Use(nullptr);
}
BENCHMARK(BM_AudioUpdate)->Arg(8)->Arg(64);

std::vector<std::string> GameSoundFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(RELICYARD_AUDIO_DIR)) {
    if (entry.path().extension() == ".wav") files.push_back(entry.path().string());
  }
  return files;
}

// What the root scene's load spends on its sounds (every clip of the game), headless.
void BM_LoadGameSounds(benchmark::State& state) {
  const std::vector<std::string> files = GameSoundFiles();
  for (auto _ : state) {
    std::vector<engine::AudioClipPtr> clips;
    for (const std::string& file : files) clips.push_back(engine::AudioClip::Load(file));
    benchmark::DoNotOptimize(clips.data());
  }
  state.counters["clips"] = static_cast<double>(files.size());
  engine::Audio::Shutdown();
}
BENCHMARK(BM_LoadGameSounds)->Unit(benchmark::kMillisecond);

// With a device, as each clip is first played: every clip that is not streamed is decoded.
void BM_LoadAndDecodeGameSounds(benchmark::State& state) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!engine::MixerDevice::Open()) {
    state.SkipWithError("no dummy audio device");
    return;
  }
  const std::vector<std::string> files = GameSoundFiles();
  double bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    std::vector<engine::AudioClipPtr> clips;
    for (const std::string& file : files) {
      clips.push_back(engine::AudioClip::Load(file));
      if (Mix_Chunk* chunk = clips.back()->Chunk()) bytes += chunk->alen;
    }
    benchmark::DoNotOptimize(clips.data());
  }
  state.counters["decoded_MB"] = bytes / 1e6;
  engine::MixerDevice::Close();
}
BENCHMARK(BM_LoadAndDecodeGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace
