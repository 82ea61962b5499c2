#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using engine::Audio;
using engine::SdlMixerBackend;
using testing_support::ToneSeconds;
using testing_support::WavLayout;
using testing_support::WriteWav;

namespace {

// The real mixer on SDL's dummy driver, which consumes samples at the real rate.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); }
  void TearDown() override { Audio::Shutdown(); }
};

TEST_F(SdlMixerBackendTest, ShortClipPlaysToCompletionAndFreesItsChannel) {
  auto backend = SdlMixerBackend::Create();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->ChannelCount(), SdlMixerBackend::kInitialChannels);
  auto clip = ToneSeconds(0.05);
  const engine::VoiceId voice = backend->Play(*clip, 0.8f, false);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(backend->IsSounding(voice));
  const Uint64 deadline = SDL_GetTicks64() + 3000;
  while (backend->IsSounding(voice) && SDL_GetTicks64() < deadline) {
    backend->Update(0.01f);
    SDL_Delay(10);
  }
  EXPECT_FALSE(backend->IsSounding(voice)) << "the clip never finished";
  backend->Update(0.01f);
  EXPECT_EQ(backend->ActiveVoices(), 0);
}

TEST_F(SdlMixerBackendTest, ManyVoicesAtOnceGrowTheChannelPool) {
  auto backend = SdlMixerBackend::Create();
  ASSERT_NE(backend, nullptr);
  auto clip = ToneSeconds(2.0);
  std::vector<engine::VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Play(*clip, 0.1f, true));
  for (engine::VoiceId voice : voices) EXPECT_NE(voice, 0u);
  EXPECT_GE(backend->ChannelCount(), 40);
  EXPECT_EQ(backend->ActiveVoices(), 40);
  for (engine::VoiceId voice : voices) EXPECT_TRUE(backend->IsSounding(voice));
  backend->Stop(voices[3]);
  EXPECT_FALSE(backend->IsSounding(voices[3]));
  EXPECT_EQ(backend->ActiveVoices(), 39);
  backend->Stop(voices[3]);  // twice is harmless
  // A stopped voice's channel is reused; the old id does not reach the new sound.
  const engine::VoiceId reused = backend->Play(*clip, 0.1f, true);
  backend->SetVolume(voices[3], 1.0f);
  backend->Stop(voices[3]);
  EXPECT_TRUE(backend->IsSounding(reused));
}

TEST_F(SdlMixerBackendTest, SourceOnTheDeviceKeepsTheFrameClock) {
  Audio::Init(Audio::Output::Device);
  ASSERT_STREQ(Audio::Backend().Name(), "sdl_mixer");
  auto& backend = static_cast<SdlMixerBackend&>(Audio::Backend());
  engine::Scene scene;
  auto& source = scene.CreateObject("speaker").AddComponent<engine::AudioSource>();
  source.SetClip(ToneSeconds(0.1));
  source.Play();
  EXPECT_EQ(backend.ActiveVoices(), 1);
  for (int i = 0; i < 5; ++i) Audio::Update(1.0f / 50.0f);
  EXPECT_FALSE(source.IsPlaying()) << "0.1 s on the frame clock, whatever the device does";
  // The released voice plays out its last samples and gives its channel back.
  const Uint64 deadline = SDL_GetTicks64() + 3000;
  while (backend.ActiveVoices() > 0 && SDL_GetTicks64() < deadline) {
    Audio::Update(0.01f);
    SDL_Delay(10);
  }
  EXPECT_EQ(backend.ActiveVoices(), 0);

  source.SetLoop(true);
  source.Play();
  for (int i = 0; i < 30; ++i) Audio::Update(1.0f / 60.0f);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_EQ(backend.ActiveVoices(), 0);
}

TEST_F(SdlMixerBackendTest, StreamedClipsTakeTurnsOnTheMusicStreamBesideDecodedOnes) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("relicyard_stream_" + std::to_string(static_cast<long long>(SDL_GetTicks64())));
  std::filesystem::create_directories(folder);
  const int frames = static_cast<int>((engine::AudioClip::kStreamFromSeconds + 1.0) * 44100);
  WriteWav(folder / "first.wav", WavLayout{.frames = frames});
  WriteWav(folder / "second.wav", WavLayout{.frames = frames});
  auto first = engine::AudioClip::Load((folder / "first.wav").string());
  auto second = engine::AudioClip::Load((folder / "second.wav").string());
  ASSERT_TRUE(first->Streams());

  auto backend = SdlMixerBackend::Create();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->StreamedFile(), "") << "nothing is opened before it plays";
  const engine::VoiceId music = backend->Play(*first, 0.5f, true);
  ASSERT_NE(music, 0u);
  EXPECT_EQ(backend->StreamedFile(), first->Path());
  EXPECT_TRUE(backend->IsSounding(music));
  auto hum = ToneSeconds(2.0);
  const engine::VoiceId effect = backend->Play(*hum, 0.1f, true);
  EXPECT_TRUE(backend->IsSounding(effect));
  EXPECT_EQ(backend->ActiveVoices(), 2);

  const engine::VoiceId next = backend->Play(*second, 0.5f, true);
  EXPECT_EQ(backend->StreamedFile(), second->Path());
  EXPECT_TRUE(backend->IsSounding(next));
  EXPECT_FALSE(backend->IsSounding(music)) << "the newer music took the stream over";
  backend->Stop(music);
  EXPECT_TRUE(backend->IsSounding(next)) << "stopping the old voice leaves the new one alone";
  EXPECT_EQ(backend->ActiveVoices(), 2);

  backend->Release(next);  // a looping voice whose source ended
  EXPECT_FALSE(backend->IsSounding(next));
  const engine::VoiceId once = backend->Play(*first, 0.5f, false);
  backend->Release(once);  // plays out its end
  EXPECT_TRUE(backend->IsSounding(once));
  backend->Stop(once);
  EXPECT_FALSE(backend->IsSounding(once));
  EXPECT_EQ(backend->ActiveVoices(), 1);
  EXPECT_TRUE(backend->IsSounding(effect));

  // A file gone since its header was read fails once, in one line, and plays silently. (The
  // second file is no longer open: the first one holds the stream.)
  std::filesystem::remove(folder / "second.wav");
  engine::LogCapture log;
  EXPECT_EQ(backend->Play(*second, 0.5f, true), 0u);
  EXPECT_EQ(backend->Play(*second, 0.5f, true), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  std::filesystem::remove_all(folder);
}

// A folder of its own for the test's sound files, removed at the end.
class SoundFolder {
 public:
  SoundFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "relicyard_idle_XXXXXX").string();
    if (::mkdtemp(pattern.data())) _path = pattern;
  }
  ~SoundFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) const {
    const std::filesystem::path file = _path / (name + ".wav");
    WriteWav(file, WavLayout{.frames = static_cast<int>(seconds * engine::MixerDevice::kFrequency)});
    return engine::AudioClip::Load(file.string());
  }

 private:
  std::filesystem::path _path;
};

std::vector<Uint8> SamplesOf(const Mix_Chunk* chunk) {
  return chunk ? std::vector<Uint8>(chunk->abuf, chunk->abuf + chunk->alen) : std::vector<Uint8>{};
}

// Waits in real time until the voice has played out.
void WaitUntilSilent(SdlMixerBackend& backend, engine::VoiceId voice) {
  const Uint64 deadline = SDL_GetTicks64() + 3000;
  while (backend.IsSounding(voice) && SDL_GetTicks64() < deadline) SDL_Delay(10);
}

TEST_F(SdlMixerBackendTest, AClipUnplayedForAWhileLetsItsSamplesGoAndPlaysTheSameOnesAgain) {
  SoundFolder folder;
  auto clip = folder.Clip("chime", 0.1);
  auto backend = SdlMixerBackend::Create();
  ASSERT_NE(backend, nullptr);
  const engine::VoiceId first = backend->Play(*clip, 1.0f, false);
  ASSERT_NE(first, 0u);
  const std::vector<Uint8> decoded = SamplesOf(clip->Chunk());
  ASSERT_FALSE(decoded.empty());
  WaitUntilSilent(*backend, first);

  backend->Update(SdlMixerBackend::kIdleSeconds / 2);
  EXPECT_TRUE(clip->HoldsSamples()) << "played a moment ago";
  backend->Update(SdlMixerBackend::kIdleSeconds);
  EXPECT_FALSE(clip->HoldsSamples()) << "not played for longer than the idle time";

  const engine::VoiceId again = backend->Play(*clip, 1.0f, false);
  EXPECT_NE(again, 0u);
  EXPECT_TRUE(backend->IsSounding(again));
  EXPECT_EQ(SamplesOf(clip->Chunk()), decoded) << "decoded again, the same samples";
}

// Freeing a chunk halts every channel playing it: a sound still coming out keeps its samples,
// however long ago it started, and lets them go once it has stopped.
TEST_F(SdlMixerBackendTest, AClipStillPlayingKeepsItsSamplesUnderTheMixer) {
  struct Case {
    const char* name;
    bool loop;
    bool paused;
  };
  const Case cases[] = {{"looping", true, false}, {"paused", false, true}};
  SoundFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = folder.Clip(c.name, 1.0);
    auto backend = SdlMixerBackend::Create();
    ASSERT_NE(backend, nullptr);
    const engine::VoiceId voice = backend->Play(*clip, 1.0f, c.loop);
    ASSERT_NE(voice, 0u);
    const Mix_Chunk* chunk = clip->Chunk();
    if (c.paused) backend->SetPaused(true);
    for (int i = 0; i < 3; ++i) backend->Update(SdlMixerBackend::kIdleSeconds);
    EXPECT_TRUE(clip->HoldsSamples());
    EXPECT_EQ(clip->Chunk(), chunk);
    EXPECT_TRUE(backend->IsSounding(voice)) << "the sound was not cut short";

    backend->SetPaused(false);
    backend->Stop(voice);
    for (int i = 0; i < 2; ++i) backend->Update(SdlMixerBackend::kIdleSeconds);
    EXPECT_FALSE(clip->HoldsSamples()) << "let go once it stopped";
    Audio::Shutdown();
  }
}

// SDL's disk driver writes what the device plays to a file, as fast as the mixer can fill it.
// A loop played for a while must come out as its file's samples over and over, joins and all:
// no sample dropped, repeated or bent where it wraps (the click a loop must not have).
TEST_F(SdlMixerBackendTest, ALoopReachesTheDeviceSampleForSampleRoundEveryJoin) {
  // A folder of its own: another run of this test may be writing its device file right now.
  std::string pattern = (std::filesystem::temp_directory_path() / "relicyard_disk_XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  const std::string output = (folder / "device.raw").string();
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);

  struct Case {
    const char* name;
    double seconds;
  };
  const Case cases[] = {{"streamed", engine::AudioClip::kStreamFromSeconds + 0.5},
                        {"decoded", 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto frames = static_cast<size_t>(c.seconds * engine::MixerDevice::kFrequency);
    const std::filesystem::path file = folder / (std::string(c.name) + ".wav");
    WriteWav(file, WavLayout{.frames = static_cast<int>(frames)});
    auto clip = engine::AudioClip::Load(file.string());
    ASSERT_EQ(clip->Streams(), c.seconds > engine::AudioClip::kStreamFromSeconds);

    std::filesystem::remove(output);
    auto backend = SdlMixerBackend::Create();
    ASSERT_NE(backend, nullptr);
    ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    ASSERT_NE(backend->Play(*clip, 1.0f, true), 0u);
    // The device writes silence until the first Play reaches it, as fast as it can, so the
    // silence is longer the slower the machine (an emulated one writes tens of thousands of
    // samples). The ramp of the test file, (i * 37) % 2000, starts where the silence ends.
    const size_t looped = 2 * frames + frames / 2;
    std::vector<int16_t> played;
    size_t start = 0;
    const auto rampStarts = [&] {
      start = 0;
      while (start + 1 < played.size() && played[start] == 0 && played[start + 1] != 37) ++start;
      return start + 1 < played.size();
    };
    const Uint64 deadline = SDL_GetTicks64() + 20000;
    std::error_code error;
    while (SDL_GetTicks64() < deadline) {
      SDL_Delay(5);
      const uintmax_t size = std::filesystem::file_size(output, error);
      if (error || size < looped * sizeof(int16_t)) continue;
      played.resize(size / sizeof(int16_t));
      std::ifstream in(output, std::ios::binary);
      in.read(reinterpret_cast<char*>(played.data()),
              static_cast<std::streamsize>(played.size() * sizeof(int16_t)));
      played.resize(static_cast<size_t>(in.gcount()) / sizeof(int16_t));
      if (rampStarts() && played.size() >= start + looped) break;
    }
    backend.reset();
    engine::MixerDevice::Close();

    ASSERT_FALSE(error) << "the device wrote no file: " << error.message();
    ASSERT_TRUE(rampStarts()) << "the device played nothing but silence";
    ASSERT_GE(played.size(), start + looped) << "the device played too little";
    size_t wrong = 0;
    for (size_t i = 0; i < looped; ++i) {
      if (played[start + i] != static_cast<int16_t>(((i % frames) * 37) % 2000)) ++wrong;
    }
    EXPECT_EQ(wrong, 0u) << "samples that differ from the file over two and a half loops";
  }
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
