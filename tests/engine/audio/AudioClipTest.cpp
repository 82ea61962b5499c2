#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using engine::AudioClip;
using engine::LogLevel;

namespace {

// A PCM WAV file of a constant tone-free signal (a ramp), written byte by byte.
void WriteWav(const std::filesystem::path& path, int frames, int frequency, int channels) {
  std::vector<int16_t> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i * 37) % 2000);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(frequency));
  u32(static_cast<uint32_t>(frequency * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clips decode on SDL's dummy driver: no sound card needed.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    folder = std::filesystem::temp_directory_path() /
             ("relicyard_audio_" + std::to_string(static_cast<long long>(SDL_GetTicks64())) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    engine::Audio::Shutdown();
  }
  std::filesystem::path folder;
};

TEST_F(AudioClipTest, ClipFromSamplesHasTheLengthOfItsFrames) {
  struct Case {
    size_t samples;
    int channels;
    int frequency;
    double length;
  };
  const Case cases[] = {
      {22050, 1, 44100, 0.5}, {32000, 2, 32000, 0.5},  // stereo: two samples a frame
      {8001, 2, 8000, 0.5},                            // a partial last frame does not count
      {11025, 1, 22050, 0.5}, {0, 1, 44100, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.samples << " samples, " << c.channels << " ch, " << c.frequency << " Hz");
    auto clip =
        AudioClip::FromPcm("made", std::vector<int16_t>(c.samples, 100), c.channels, c.frequency);
    EXPECT_DOUBLE_EQ(clip->Length(), c.length);
    EXPECT_EQ(clip->Name(), "made");
    EXPECT_EQ(clip->IsSilent(), c.length == 0.0);
  }
  engine::LogCapture log;
  auto broken = AudioClip::FromPcm("broken", std::vector<int16_t>(100, 0), 0, 44100);
  EXPECT_EQ(broken->Length(), 0.0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(AudioClipTest, FilesDecodeToTheirLength) {
  struct Case {
    const char* file;
    int frames;
    int frequency;
    int channels;
    double length;
  };
  const Case cases[] = {
      {"mono22k.wav", 11025, 22050, 1, 0.5},
      {"stereo48k.wav", 12000, 48000, 2, 0.25},
      {"mono44k.wav", 4410, 44100, 1, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteWav(folder / c.file, c.frames, c.frequency, c.channels);
    engine::LogCapture log;
    auto clip = AudioClip::Load((folder / c.file).string());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Resampled to the device rate: within a few samples of the file's length.
    EXPECT_NEAR(clip->Length(), c.length, 0.001);
    EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
    EXPECT_NE(clip->Chunk(), nullptr);
  }
  // Made with: sox -n -r 44100 -c 1 tone_quarter_second.ogg synth 0.25 sine 440 vol 0.3
  auto ogg = AudioClip::Load(std::string(RELICYARD_SOURCE_DIR) +
                             "/tests/engine/audio/data/tone_quarter_second.ogg");
  EXPECT_NEAR(ogg->Length(), 0.25, 0.001);
  EXPECT_EQ(ogg->Name(), "tone_quarter_second");
}

TEST_F(AudioClipTest, HeadlessDecodingUsesTheDummyDriverWhateverTheEnvironmentSays) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::optional<std::string> saved =
      previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  WriteWav(folder / "tone.wav", 22050, 44100, 1);
  auto clip = AudioClip::Load((folder / "tone.wav").string());
  ASSERT_TRUE(engine::MixerDevice::IsOpen());
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  EXPECT_NEAR(clip->Length(), 0.5, 0.001);
  if (saved) {
    setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

TEST_F(AudioClipTest, UnreadableFileLogsAndPlaysAsZeroLengthSilence) {
  WriteWav(folder / "fine.wav", 10, 44100, 1);
  std::ofstream(folder / "garbage.ogg") << "not a sound at all";
  const std::string paths[] = {(folder / "missing.wav").string(),
                               (folder / "garbage.ogg").string()};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::LogCapture log;
    auto clip = AudioClip::Load(path);
    ASSERT_EQ(log.Entries().size(), 1u);
    const std::string& line = log.Entries()[0].text;
    EXPECT_EQ(line.rfind("AUDIO: ", 0), 0u) << line;
    EXPECT_NE(line.find(path), std::string::npos) << "the line names the file: " << line;
    EXPECT_EQ(clip->Length(), 0.0);
    EXPECT_TRUE(clip->IsSilent());
    EXPECT_EQ(clip->Chunk(), nullptr);

    engine::Scene scene;
    auto& source = scene.CreateObject("speaker").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.Play();
    engine::Audio::Update(1.0f / 60.0f);
    EXPECT_FALSE(source.IsPlaying()) << "zero length: over at the first frame";
    source.SetLoop(true);
    source.Play();
    engine::Audio::Update(1.0f / 60.0f);
    EXPECT_TRUE(source.IsPlaying()) << "a looping silence goes on until stopped";
    EXPECT_EQ(source.Time(), 0.0f);
  }
}

}  // namespace
