/*
 * Checks where a clip's length comes from and when its samples are decoded. Loading a file reads
 * the length from its header with no audio device, Chunk() gives decoded samples once a device is
 * open, and files past a set length stream instead. Bad input gives a usable clip of zero length
 * and a logged error. The tests write their sound files into a folder of their own, and those that
 * need decoding open the device themselves.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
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

using testing_support::WavLayout;
using testing_support::WriteWav;

namespace {

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clips decode on SDL's dummy driver when a test opens the device: no sound card needed.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    folder = std::filesystem::temp_directory_path() /
             ("relicyard_audio_" + std::to_string(static_cast<long long>(SDL_GetTicks64())) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  // A device opened by one test must not outlast it: the header test expects SDL's audio to be
  // uninitialised when it starts.
  void TearDown() override {
    std::filesystem::remove_all(folder);
    engine::Audio::Shutdown();
  }
  std::filesystem::path folder;
};

// The length is whole frames over frequency. 8001 samples in stereo are 4000 frames and one sample
// left over, and 4000 / 8000 is 0.5 s.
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
  // Captures from here on, so the count below covers the broken clip alone.
  engine::LogCapture log;
  // Zero channels leave no way to count frames. The clip is still made, with zero length, so
  // callers get an object and not null.
  auto broken = AudioClip::FromPcm("broken", std::vector<int16_t>(100, 0), 0, 44100);
  EXPECT_EQ(broken->Length(), 0.0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// The silent back end plays a clip for the length its header gives, so that length must be what
// decoding the file gives: "sound ended" comes at the same frame with or without a device.
TEST_F(AudioClipTest, FileLengthComesFromItsHeaderAloneAndMatchesTheDecodedSamples) {
  struct Case {
    const char* file;
    WavLayout layout;
    double length;
  };
  // The odd chunk of 7 bytes is followed by a padding byte, and a reader that forgot it would look
  // for the next chunk one byte early. The cut-short file claims 5410 frames but holds 4410, and
  // the length expected is that of the frames present: 4410 / 44100 = 0.1 s.
  const Case cases[] = {
      {"device_format.wav", {.frames = 4410}, 0.1},
      {"mono22k.wav", {.frames = 11025, .frequency = 22050}, 0.5},
      {"stereo48k.wav", {.frames = 12000, .frequency = 48000, .channels = 2}, 0.25},
      {"with_list_chunk.wav", {.frames = 4410, .extraChunkBytes = 26}, 0.1},
      {"odd_list_chunk.wav", {.frames = 4410, .extraChunkBytes = 7}, 0.1},
      {"cut_short.wav", {.frames = 4410, .missingFrames = 1000}, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteWav(folder / c.file, c.layout);
    engine::LogCapture log;
    auto clip = AudioClip::Load((folder / c.file).string());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_DOUBLE_EQ(clip->Length(), c.length);
    EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
    EXPECT_FALSE(clip->Streams());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "reading a header needs no audio device";
    EXPECT_EQ(clip->Chunk(), nullptr) << "nothing is decoded without a device";
  }

  // Must come after the loop above, which checks that no device is up. The clips are then loaded
  // afresh and measured by their decoded bytes.
  ASSERT_TRUE(engine::MixerDevice::Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto clip = AudioClip::Load((folder / c.file).string());
    Mix_Chunk* chunk = clip->Chunk();
    ASSERT_NE(chunk, nullptr);
    const double decoded = engine::MixerDevice::SecondsOf(chunk->alen);
    // Resampling can round the number of frames, so only a file already at the device's rate can
    // be held to an exact match.
    if (c.layout.frequency == engine::MixerDevice::kFrequency) {
      EXPECT_DOUBLE_EQ(decoded, clip->Length()) << "in the device's rate, sample for sample";
    } else {
      EXPECT_NEAR(decoded, clip->Length(), 0.001) << "resampled: within a few samples";
    }
  }
  // Made with: sox -n -r 44100 -c 1 tone_quarter_second.ogg synth 0.25 sine 440 vol 0.3
  auto ogg = AudioClip::Load(std::string(RELICYARD_SOURCE_DIR) +
                             "/tests/engine/audio/data/tone_quarter_second.ogg");
  EXPECT_DOUBLE_EQ(ogg->Length(), 0.25);
  EXPECT_EQ(ogg->Name(), "tone_quarter_second");
  ASSERT_NE(ogg->Chunk(), nullptr);
  EXPECT_DOUBLE_EQ(engine::MixerDevice::SecondsOf(ogg->Chunk()->alen), ogg->Length());
}

TEST_F(AudioClipTest, LongFilesStreamAndAreNeverDecodedWhole) {
  // One second past the limit, so the file streams. In mono a frame is one sample, and the same
  // count makes the in-memory tone below just as long.
  const int frames = static_cast<int>((AudioClip::kStreamFromSeconds + 1.0) * 44100);
  WriteWav(folder / "music.wav", frames, 44100, 1);
  // With the device open, a null Chunk() below can only mean that the clip streams, not that there
  // was nothing to decode with.
  ASSERT_TRUE(engine::MixerDevice::Open());
  auto music = AudioClip::Load((folder / "music.wav").string());
  EXPECT_TRUE(music->Streams());
  EXPECT_DOUBLE_EQ(music->Length(), AudioClip::kStreamFromSeconds + 1.0);
  EXPECT_EQ(music->Path(), (folder / "music.wav").string());
  EXPECT_EQ(music->Chunk(), nullptr);
  // Clips made in memory have no file to stream from, however long.
  EXPECT_FALSE(testing_support::ToneClip(frames)->Streams());
}

TEST_F(AudioClipTest, UnreadableFileLogsAndPlaysAsZeroLengthSilence) {
  std::ofstream(folder / "garbage.ogg") << "not a sound at all";
  // Begins with the right mark for an Ogg file but holds only zeros after it, so looking at the
  // first four bytes is not enough to accept it.
  std::ofstream(folder / "not_vorbis.ogg") << "OggS" << std::string(60, '\0');
  std::ofstream(folder / "header_only.wav") << "RIFF\x04\0\0\0WAVE";
  // A header whose format code is 3, 32-bit float samples, with one channel at 44100 Hz (0xac44).
  // The strings are given their lengths because they contain zero bytes, which would otherwise end
  // them early.
  std::ofstream(folder / "float.wav")
      << "RIFF" << std::string("\x24\0\0\0", 4) << "WAVEfmt " << std::string("\x10\0\0\0", 4)
      << std::string("\x03\0\x01\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x20\0", 16) << "data"
      << std::string(4, '\0');
  const std::string paths[] = {
      (folder / "missing.wav").string(),    (folder / "garbage.ogg").string(),
      (folder / "not_vorbis.ogg").string(), (folder / "header_only.wav").string(),
      (folder / "float.wav").string(),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::LogCapture log;
    auto clip = AudioClip::Load(path);
    // One entry of whatever level: a bad file must not be reported twice on its way through the
    // reader.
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
    // Wrapping the clock by a length of zero could give NaN, which would fail this comparison.
    EXPECT_EQ(source.Time(), 0.0f);
  }
}

}  // namespace
