// The generator's building blocks: notes, the sequencer, loops that wrap, and the finish that
// every clip gets before it is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "soundgen/Synth.h"

namespace {

using soundgen::Clip;
using soundgen::kSampleRate;
using soundgen::Tone;

double Peak(const std::vector<float>& s) {
  double peak = 0;
  for (float v : s) peak = std::max(peak, static_cast<double>(std::abs(v)));
  return peak;
}

double MaxDifference(const std::vector<float>& a, const std::vector<float>& b) {
  double worst = a.size() == b.size() ? 0 : 1e9;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    worst = std::max(worst, static_cast<double>(std::abs(a[i] - b[i])));
  }
  return worst;
}

TEST(SynthTest, NoteNames) {
  struct Case {
    const char* name;
    double hz;
  };
  const Case cases[] = {{"A4", 440.0},    {"A5", 880.0},    {"C4", 261.626},  {"C#4", 277.183},
                        {"Db4", 277.183}, {"Bb2", 116.541}, {"F#5", 739.989}, {"C8", 4186.01},
                        {"H4", 0},        {"C", 0},         {"Cx4", 0},       {".", 0}};
  for (const Case& c : cases) EXPECT_NEAR(soundgen::NoteHz(c.name), c.hz, 0.01) << c.name;
}

// A note that rings past a loop's end carries on at its start, exactly as it would have
// sounded had the clip gone on: this is what makes music loops seamless.
TEST(SynthTest, ALoopWrapsWhatRingsPastItsEnd) {
  Tone tone{.start = 0.9, .length = 0.2, .fromHz = 330, .envelope = {0.01, 0.1, 0.5, 0.1}};
  Clip loop = Clip::Loop(1.0);
  soundgen::AddTone(loop, tone);
  Clip open = Clip::OneShot();
  soundgen::AddTone(open, tone);

  size_t length = loop.samples.size();
  ASSERT_EQ(length, static_cast<size_t>(kSampleRate));
  ASSERT_GT(open.samples.size(), length);
  double worst = 0;
  for (size_t i = 0; i < open.samples.size(); ++i) {
    double expected =
        open.samples[i] + (i + length < open.samples.size() ? open.samples[i + length] : 0.0f);
    if (i < length) worst = std::max(worst, std::abs(expected - loop.samples[i]));
  }
  EXPECT_LT(worst, 1e-6);
  EXPECT_GT(Peak(std::vector<float>(loop.samples.begin(), loop.samples.begin() + kSampleRate / 10)),
            0.05)
      << "the tail arrived at the start";
}

// An echo on a loop is in its steady state: the same as the loop played many times over.
TEST(SynthTest, EffectsOnALoopContinueAcrossTheLoopPoint) {
  Clip loop = Clip::Loop(0.5);
  soundgen::AddTone(loop, {.start = 0.3, .length = 0.1, .fromHz = 440, .envelope = {}});
  Clip repeated = Clip::OneShot();
  for (int i = 0; i < 8; ++i) {
    repeated.samples.insert(repeated.samples.end(), loop.samples.begin(), loop.samples.end());
  }
  soundgen::Echo(loop, 0.15, 0.5, 0.5);
  soundgen::Echo(repeated, 0.15, 0.5, 0.5);
  size_t length = loop.samples.size();
  std::vector<float> settled(repeated.samples.begin() + static_cast<std::ptrdiff_t>(6 * length),
                             repeated.samples.begin() + static_cast<std::ptrdiff_t>(7 * length));
  EXPECT_EQ(loop.samples.size(), length);
  EXPECT_LT(MaxDifference(loop.samples, settled), 1e-3);
}

TEST(SynthTest, SequencerHoldsRestsAndChords) {
  const double step = 0.25;
  Tone sine{.envelope = {0.005, 0.1, 0.8, 0.05}};
  Clip chord = Clip::OneShot();
  double span = soundgen::Sequence(chord, sine, "C4+E4 - | . G4", step);
  EXPECT_DOUBLE_EQ(span, 4 * step) << "bar lines take no time";

  // A chord is its notes played together.
  Clip apart = Clip::OneShot();
  soundgen::Sequence(apart, sine, "C4 - . G4", step);
  soundgen::Sequence(apart, sine, "E4 - . .", step);
  EXPECT_LT(MaxDifference(chord.samples, apart.samples), 1e-5);

  // "-" holds the chord through the second step; the rest is silent once its release is over.
  auto level = [&](double from, double to) {
    auto begin = chord.samples.begin() + static_cast<std::ptrdiff_t>(from * kSampleRate);
    auto end = chord.samples.begin() + static_cast<std::ptrdiff_t>(to * kSampleRate);
    return Peak(std::vector<float>(begin, end));
  };
  EXPECT_GT(level(0.3, 0.4), 0.5);
  EXPECT_LT(level(0.6, 0.75), 1e-6);
  EXPECT_GT(level(0.8, 0.9), 0.3);
}

TEST(SynthTest, FinishNormalisesTrimsAndFadesAOneShot) {
  Clip clip = Clip::OneShot();
  soundgen::AddTone(clip, {.start = 0.2,
                           .length = 0.3,
                           .fromHz = 220,
                           .wave = soundgen::Wave::SoftSquare,
                           .envelope = {0.0, 0.0, 1.0, 0.0},
                           .gain = 3.0});
  soundgen::Finish(clip, -3.0, 1.0);
  double peak = Peak(clip.samples);
  EXPECT_NEAR(20 * std::log10(peak), -3.0, 0.01);
  EXPECT_LT(clip.Seconds(), 0.45) << "leading silence trimmed";
  EXPECT_LT(std::abs(clip.samples.front()), 1e-3);
  EXPECT_LT(std::abs(clip.samples.back()), 1e-3);
}

TEST(SynthTest, FinishBringsADenseClipDownToTheCommonLoudness) {
  Clip clip = Clip::Loop(1.0);
  soundgen::AddTone(clip, {.length = 1.0,
                           .fromHz = 200,
                           .wave = soundgen::Wave::SoftSquare,
                           .envelope = {0.0, 0.0, 1.0, 0.0}});
  soundgen::Finish(clip, -3.0, 0.2);
  double energy = 0;
  for (float v : clip.samples) energy += static_cast<double>(v) * v;
  EXPECT_NEAR(std::sqrt(energy / static_cast<double>(clip.samples.size())), 0.2, 0.005);
  EXPECT_LT(Peak(clip.samples), std::pow(10.0, -3.0 / 20.0));
  EXPECT_EQ(clip.samples.size(), static_cast<size_t>(kSampleRate)) << "a loop keeps its length";
}

TEST(SynthTest, NoiseIsTheSameForTheSameSeed) {
  Tone noise{
      .length = 0.2, .fromHz = 1000, .wave = soundgen::Wave::Noise, .envelope = {}, .seed = 5};
  Clip a = Clip::OneShot();
  Clip b = Clip::OneShot();
  Clip other = Clip::OneShot();
  soundgen::AddTone(a, noise);
  soundgen::AddTone(b, noise);
  noise.seed = 6;
  soundgen::AddTone(other, noise);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_GT(MaxDifference(a.samples, other.samples), 0.01);
}

// Written at twice the synthesis rate, a clip lasts exactly as long and sounds the same: the
// samples between the originals lie on the waveform they came from, round a loop's join too.
TEST(SynthTest, UpsamplingDoublesTheRateAndFollowsTheWaveform) {
  struct Case {
    const char* name;
    bool loop;
    double hz;
  };
  const Case cases[] = {
      {"a loop of a low hum", true, 110.0},
      {"a loop of a bright tone", true, 3000.0},  // 3000 whole periods in the second
      {"a one-shot", false, 1000.0},
  };
  constexpr double kTwoPi = 6.283185307179586;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clip clip = c.loop ? Clip::Loop(1.0) : Clip::OneShot();
    clip.samples.resize(static_cast<size_t>(kSampleRate));
    for (size_t i = 0; i < clip.samples.size(); ++i) {
      clip.samples[i] =
          static_cast<float>(0.5 * std::sin(kTwoPi * c.hz * static_cast<double>(i) / kSampleRate));
    }
    const std::vector<float> up = soundgen::Upsample(clip);
    ASSERT_EQ(up.size(), 2 * clip.samples.size());
    // A one-shot is silence beyond its ends, so only its inside follows the sine.
    const size_t margin = c.loop ? 0 : 200;
    double worst = 0;
    for (size_t i = margin; i + margin < up.size(); ++i) {
      const double t = static_cast<double>(i) / soundgen::kOutputRate;
      worst = std::max(worst, std::abs(up[i] - 0.5 * std::sin(kTwoPi * c.hz * t)));
    }
    EXPECT_LT(worst, 2e-3);
    for (size_t i = 0; i < clip.samples.size(); i += 97) EXPECT_EQ(up[2 * i], clip.samples[i]);
  }
}

}  // namespace
