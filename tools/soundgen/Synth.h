#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/MixerDevice.h"

namespace soundgen {

// Clips are synthesised at this rate (everything they hold lies well below its 11 kHz limit)
// and written at the mixer's own rate, twice it, so the game plays them as they are.
inline constexpr int kSampleRate = 22050;
inline constexpr int kOutputRate = engine::MixerDevice::kFrequency;
static_assert(kOutputRate == 2 * kSampleRate, "the clips are written at twice their rate");

// A mono clip being rendered, in floating point. A looping clip has a fixed length and
// everything written past its end wraps around to its start, so the loop point is seamless;
// a one-shot clip grows to hold whatever is written into it.
struct Clip {
  std::vector<float> samples;
  bool loop = false;

  static Clip OneShot() { return Clip{}; }
  static Clip Loop(double seconds);

  // Adds value at sample index (wrapped for loops, grown for one-shots).
  void Add(int64_t index, float value);
  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Attack and decay in seconds to the sustain level, held until the note is released, then a
// release in seconds down to exactly zero.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
};

enum class Wave {
  Sine,
  Triangle,
  SoftSquare,  // a squashed sine: round, hollow, without the fizz of a true square
  Noise,       // white noise shaped by the tone's filters
};

// One sounding event. Pitch glides exponentially from fromHz to toHz over glide seconds
// (the held length when glide is 0). For noise, fromHz/toHz are the low-pass cutoff instead.
struct Tone {
  double start = 0;
  double length = 0.2;  // held part; the release comes after it
  double fromHz = 440;
  double toHz = 0;  // 0: same as fromHz
  double glide = 0;
  Wave wave = Wave::Sine;
  Envelope envelope;
  double gain = 0.5;
  double vibratoHz = 0;
  double vibratoSemitones = 0;
  // Two-operator FM for bells and gongs: a modulator at fmRatio × pitch whose index falls
  // from fmIndex to fmIndexEnd over the tone.
  double fmRatio = 0;
  double fmIndex = 0;
  double fmIndexEnd = 0;
  // One-pole filters on this tone (0: off). lowpassHz is ignored for noise, which uses fromHz.
  double lowpassHz = 0;
  double highpassHz = 0;
  // Amplitude wobble (tremolo) in Hz and depth 0..1.
  double tremoloHz = 0;
  double tremoloDepth = 0;
  uint64_t seed = 1;
  double detuneCents = 0;  // for a second, slightly detuned voice that makes a pad shimmer
};

void AddTone(Clip& clip, const Tone& tone);

// Deterministic random numbers for recipes (splitmix64).
class Rng {
 public:
  explicit Rng(uint64_t seed) : _state(seed) {}
  uint64_t Next();
  double Uniform(double min, double max);  // [min, max)
  int Pick(int count);                     // [0, count)

 private:
  uint64_t _state;
};

// One-pole filters over a whole clip; a looping clip is filtered around its loop point.
void LowPass(Clip& clip, double cutoffHz);
void HighPass(Clip& clip, double cutoffHz);
// A feedback echo; one-shots grow by the echo's audible tail.
void Echo(Clip& clip, double delaySeconds, double feedback, double mix);
// A small Schroeder room (four combs and two all-passes), darkened by a low-pass.
void Reverb(Clip& clip, double mix, double roomSeconds = 1.2);

// Turns a rendered clip into its shipped form: DC blocked, trailing silence of one-shots
// trimmed, ends faded so they do not click, and peaks normalised to peakDbfs, or lower where
// that keeps the clip's RMS level at maxRms (full scale is 1).
void Finish(Clip& clip, double peakDbfs = -3.0, double maxRms = 0.2);

// The clip at twice its rate, exactly twice as many samples, so it lasts just as long: every
// second sample is the original, those between are interpolated by a windowed-sinc half-band
// filter, which adds nothing above the original's band. A loop is interpolated round its loop
// point; a one-shot is silence beyond its ends.
std::vector<float> Upsample(const Clip& clip);

// Frequency of a note name: "A4" = 440, "C#5", "Eb3"; 0 for anything else.
double NoteHz(std::string_view name);

// A tiny step sequencer. pattern is space-separated steps of stepSeconds each: a note
// ("E5"), a chord ("C4+E4+G4"), "." for a rest, "-" to hold the previous step's notes one
// step longer; "|" bar lines are ignored. Each note is voiced from instrument, whose length
// is replaced by the held steps × legato; a glide in the instrument (toHz / fromHz) is kept
// as a ratio. Returns the seconds the pattern spans.
double Sequence(Clip& clip, const Tone& instrument, std::string_view pattern, double stepSeconds,
                double startSeconds = 0, double legato = 0.9);

}  // namespace soundgen
