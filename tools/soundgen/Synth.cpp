/*
 * Turns note patterns into sampled sound and shapes the result. Sequence splits a pattern into
 * steps, NoteHz gives the pitches, AddTone renders a voice at a time, and Clip::Add mixes it in,
 * wrapping round in a loop and lengthening a one-shot. The effects then run over the whole clip
 * through Apply, which carries a processor's state from sample to sample. Finish belongs after the
 * tones and effects, since it sets the level from the finished mix. Upsample reads a clip and
 * returns twice as many samples, leaving the clip as it was.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Coefficient of a one-pole low-pass: y += a (x - y).
double OnePoleCoefficient(double cutoffHz) {
  // The clamp keeps the result between 0 and 1, where the filter is stable, and lets a cutoff of
  // zero pass through as 1 Hz.
  double clamped = std::clamp(cutoffHz, 1.0, kSampleRate * 0.45);
  return 1.0 - std::exp(-kTwoPi * clamped / kSampleRate);
}

// Half a cosine wave from 0 to 1, flat at both ends, so a fade starts and stops without a corner
// that could click. A quarter of the way in it has reached only 0.15.
double Smooth(double t) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0)); }

// Covers attack, decay and sustain; AddTone adds the release. An attack of zero skips the first
// branch, and so the division. After one decay time the exponential is down to e^-5, so less than
// 1% of the way to the sustain level remains.
double EnvelopeLevel(const Envelope& e, double t) {
  if (t < e.attack) return Smooth(t / e.attack);
  double d = t - e.attack;
  if (e.decay <= 0) return e.sustain;
  return e.sustain + (1.0 - e.sustain) * std::exp(-5.0 * d / e.decay);
}

// Runs a stateful effect over a clip. A one-shot first grows by tailSeconds of silence; a loop
// is fed round and round until the effect has settled, and keeps the last round, so the
// effect's tail at the loop's end continues into its start.
template <typename Processor>
void Apply(Clip& clip, Processor& processor, double tailSeconds) {
  // An empty loop would have no length to divide the tail by below.
  if (clip.samples.empty()) return;
  if (!clip.loop) {
    clip.samples.resize(clip.samples.size() + static_cast<size_t>(tailSeconds * kSampleRate), 0.0f);
    for (float& sample : clip.samples) sample = processor.Process(sample);
    return;
  }
  // Rounds read this untouched copy while they overwrite the clip; otherwise the second round
  // would apply the effect to its own output.
  std::vector<float> dry = clip.samples;
  // A tail of 1.5 s on a loop of 0.5 s gives 2 + 3 = 5 rounds, so sound from early rounds has died
  // away or settled by the one that is kept.
  int rounds = 2 + static_cast<int>(std::ceil(tailSeconds / clip.Seconds()));
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < dry.size(); ++i) clip.samples[i] = processor.Process(dry[i]);
  }
}

struct LowPassProcessor {
  double a;
  double y = 0;
  float Process(float x) {
    y += a * (x - y);
    return static_cast<float>(y);
  }
};

struct HighPassProcessor {
  LowPassProcessor low;
  // What the low-pass lets through is taken away, and the fast changes remain.
  float Process(float x) { return x - low.Process(x); }
};

// A ring buffer whose position marks the oldest value. Read must come before Write in a step: it
// then returns what was written a full buffer length ago. The length is at least 1, so the wrap
// never divides by zero.
class DelayLine {
 public:
  explicit DelayLine(size_t length) : _buffer(std::max<size_t>(length, 1), 0.0f) {}
  float Read() const { return _buffer[_position]; }
  void Write(float value) {
    _buffer[_position] = value;
    _position = (_position + 1) % _buffer.size();
  }

 private:
  std::vector<float> _buffer;
  size_t _position = 0;
};

struct EchoProcessor {
  DelayLine line;
  double feedback;
  double mix;
  float Process(float x) {
    float delayed = line.Read();
    // The delayed sound is fed back, so a click returns at mix, then mix * feedback, then mix *
    // feedback squared. It dies away only with a feedback below 1.
    line.Write(static_cast<float>(x + feedback * delayed));
    return static_cast<float>(x + mix * delayed);
  }
};

// Comb with a low-pass in its loop, so the room's tail gets darker as it fades.
struct Comb {
  DelayLine line;
  double feedback;
  double damp = 0.35;
  double filtered = 0;
  float Process(float x) {
    float out = line.Read();
    // Blends 65% of the new output with 35% of the previous filtered value. Steady sound passes at
    // full level, so low notes keep the decay that feedback sets and high ones fade sooner.
    filtered = out + damp * (filtered - out);
    line.Write(static_cast<float>(x + feedback * filtered));
    return out;
  }
};

struct AllPass {
  DelayLine line;
  double gain = 0.6;
  // Spreads a click into many smaller ones without favouring a pitch: with a gain of 0.6 a click
  // of 1 comes out as -0.6 at once and 0.64 after the delay, then ever weaker.
  float Process(float x) {
    float delayed = line.Read();
    float v = static_cast<float>(x + gain * delayed);
    line.Write(v);
    return static_cast<float>(delayed - gain * v);
  }
};

// Rounds to the nearest sample. The time must not be negative, as the cast to an unsigned type
// would make it a huge count.
size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

struct ReverbProcessor {
  std::array<Comb, 4> combs;
  std::array<AllPass, 2> allPasses;
  LowPassProcessor tone;
  double mix;

  ReverbProcessor(double wetMix, double roomSeconds)
      : combs{MakeComb(0.0297, roomSeconds), MakeComb(0.0371, roomSeconds),
              MakeComb(0.0411, roomSeconds), MakeComb(0.0437, roomSeconds)},
        allPasses{AllPass{DelayLine(Samples(0.0050))}, AllPass{DelayLine(Samples(0.0017))}},
        tone{OnePoleCoefficient(4500)},
        mix(wetMix) {}

  static Comb MakeComb(double delay, double roomSeconds) {
    // Feedback for a fall of 60 dB over roomSeconds.
    return Comb{DelayLine(Samples(delay)), std::pow(10.0, -3.0 * delay / roomSeconds)};
  }

  // The four combs run side by side on the same input and are averaged, then the all-passes run
  // one after the other to thicken the echoes. The dry sound stays at full level, so mix only adds
  // to it.
  float Process(float x) {
    float wet = 0;
    for (Comb& comb : combs) wet += comb.Process(x);
    wet *= 0.25f;
    for (AllPass& pass : allPasses) wet = pass.Process(wet);
    return static_cast<float>(x + mix * tone.Process(wet));
  }
};

}  // namespace

// The length is fixed here because Add never lengthens a loop, and drops everything sent to an
// empty one.
Clip Clip::Loop(double seconds) {
  Clip clip;
  clip.loop = true;
  clip.samples.assign(Samples(seconds), 0.0f);
  return clip;
}

void Clip::Add(int64_t index, float value) {
  if (loop) {
    int64_t size = static_cast<int64_t>(samples.size());
    if (size == 0) return;
    // In C++ the remainder of a negative number is negative, hence the second step: in a loop of
    // 10 samples, index -3 gives -3, then 7, and index 12 gives 2.
    samples[static_cast<size_t>(((index % size) + size) % size)] += value;
    return;
  }
  if (index < 0) return;
  if (static_cast<size_t>(index) >= samples.size())
    samples.resize(static_cast<size_t>(index) + 1, 0.0f);
  samples[static_cast<size_t>(index)] += value;
}

// The SplitMix64 generator. The same seed gives the same sequence, so a clip comes out the same
// each time it is rendered.
uint64_t Rng::Next() {
  uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

double Rng::Uniform(double min, double max) {
  // Dropping 11 bits leaves 53, as many as a double holds exactly, and dividing by 2^53 gives a
  // value from 0 up to but not including 1.
  double unit = static_cast<double>(Next() >> 11) / 9007199254740992.0;  // 53 bits
  return min + (max - min) * unit;
}

int Rng::Pick(int count) {
  return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count));
}

void AddTone(Clip& clip, const Tone& tone) {
  const Envelope& e = tone.envelope;
  // Even a tone without a release gets 2 ms to fade, which avoids a click and a division by zero.
  double release = std::max(e.release, 0.002);
  double total = tone.length + release;
  size_t count = Samples(total);
  double toHz = tone.toHz > 0 ? tone.toHz : tone.fromHz;
  double glide = tone.glide > 0 ? tone.glide : std::max(tone.length, 1e-3);
  // A short note may end during its attack or decay; the release starts from the level reached
  // there, so the volume doesn't jump.
  double releaseLevel = EnvelopeLevel(e, tone.length);

  // Noise is filtered first and brought to a known loudness, so its gain means the same
  // whatever its cutoff.
  std::vector<float> noise;
  if (tone.wave == Wave::Noise) {
    Rng rng(tone.seed * 0x2545F4914F6CDD1DULL + 7);
    noise.resize(count);
    double low1 = 0, low2 = 0;
    for (size_t i = 0; i < count; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      // The glide moves by equal ratios in equal times: from 110 to 55 Hz, the halfway point is
      // 77.8 Hz. This needs a fromHz above zero.
      double cutoff = tone.fromHz * std::pow(toHz / tone.fromHz, std::min(t / glide, 1.0));
      double a = OnePoleCoefficient(cutoff);
      low1 += a * (rng.Uniform(-1, 1) - low1);
      low2 += a * (low1 - low2);
      noise[i] = static_cast<float>(low2);
    }
    double energy = 0;
    for (float v : noise) energy += static_cast<double>(v) * v;
    double rms = count ? std::sqrt(energy / static_cast<double>(count)) : 0;
    // Near silence is left alone, as scaling it would divide by almost nothing.
    if (rms > 1e-9) {
      for (float& v : noise) v = static_cast<float>(v * 0.35 / rms);
    }
  }

  LowPassProcessor lowPass{OnePoleCoefficient(tone.lowpassHz)};
  HighPassProcessor highPass{LowPassProcessor{OnePoleCoefficient(tone.highpassHz)}};
  double phase = 0;
  double modPhase = 0;
  int64_t first = static_cast<int64_t>(std::lround(tone.start * kSampleRate));
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double hz = tone.fromHz * std::pow(toHz / tone.fromHz, std::min(t / glide, 1.0));
    if (tone.detuneCents != 0) hz *= std::pow(2.0, tone.detuneCents / 1200.0);
    if (tone.vibratoSemitones != 0) {
      hz *= std::pow(2.0, tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t));
    }
    double value = 0;
    double fm = 0;
    if (tone.fmRatio > 0) {
      // The depth moves in a straight line over the whole tone, release included.
      double index = tone.fmIndex + (tone.fmIndexEnd - tone.fmIndex) * std::min(t / total, 1.0);
      fm = index * std::sin(kTwoPi * modPhase);
      modPhase += hz * tone.fmRatio / kSampleRate;
    }
    double angle = kTwoPi * phase + fm;
    switch (tone.wave) {
      case Wave::Sine:
        value = std::sin(angle);
        break;
      case Wave::Triangle:
        // The arcsine undoes the curve of the sine and leaves straight slopes, scaled to run from
        // -1 to 1.
        value = 2.0 / std::numbers::pi * std::asin(std::sin(angle));
        break;
      case Wave::SoftSquare:
        value = std::tanh(2.5 * std::sin(angle)) / std::tanh(2.5);
        break;
      case Wave::Noise:
        value = noise[i];
        break;
    }
    // Adding up phase, rather than multiplying pitch by time, keeps the wave unbroken while glide
    // and vibrato change the pitch. Only the fraction of a cycle matters, so whole cycles are
    // dropped to keep precision.
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    if (tone.lowpassHz > 0 && tone.wave != Wave::Noise)
      value = lowPass.Process(static_cast<float>(value));
    if (tone.highpassHz > 0) value = highPass.Process(static_cast<float>(value));

    // The release falls along a square curve: halfway through, a quarter of its starting level is
    // left.
    double level =
        t < tone.length
            ? EnvelopeLevel(e, t)
            : releaseLevel * std::pow(1.0 - std::min((t - tone.length) / release, 1.0), 2.0);
    if (tone.tremoloDepth > 0) {
      // Starts at full level and dips by at most the depth; 0.4 swings between 1 and 0.6.
      level *= 1.0 - tone.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * tone.tremoloHz * t));
    }
    clip.Add(first + static_cast<int64_t>(i), static_cast<float>(value * level * tone.gain));
  }
}

void LowPass(Clip& clip, double cutoffHz) {
  LowPassProcessor processor{OnePoleCoefficient(cutoffHz)};
  Apply(clip, processor, 0.02);
}

void HighPass(Clip& clip, double cutoffHz) {
  HighPassProcessor processor{LowPassProcessor{OnePoleCoefficient(cutoffHz)}};
  Apply(clip, processor, 0.05);
}

void Echo(Clip& clip, double delaySeconds, double feedback, double mix) {
  EchoProcessor processor{DelayLine(Samples(delaySeconds)), feedback, mix};
  // Repeats until they have fallen by 60 dB.
  double repeats = std::ceil(std::log(0.001) / std::log(std::clamp(feedback, 0.01, 0.95)));
  // A feedback of 0.5 needs 10 repeats to fall by 60 dB, so a delay of 0.2 s gets a tail of 2.2 s.
  // The clamp keeps the logarithm away from zero and the count finite.
  Apply(clip, processor, delaySeconds * (repeats + 1));
}

void Reverb(Clip& clip, double mix, double roomSeconds) {
  ReverbProcessor processor(mix, roomSeconds);
  Apply(clip, processor, roomSeconds + 0.1);
}

void Finish(Clip& clip, double peakDbfs, double maxRms) {
  HighPass(clip, 20.0);  // no DC offset: the speaker rests at its centre
  auto& s = clip.samples;
  if (s.empty()) return;
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  if (peak <= 0) return;

  // A loop skips all this, as trimming or fading its ends would break the join.
  if (!clip.loop) {
    // Trim silence at both ends, then fade the ends so neither clicks.
    float floor = peak * 1e-3f;  // -60 dB
    size_t begin = 0;
    while (begin < s.size() && std::abs(s[begin]) < floor) ++begin;
    size_t end = s.size();
    while (end > begin && std::abs(s[end - 1]) < floor) --end;
    s = std::vector<float>(s.begin() + static_cast<std::ptrdiff_t>(begin),
                           s.begin() + static_cast<std::ptrdiff_t>(end));
    // At most half the clip, so the two fades never overlap in a very short sound.
    size_t fadeIn = std::min(s.size() / 2, Samples(0.002));
    size_t fadeOut = std::min(s.size() / 2, Samples(0.015));
    for (size_t i = 0; i < fadeIn; ++i)
      s[i] *= static_cast<float>(Smooth(static_cast<double>(i) / fadeIn));
    for (size_t i = 0; i < fadeOut; ++i) {
      s[s.size() - 1 - i] *= static_cast<float>(Smooth(static_cast<double>(i) / fadeOut));
    }
    // Trimming and fading may have lowered the loudest sample, so it is measured again before the
    // gain is worked out.
    peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    if (peak <= 0) return;
  }
  double scale = std::pow(10.0, peakDbfs / 20.0) / peak;
  // Dense clips (a held quack, a buzzy loop) would sound much louder than sparse ones at the
  // same peak; they are brought down to a common loudness instead.
  double energy = 0;
  for (float v : s) energy += static_cast<double>(v) * v;
  double rms = std::sqrt(energy / static_cast<double>(s.size())) * scale;
  // Only ever turns the clip down. With an rms of 0.3 against a limit of 0.15 the scale is halved,
  // and the peak ends 6 dB below peakDbfs.
  if (rms > maxRms) scale *= maxRms / rms;
  for (float& v : s) v = static_cast<float>(v * scale);
}

std::vector<float> Upsample(const Clip& clip) {
  // Taps of sinc(pi (k + 1/2)) under a Blackman window, for the samples k + 1/2 either side.
  constexpr int kTaps = 24;
  // Worked out on the first call and then shared by later ones.
  static const std::array<double, kTaps> kWeights = [] {
    std::array<double, kTaps> weights{};
    double sum = 0;
    for (int k = 0; k < kTaps; ++k) {
      const double x = k + 0.5;
      const double window = 0.42 + 0.5 * std::cos(std::numbers::pi * x / kTaps) +
                            0.08 * std::cos(2 * std::numbers::pi * x / kTaps);
      weights[static_cast<size_t>(k)] =
          std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window;
      sum += 2 * weights[static_cast<size_t>(k)];
    }
    for (double& weight : weights) weight /= sum;  // a constant stays that constant
    return weights;
  }();
  const auto& s = clip.samples;
  const auto size = static_cast<int64_t>(s.size());
  auto at = [&](int64_t i) -> double {
    // A loop takes its neighbours from across the join, so the new samples there are as smooth as
    // elsewhere; a one-shot is surrounded by silence.
    if (clip.loop) return s[static_cast<size_t>(((i % size) + size) % size)];
    return i >= 0 && i < size ? s[static_cast<size_t>(i)] : 0.0;
  };
  std::vector<float> out(s.size() * 2);
  for (int64_t i = 0; i < size; ++i) {
    double between = 0;
    for (int k = 0; k < kTaps; ++k) {
      between += kWeights[static_cast<size_t>(k)] * (at(i - k) + at(i + 1 + k));
    }
    // Even places keep the original samples exactly; odd ones get the value halfway to the next,
    // from 24 samples on either side.
    out[static_cast<size_t>(2 * i)] = s[static_cast<size_t>(i)];
    out[static_cast<size_t>(2 * i + 1)] = static_cast<float>(between);
  }
  return out;
}

// Returns 0 for a name it can't read, which Sequence takes as nothing to play. Octaves start at C,
// so A4 is 12 * 5 + 9 = 69, or 440 Hz, and Bb2 is 46, about 116.5 Hz.
double NoteHz(std::string_view name) {
  static constexpr std::array<int, 7> kSemitones = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kSemitones[static_cast<size_t>(name[0] - 'A')];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  if (at >= name.size()) return 0;
  int octave = 0;
  for (; at < name.size(); ++at) {
    if (name[at] < '0' || name[at] > '9') return 0;
    octave = octave * 10 + (name[at] - '0');
  }
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Sequence(Clip& clip, const Tone& instrument, std::string_view pattern, double stepSeconds,
                double startSeconds, double legato) {
  std::vector<std::string_view> steps;
  size_t at = 0;
  while (at < pattern.size()) {
    size_t next = pattern.find(' ', at);
    if (next == std::string_view::npos) next = pattern.size();
    std::string_view token = pattern.substr(at, next - at);
    // Double spaces give empty tokens; like lone bar lines, they take no time.
    if (!token.empty() && token != "|") steps.push_back(token);
    at = next + 1;
  }
  for (size_t i = 0; i < steps.size(); ++i) {
    std::string_view step = steps[i];
    if (step == "." || step == "-") continue;
    // Counts the note and the dashes after it: "E5 - - ." holds for three steps. A rest or a new
    // note ends it.
    size_t held = 1;
    while (i + held < steps.size() && steps[i + held] == "-") ++held;
    size_t from = 0;
    int voice = 0;
    while (from <= step.size()) {
      size_t plus = step.find('+', from);
      if (plus == std::string_view::npos) plus = step.size();
      double hz = NoteHz(step.substr(from, plus - from));
      if (hz > 0) {
        Tone note = instrument;
        note.start = startSeconds + static_cast<double>(i) * stepSeconds;
        note.length = static_cast<double>(held) * stepSeconds * legato;
        note.fromHz = hz;
        // Keeps the instrument's glide as a ratio, so one made to fall from 110 to 55 Hz falls an
        // octave from whatever note is played.
        note.toHz = instrument.toHz > 0 && instrument.fromHz > 0
                        ? hz * instrument.toHz / instrument.fromHz
                        : 0;
        // Steps lie 31 apart so that the voices of a chord don't share a seed with the next step.
        note.seed = instrument.seed + i * 31 + static_cast<uint64_t>(voice);
        AddTone(clip, note);
      }
      ++voice;
      from = plus + 1;
    }
  }
  // The pattern's length without startSeconds or the last note's release, so a caller can place
  // another pattern right after it.
  return static_cast<double>(steps.size()) * stepSeconds;
}

}  // namespace soundgen
