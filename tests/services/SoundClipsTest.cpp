// Reads back the clips the build synthesised and checks what a child's ears need: every sound
// type has its clip, nothing clips or sits off-centre, effects are short, music loops without a
// seam. The WAV reader here is independent of the generator's writer.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "services/ESoundType.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAudioDir = RELICYARD_AUDIO_DIR;

struct Wav {
  int sampleRate = 0;
  std::vector<double> samples;  // full scale is 1
  std::string error;            // empty when the file read well

  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               static_cast<unsigned char>(b[at + 1]) << 8);
}

// A 16-bit PCM mono WAV at the mixer's own rate, which the game plays without converting a
// sample; anything else is reported in error.
Wav ReadWav(const fs::path& path) {
  Wav wav;
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    wav.error = "not a RIFF WAVE file";
    return wav;
  }
  if (U32(bytes, 4) != bytes.size() - 8) {
    wav.error = "RIFF size does not match the file";
    return wav;
  }
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    size_t size = U32(bytes, at + 4);
    size_t body = at + 8;
    if (body + size > bytes.size()) {
      wav.error = "chunk " + id + " runs past the end";
      return wav;
    }
    if (id == "fmt ") {
      if (size < 16 || U16(bytes, body) != 1 || U16(bytes, body + 2) != 1 ||
          U16(bytes, body + 14) != 16) {
        wav.error = "not 16-bit PCM mono";
        return wav;
      }
      wav.sampleRate = static_cast<int>(U32(bytes, body + 4));
      if (wav.sampleRate != engine::MixerDevice::kFrequency) {
        wav.error = "sample rate " + std::to_string(wav.sampleRate);
        return wav;
      }
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        wav.error = "data before fmt";
        return wav;
      }
      for (size_t i = 0; i + 1 < size; i += 2) {
        wav.samples.push_back(static_cast<int16_t>(U16(bytes, body + i)) / 32768.0);
      }
      return wav;
    }
    at = body + size + (size & 1);
  }
  wav.error = "no data chunk";
  return wav;
}

double PeakDbfs(const std::vector<double>& s) {
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  return 20.0 * std::log10(std::max(peak, 1e-9));
}

double Rms(const std::vector<double>& s, size_t begin, size_t end) {
  double energy = 0;
  for (size_t i = begin; i < end; ++i) energy += s[i] * s[i];
  return end > begin ? std::sqrt(energy / static_cast<double>(end - begin)) : 0;
}

// The frequency where the clip's energy sits, estimated from how fast it changes: for a sine of
// frequency f the mean square of its sample-to-sample steps is 4 sin²(πf/fs) times its own.
double BrightnessHz(const Wav& wav) {
  double energy = 0;
  double steps = 0;
  for (size_t i = 0; i + 1 < wav.samples.size(); ++i) {
    energy += wav.samples[i] * wav.samples[i];
    double step = wav.samples[i + 1] - wav.samples[i];
    steps += step * step;
  }
  if (energy <= 0) return 0;
  double ratio = std::min(std::sqrt(steps / energy) / 2.0, 1.0);
  return wav.sampleRate / std::numbers::pi * std::asin(ratio);
}

// Music tracks that loop, the air conditioner's hum, the tools that sound for as long as they
// work (played again every frame, so they must loop rather than restart), the sponge's wipe and
// the washer's running tap.
const std::set<std::string> kLoops = {
    "BGM_Home",         "BGM_Map",           "BGM_Game",           "BGM_Title",
    "Home_ACLoop",      "Clean_01_AirGun",   "Clean_02_WaterGun",  "Clean_02_AddPotion",
    "Clean_ToolChange", "Repair_Sponge",     "Clean_02_WaterFill"};

bool IsMusic(const std::string& clip) { return clip.starts_with("BGM_"); }

struct Clip {
  std::string name;
  Wav wav;
};

class SoundClipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clips = new std::vector<Clip>();
    for (int number = 0; number < kESoundTypeCount; ++number) {
      std::string name(ESoundTypeClipName(static_cast<ESoundType>(number)));
      clips->push_back({name, ReadWav(kAudioDir / (name + ".wav"))});
    }
  }
  static void TearDownTestSuite() {
    delete clips;
    clips = nullptr;
  }

  static std::vector<Clip>* clips;
};

std::vector<Clip>* SoundClipsTest::clips = nullptr;

TEST_F(SoundClipsTest, EverySoundTypeHasAReadableClipNamedAfterIt) {
  for (const Clip& clip : *clips) {
    EXPECT_TRUE(fs::exists(kAudioDir / (clip.name + ".wav"))) << clip.name;
    EXPECT_EQ(clip.wav.error, "") << clip.name;
    EXPECT_FALSE(clip.wav.samples.empty()) << clip.name;
  }
  // And no clip that no sound type would play.
  for (const auto& entry : fs::directory_iterator(kAudioDir)) {
    if (entry.path().extension() != ".wav") continue;
    std::string member = "SFX_" + entry.path().stem().string();
    EXPECT_TRUE(ESoundTypeFromName(member).has_value()) << entry.path();
  }
}

TEST_F(SoundClipsTest, EveryClipIsAudibleButNeverNearClipping) {
  for (const Clip& clip : *clips) {
    double peak = PeakDbfs(clip.wav.samples);
    EXPECT_LE(peak, -1.0) << clip.name;
    EXPECT_GE(peak, -12.0) << clip.name << " is nearly silent";
  }
}

TEST_F(SoundClipsTest, NoClipSitsOffCentre) {
  for (const Clip& clip : *clips) {
    const auto& s = clip.wav.samples;
    double sum = 0;
    for (double v : s) sum += v;
    double mean = s.empty() ? 0 : sum / static_cast<double>(s.size());
    EXPECT_LT(std::abs(mean), 0.005) << clip.name;
  }
}

// No hiss or fizz: the energy sits where voices and instruments sing. White noise would read
// as a quarter of the sample rate here (5.5 kHz at 22050 Hz).
TEST_F(SoundClipsTest, ClipsAreSoftNotHarsh) {
  for (const Clip& clip : *clips) {
    EXPECT_LT(BrightnessHz(clip.wav), 2500.0) << clip.name;
  }
}

TEST_F(SoundClipsTest, EffectsAreShortAndMostlyUnderASecondAndAHalf) {
  std::vector<double> lengths;
  for (const Clip& clip : *clips) {
    if (IsMusic(clip.name) || kLoops.contains(clip.name)) continue;
    EXPECT_LT(clip.wav.Seconds(), 3.0) << clip.name;
    lengths.push_back(clip.wav.Seconds());
  }
  ASSERT_FALSE(lengths.empty());
  std::sort(lengths.begin(), lengths.end());
  EXPECT_LT(lengths[lengths.size() * 3 / 4], 1.5) << "three effects in four are under 1.5 s";
}

// A one-shot that started or stopped away from zero would click.
TEST_F(SoundClipsTest, OneShotsStartAndEndInSilence) {
  for (const Clip& clip : *clips) {
    if (kLoops.contains(clip.name) || clip.wav.samples.empty()) continue;
    EXPECT_LT(std::abs(clip.wav.samples.front()), 0.01) << clip.name;
    EXPECT_LT(std::abs(clip.wav.samples.back()), 0.01) << clip.name;
  }
}

TEST_F(SoundClipsTest, MusicLoopsRunEightToTwentySecondsAndTheJingleIsShort) {
  for (const Clip& clip : *clips) {
    if (!IsMusic(clip.name)) continue;
    double seconds = clip.wav.Seconds();
    if (kLoops.contains(clip.name)) {
      EXPECT_GE(seconds, 8.0) << clip.name;
      EXPECT_LE(seconds, 20.0) << clip.name;
    } else {
      EXPECT_GE(seconds, 1.0) << clip.name;
      EXPECT_LT(seconds, 5.0) << clip.name;
    }
  }
}

// Played round and round, a loop's end leads into its start like any other stretch of it: no
// kink where it joins (a click is a sudden change of slope, so the second difference across the
// loop point is compared with its mean over the 5 ms on either side, with a few steps of 16-bit
// rounding allowed), and the sound does not die away just before the loop point or swell in
// after it.
void ExpectSeamlessLoop(const std::string& name, const std::vector<double>& s, int sampleRate) {
  ASSERT_GT(s.size(), 1000u) << name;
  const auto size = static_cast<std::ptrdiff_t>(s.size());
  auto at = [&](std::ptrdiff_t i) { return s[static_cast<size_t>(((i % size) + size) % size)]; };
  auto kink = [&](std::ptrdiff_t i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
  const auto near = static_cast<std::ptrdiff_t>(0.005 * sampleRate);
  double join = 0;
  double around = 0;
  for (std::ptrdiff_t i = -near; i < near; ++i) {
    if (i >= -2 && i <= 1) {
      join = std::max(join, kink(i));  // the points whose neighbours lie across the loop point
    } else {
      around += kink(i) / static_cast<double>(2 * near - 4);
    }
  }
  EXPECT_LE(join, 4 * around + 16.0 / 32768)
      << name << " has a kink where it loops, from " << s.back() << " to " << s.front();

  const size_t edge = static_cast<size_t>(0.2 * sampleRate);
  const double overall = Rms(s, 0, s.size());
  EXPECT_GT(Rms(s, 0, edge), 0.25 * overall) << name << " fades in at its start";
  EXPECT_GT(Rms(s, s.size() - edge, s.size()), 0.25 * overall) << name << " fades out at its end";
}

TEST_F(SoundClipsTest, LoopsAreSeamless) {
  for (const Clip& clip : *clips) {
    if (kLoops.contains(clip.name))
      ExpectSeamlessLoop(clip.name, clip.wav.samples, clip.wav.sampleRate);
  }
}

// What the mixer is given: the music streams from its file and shorter clips are decoded to the
// device's format, and neither may add a seam of its own (a resampled clip's last sample is
// pulled towards silence, which clicks at the loop point). Read on SDL's dummy driver.
class DecodedSoundClipsTest : public SoundClipsTest {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::MixerDevice::Open());
  }
  void TearDown() override { engine::MixerDevice::Close(); }

  static std::vector<double> Decoded(Mix_Chunk& chunk) {
    std::vector<double> samples(chunk.alen / sizeof(int16_t));
    const auto* data = reinterpret_cast<const int16_t*>(chunk.abuf);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = data[i] / 32768.0;
    return samples;
  }
};

TEST_F(DecodedSoundClipsTest, LoopsStaySeamlessOnceDecoded) {
  for (const Clip& clip : *clips) {
    if (!kLoops.contains(clip.name)) continue;
    Mix_Chunk* chunk = Mix_LoadWAV((kAudioDir / (clip.name + ".wav")).string().c_str());
    ASSERT_NE(chunk, nullptr) << clip.name;
    ExpectSeamlessLoop(clip.name, Decoded(*chunk), engine::MixerDevice::kFrequency);
    Mix_FreeChunk(chunk);
  }
}

// Headless, a clip lasts the length its header gives; with a device, its samples. The two agree
// to the sample, so "sound ended" comes at the same frame either way.
TEST_F(DecodedSoundClipsTest, EveryClipLastsWhatItsHeaderSays) {
  for (const Clip& clip : *clips) {
    const std::string path = (kAudioDir / (clip.name + ".wav")).string();
    auto loaded = engine::AudioClip::Load(path);
    EXPECT_DOUBLE_EQ(loaded->Length(), clip.wav.Seconds()) << clip.name;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr) << clip.name;
    EXPECT_DOUBLE_EQ(engine::MixerDevice::SecondsOf(chunk->alen), loaded->Length()) << clip.name;
    Mix_FreeChunk(chunk);
    EXPECT_EQ(loaded->Streams(), IsMusic(clip.name) && kLoops.contains(clip.name)) << clip.name;
  }
}

// At the mixer's rate, so that nothing is resampled when it loads: twice what the set took at
// 22050 Hz, and the music is streamed rather than held in memory.
TEST_F(SoundClipsTest, TheWholeSetStaysSmall) {
  uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(kAudioDir)) {
    if (entry.path().extension() == ".wav") bytes += entry.file_size();
  }
  EXPECT_LT(bytes, 12'000'000u);
}

}  // namespace
