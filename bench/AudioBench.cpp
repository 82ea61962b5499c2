// The audio system's frame tick with many sources playing on the silent back end.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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

}  // namespace
