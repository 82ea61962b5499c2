/*
 * Builds the game's sound effects from code, one function per sound, and lists them by name for
 * the caller in EffectRecipes at the end. A recipe starts an empty Clip, or a looping one of fixed
 * length, and layers tones into it at chosen start times in seconds. Small helpers such as Pop,
 * Chime and Grain turn a pitch, a time and a gain into AddTone settings. Reverb, where wanted,
 * comes last through Finished. No state is shared between recipes: randomness comes from
 * generators and noise seeds fixed in the code, so a recipe does not depend on which others ran
 * before it.
 */
#include <array>
#include <cmath>

#include "Recipes.h"

namespace soundgen {
namespace {

// ---- Building blocks. Gains are relative: every clip is normalised when it is finished. ----

Envelope Struck(double decay, double release = 0.04) { return {0.002, decay, 0.0, release}; }

// A soft pop: a round sine that drops quickly onto its pitch.
void Pop(Clip& c, double at, double hz, double gain) {
  // The tone starts at 1.8 times the wanted pitch and lands on it within 0.03 s, half of its 0.06
  // s length, so the ear still hears hz as the note. For hz = 420 it falls from 756 to 420. The
  // fields named here and in the other helpers must stay in the order Tone declares them, as C++
  // requires of designated initialisers.
  AddTone(c, {.start = at,
              .length = 0.06,
              .fromHz = hz * 1.8,
              .toHz = hz,
              .glide = 0.03,
              .envelope = {0.002, 0.05, 0.0, 0.03},
              .gain = gain});
}

void Blip(Clip& c, double at, double fromHz, double toHz, double length, double gain,
          Wave wave = Wave::Sine) {
  // Unlike Struck, this envelope holds at 0.4 instead of dying to zero, so the pitch stays audible
  // to the end of length. Passing the same value for fromHz and toHz gives a steady beep. The
  // low-pass stays at 2500 Hz whatever the pitch, which rounds off the overtones of SoftSquare and
  // Triangle.
  AddTone(c, {.start = at,
              .length = length,
              .fromHz = fromHz,
              .toHz = toHz,
              .wave = wave,
              .envelope = {0.004, length, 0.4, 0.04},
              .gain = gain,
              .lowpassHz = 2500});
}

// Wooden marimba bar: a sine with a short knock an octave and a bit above.
void Marimba(Clip& c, double at, double hz, double gain, double decay = 0.45) {
  // The body rings for decay seconds, and that one value sets both the tone's length and its
  // envelope. A longer decay therefore needs no other change.
  AddTone(
      c,
      {.start = at, .length = decay, .fromHz = hz, .envelope = Struck(decay, 0.08), .gain = gain});
  // The knock has a fixed 0.06 s, so it marks the start of the note however long the body rings.
  // For hz = 784 and gain 0.4 it sounds at 3136 Hz with gain 0.048.
  AddTone(c, {.start = at,
              .length = 0.06,
              .fromHz = hz * 4.0,
              .envelope = Struck(0.06),
              .gain = gain * 0.12});
}

// Glockenspiel-like bell: FM with a harmonic modulator whose brightness fades first.
void Bell(Clip& c, double at, double hz, double decay, double gain) {
  // A whole-number ratio of 4 keeps the FM overtones on multiples of hz, so the bell sounds in
  // tune within a chord. The index falls from 1 to 0, which leaves a plain sine at the end of the
  // ring.
  AddTone(c, {.start = at,
              .length = decay,
              .fromHz = hz,
              .envelope = Struck(decay, 0.15),
              .gain = gain,
              .fmRatio = 4.0,
              .fmIndex = 1.0,
              .fmIndexEnd = 0.0});
}

// Glassy chime: a pure tone with a quiet inharmonic partial.
void Chime(Clip& c, double at, double hz, double decay, double gain) {
  AddTone(
      c,
      {.start = at, .length = decay, .fromHz = hz, .envelope = Struck(decay, 0.1), .gain = gain});
  // The factor 2.76 is not a whole number, and that gives the glassy colour. The partial rings for
  // only 40 percent of the decay, so the pure tone is left alone: with hz = 1000 and decay 0.5 it
  // is 2760 Hz for 0.2 s.
  AddTone(c, {.start = at,
              .length = decay * 0.4,
              .fromHz = hz * 2.76,
              .envelope = Struck(decay * 0.4, 0.05),
              .gain = gain * 0.15});
}

// Breathy noise that rises and falls, its colour moving from one cutoff to another.
void Swish(Clip& c, double at, double length, double fromCutoff, double toCutoff, double gain,
           double highpassHz = 150, uint64_t seed = 1) {
  // For noise the two hz fields carry the cutoff, not a pitch. The tone's length of 0.45 and its
  // release of 0.55 add up to the whole length asked for, and the glide spans all of it. With
  // length 0.5 that is a 0.2 s rise inside a 0.225 s tone, then a 0.275 s release. Change these
  // fractions together, or recipes that time a thud to the end of a swish will drift.
  AddTone(c, {.start = at,
              .length = length * 0.45,
              .fromHz = fromCutoff,
              .toHz = toCutoff,
              .glide = length,
              .wave = Wave::Noise,
              .envelope = {length * 0.4, 0.0, 1.0, length * 0.55},
              .gain = gain,
              .highpassHz = highpassHz,
              .seed = seed});
}

// A short grain of dark noise: one crumb of a crunch.
void Grain(Clip& c, double at, double cutoff, double length, double gain, uint64_t seed,
           double highpassHz = 80) {
  // The cutoff sinks to 70 percent, for example from 1200 to 840 Hz, so each crumb darkens as it
  // fades. Callers that lay down several grains give each its own seed, so the crumbs need not
  // share one noise pattern.
  AddTone(c, {.start = at,
              .length = length,
              .fromHz = cutoff,
              .toHz = cutoff * 0.7,
              .wave = Wave::Noise,
              .envelope = Struck(length, 0.02),
              .gain = gain,
              .highpassHz = highpassHz,
              .seed = seed});
}

// A soft low bump, like something set down on a cushion.
void Thud(Clip& c, double at, double hz, double gain) {
  // Starts one octave above hz and falls onto it in 0.04 s, a third of the tone's length. For hz =
  // 110 it goes from 220 to 110, which gives the bump a soft front without a separate click.
  AddTone(c, {.start = at,
              .length = 0.12,
              .fromHz = hz * 2.0,
              .toHz = hz,
              .glide = 0.04,
              .envelope = Struck(0.12, 0.05),
              .gain = gain});
}

// A wooden tick.
void WoodTick(Clip& c, double at, double hz, double gain) {
  // The ratio of 1.5 puts overtones between the harmonics, so the tick sounds like wood more than
  // like a note. The index fades to 0 within the short tone, and the low-pass at 3000 Hz takes off
  // the remaining edge.
  AddTone(c, {.start = at,
              .length = 0.04,
              .fromHz = hz,
              .envelope = Struck(0.04, 0.02),
              .gain = gain,
              .fmRatio = 1.5,
              .fmIndex = 2.0,
              .fmIndexEnd = 0.0,
              .lowpassHz = 3000});
}

// Sorted from low to high, because AllClean plays it in order as a rising run. Sparkles and IceDig
// draw from it at random, and IceDig passes the size as a plain 6, so a change of length must be
// made there too.
constexpr std::array<double, 6> kHighPentatonic = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};

// Little random bells from the pentatonic scale above the staff.
void Sparkles(Clip& c, double at, double span, int count, uint64_t seed, double gain) {
  // The generator is local and seeded by the caller, so the same arguments give the same bells
  // each time. Time, pitch and gain are drawn in that order for each bell, and an extra draw would
  // shift the values of all that follow.
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Each bell gets its own slot of span / count and starts somewhere in the first 60 percent of
    // it, so bells stay in order and never bunch up. With at = 0.45, span = 0.5 and count = 5 the
    // slots are 0.1 s wide and the last bell starts between 0.85 and 0.91. A count of 0 skips the
    // loop, so the division is never reached.
    double when = at + span * i / count + rng.Uniform(0, span / count * 0.6);
    double hz =
        kHighPentatonic[static_cast<size_t>(rng.Pick(static_cast<int>(kHighPentatonic.size())))];
    Chime(c, when, hz, 0.3, gain * rng.Uniform(0.6, 1.0));
  }
}

// Bubbles: short sines that slide upwards.
void Bubbles(Clip& c, double at, double span, int count, double lowHz, double highHz, uint64_t seed,
             double gain) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Slots work as in Sparkles, but the start moves only within the first half. The span bounds
    // the starts, not the ends: the last bubble may still sound a little past at + span, which
    // matters when the clip is a loop.
    double when = at + span * i / count + rng.Uniform(0, span / count * 0.5);
    double hz = rng.Uniform(lowHz, highHz);
    // Each bubble slides up to 1.7 times its starting pitch, so the highest frequency reached is
    // 1.7 times highHz. With highHz = 900 that is up to 1530 Hz.
    AddTone(c, {.start = when,
                .length = 0.05,
                .fromHz = hz,
                .toHz = hz * 1.7,
                .envelope = {0.003, 0.05, 0.2, 0.02},
                .gain = gain});
  }
}

Clip Finished(Clip c, double reverbMix = 0.0, double room = 0.8) {
  // Works on its own copy of the clip and adds nothing but reverb, so a recipe that returns its
  // clip directly misses no other step. It has to come after the last layer, or the layers added
  // later would stay dry beside the wet ones.
  if (reverbMix > 0) Reverb(c, reverbMix, room);
  return c;
}

// ---- General ----

Clip BackButton() {
  Clip c;
  Pop(c, 0, 420, 0.8);
  Grain(c, 0, 1200, 0.02, 0.12, 5);
  return c;
}

Clip CompleteScene() {
  Clip c;
  const std::array<double, 4> arpeggio = {523.3, 659.3, 784.0, 1046.5};
  // The four notes start 0.09 s apart, the last at 0.27, and the bell chord follows at 0.38 as if
  // it were the next beat. Change the spacing and the chord's start together.
  for (size_t i = 0; i < arpeggio.size(); ++i)
    Marimba(c, 0.09 * static_cast<double>(i), arpeggio[i], 0.5);
  for (double hz : {1046.5, 1318.5, 1568.0}) Bell(c, 0.38, hz, 0.8, 0.22);
  Sparkles(c, 0.45, 0.5, 5, 61, 0.12);
  return Finished(c, 0.25);
}

Clip Negative() {
  Clip c;  // a gentle "boo-bup", never a buzzer
  // Both notes sag slightly, and the second lies lower than the first. Triangle waves behind a
  // low-pass near 1000 Hz keep the refusal soft.
  AddTone(c, {.start = 0,
              .length = 0.12,
              .fromHz = 311,
              .toHz = 294,
              .wave = Wave::Triangle,
              .envelope = {0.01, 0.1, 0.6, 0.06},
              .gain = 0.5,
              .lowpassHz = 1200});
  AddTone(c, {.start = 0.17,
              .length = 0.2,
              .fromHz = 233,
              .toHz = 220,
              .wave = Wave::Triangle,
              .envelope = {0.01, 0.2, 0.5, 0.1},
              .gain = 0.5,
              .lowpassHz = 1000});
  return Finished(c, 0.12);
}

Clip Animation() {
  Clip c;  // a springy boing
  AddTone(c, {.start = 0,
              .length = 0.45,
              .fromHz = 200,
              .toHz = 320,
              .glide = 0.12,
              .wave = Wave::Triangle,
              .envelope = Struck(0.45, 0.08),
              .gain = 0.6,
              .vibratoHz = 11,
              .vibratoSemitones = 1.2,
              .lowpassHz = 1400});
  return c;
}

Clip Animation2() {
  Clip c;  // a sparkly swirl upwards
  const std::array<double, 7> notes = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0, 2349.3};
  // The run climbs past the top of kHighPentatonic to 2349.3 Hz, hence its own list. Its last note
  // starts at 0.27 s, while the swish still runs underneath until 0.5 s.
  for (size_t i = 0; i < notes.size(); ++i)
    Chime(c, 0.045 * static_cast<double>(i), notes[i], 0.35, 0.25);
  Swish(c, 0, 0.5, 700, 2200, 0.25, 300, 71);
  return Finished(c, 0.2);
}

// ---- Home (the museum room) ----

Clip AirCondition() {
  Clip c;  // two beeps of the remote, then the air starting to flow
  // The first beep is over before the second starts at 0.13, and the air begins at 0.25, after
  // both. The swish brightens from 300 to 900 Hz, so the flow seems to build up.
  Blip(c, 0, 880, 880, 0.07, 0.35);
  Blip(c, 0.13, 1175, 1175, 0.07, 0.3);
  Swish(c, 0.25, 0.9, 300, 900, 0.45, 100, 7);
  return c;
}

Clip AlarmClock() {
  Clip c;  // a friendly ringing of two little bells
  // Even strikes take the higher bell, so the ringing begins on 784 Hz. Eight strikes 0.11 s apart
  // put the last at 0.77 s. Each decays over 0.25 s, longer than the gap, so neighbouring strikes
  // overlap into one ringing.
  for (int i = 0; i < 8; ++i) Chime(c, 0.11 * i, i % 2 ? 659.3 : 784.0, 0.25, 0.3);
  return Finished(c, 0.15);
}

Clip ClickRelic() {
  Clip c;
  WoodTick(c, 0, 900, 0.35);
  Chime(c, 0.03, 1318.5, 0.6, 0.4);
  Chime(c, 0.12, 1760.0, 0.6, 0.3);
  return Finished(c, 0.2);
}

Clip EnterPaint() {
  Clip c;
  Swish(c, 0, 0.5, 400, 2000, 0.35, 200, 10);
  const std::array<double, 6> notes = {523.3, 587.3, 659.3, 784.0, 880.0, 1046.5};
  for (size_t i = 0; i < notes.size(); ++i)
    Marimba(c, 0.05 * static_cast<double>(i), notes[i], 0.35, 0.3);
  return Finished(c, 0.15);
}

Clip PC() {
  Clip c;  // a little computer thinking out loud
  // The fixed seed makes the random melody the same at each run. Another seed gives another tune
  // of the same length.
  Rng rng(11);
  const std::array<double, 5> notes = {523.3, 587.3, 659.3, 784.0, 880.0};
  for (int i = 0; i < 6; ++i) {
    // The bound passed to Pick must equal the number of notes, as the result is used as an index
    // without a check.
    double hz = notes[static_cast<size_t>(rng.Pick(5))];
    Blip(c, 0.09 * i, hz, hz, 0.05, 0.3, Wave::SoftSquare);
  }
  // The closing beep is not random: it is the octave of the lowest note, 0.11 s after the last
  // random one at 0.45, so the phrase always ends the same way.
  Blip(c, 0.56, 1046.5, 1046.5, 0.12, 0.3);
  return Finished(c, 0.1);
}

Clip PickUp() {
  Clip c;
  AddTone(c, {.start = 0,
              .length = 0.12,
              .fromHz = 320,
              .toHz = 640,
              .envelope = {0.005, 0.1, 0.5, 0.06},
              .gain = 0.6});
  return c;
}

Clip PutDown() {
  Clip c;
  Thud(c, 0, 110, 0.6);
  Grain(c, 0, 600, 0.05, 0.25, 13);
  Blip(c, 0, 500, 300, 0.08, 0.2);
  return c;
}

Clip AutoPutDown() {
  Clip c;  // the item settles back by itself
  Blip(c, 0, 600, 450, 0.07, 0.35);
  // The second blip starts at 450 Hz, where the first one ended, so the two steps are heard as one
  // descent. The thud at 0.2 s is the landing and comes after both.
  Blip(c, 0.1, 450, 330, 0.07, 0.35);
  Thud(c, 0.2, 120, 0.45);
  return c;
}

Clip ResetPosition() {
  Clip c;
  Swish(c, 0, 0.35, 1500, 400, 0.35, 150, 15);
  AddTone(c, {.start = 0,
              .length = 0.3,
              .fromHz = 700,
              .toHz = 350,
              .wave = Wave::Triangle,
              .envelope = {0.02, 0.3, 0.6, 0.06},
              .gain = 0.25,
              .lowpassHz = 1500});
  // Placed at 0.35 s, exactly the length given to the swish, so the pop marks the moment the
  // movement ends.
  Pop(c, 0.35, 400, 0.5);
  return c;
}

Clip ToMap() {
  Clip c;
  const std::array<double, 4> notes = {392.0, 523.3, 659.3, 784.0};
  for (size_t i = 0; i < notes.size(); ++i)
    Marimba(c, 0.07 * static_cast<double>(i), notes[i], 0.45);
  Swish(c, 0.1, 0.6, 500, 1800, 0.3, 200, 16);
  return Finished(c, 0.15);
}

Clip Book() {
  Clip c;  // pages flutter, the cover settles
  Swish(c, 0, 0.14, 800, 3000, 0.45, 400, 17);
  Swish(c, 0.15, 0.14, 900, 2800, 0.4, 400, 18);
  Thud(c, 0.32, 140, 0.3);
  return c;
}

Clip DeskLamp() {
  Clip c;  // click-clack of the switch
  WoodTick(c, 0, 1100, 0.5);
  WoodTick(c, 0.05, 800, 0.3);
  return c;
}

Clip Duck() {
  Clip c;  // two friendly quacks, the second a little higher
  for (int i = 0; i < 2; ++i) {
    // The factor raises the start and end pitch alike, so the second quack keeps the shape of the
    // first: 560 to 360 Hz becomes 627.2 to 403.2 Hz.
    double lift = i == 0 ? 1.0 : 1.12;
    AddTone(c, {.start = 0.22 * i,
                .length = 0.13,
                .fromHz = 560 * lift,
                .toHz = 360 * lift,
                .glide = 0.15,
                .wave = Wave::SoftSquare,
                .envelope = {0.01, 0.1, 0.6, 0.05},
                .gain = 0.45,
                .vibratoHz = 30,
                .vibratoSemitones = 0.4,
                .fmRatio = 2.0,
                .fmIndex = 1.2,
                .fmIndexEnd = 0.3,
                .lowpassHz = 1200});
  }
  return c;
}

Clip FrameShake() {
  Clip c;  // the frame wobbles against the wall
  for (int i = 0; i < 6; ++i) {
    // The knocks weaken from 0.5 to 0.2 over the six steps. The formula turns negative at i = 9,
    // so a longer wobble needs a smaller step than 0.06.
    double gain = 0.5 - 0.06 * i;
    Grain(c, 0.07 * i, 900, 0.04, gain, 20 + static_cast<uint64_t>(i));
    WoodTick(c, 0.07 * i, i % 2 ? 520 : 600, gain * 0.5);
  }
  return c;
}

Clip LightOff() {
  Clip c;
  WoodTick(c, 0, 1200, 0.4);
  Marimba(c, 0.05, 784.0, 0.4);
  Marimba(c, 0.17, 523.3, 0.4);
  return Finished(c, 0.12);
}

Clip LightOn() {
  Clip c;
  WoodTick(c, 0, 1200, 0.4);
  // The same two notes as LightOff, in the opposite order and at the same times, so on rises and
  // off falls. Keep the pair matched when changing either. The quiet chime at 0.25 is the one
  // addition here.
  Marimba(c, 0.05, 523.3, 0.4);
  Marimba(c, 0.17, 784.0, 0.4);
  Chime(c, 0.25, 1568.0, 0.4, 0.15);
  return Finished(c, 0.12);
}

Clip RubiksCube() {
  Clip c;  // three plastic twists
  for (int i = 0; i < 3; ++i) {
    Grain(c, 0.16 * i, 1200, 0.05, 0.3, 23 + static_cast<uint64_t>(i), 300);
    // The tick comes 0.03 s after its grain, as the click at the end of a twist. Its pitch steps
    // down over the three twists: 1300, 1180, 1060 Hz.
    WoodTick(c, 0.16 * i + 0.03, 1300 - 120 * i, 0.25);
  }
  return c;
}

Clip WindowClose() {
  Clip c;
  Swish(c, 0, 0.4, 1200, 400, 0.4, 150, 24);
  Thud(c, 0.38, 120, 0.5);
  return c;
}

Clip WindowOpen() {
  Clip c;  // the window slides up and a bird says hello
  Swish(c, 0, 0.45, 400, 1400, 0.4, 150, 25);
  for (double at : {0.42, 0.52}) {
    AddTone(c, {.start = at,
                .length = 0.05,
                .fromHz = 2000,
                .toHz = 2600,
                .envelope = {0.005, 0.05, 0.5, 0.02},
                .gain = 0.15});
  }
  return Finished(c, 0.1);
}

Clip Skateboard() {
  Clip c;  // rolling wheels over floorboards
  // The glide of 1.0 s equals the length of 0.6 plus the release of 0.4, so the rumble keeps
  // darkening until it has faded out instead of settling early.
  AddTone(c, {.start = 0,
              .length = 0.6,
              .fromHz = 400,
              .toHz = 300,
              .glide = 1.0,
              .wave = Wave::Noise,
              .envelope = {0.1, 0.0, 1.0, 0.4},
              .gain = 0.45,
              .highpassHz = 60,
              .tremoloHz = 6,
              .tremoloDepth = 0.3,
              .seed = 68});
  Thud(c, 0, 100, 0.3);
  for (double at : {0.15, 0.45, 0.75}) WoodTick(c, at, 800, 0.18);
  return c;
}

Clip Clock() {
  Clip c;  // tick … tock
  WoodTick(c, 0, 1100, 0.5);
  WoodTick(c, 0.5, 800, 0.5);
  return c;
}

Clip Sink() {
  Clip c;  // running water and a few drips
  AddTone(c, {.start = 0,
              .length = 0.45,
              .fromHz = 1500,
              .wave = Wave::Noise,
              .envelope = {0.08, 0.0, 1.0, 0.3},
              .gain = 0.35,
              .highpassHz = 300,
              .tremoloHz = 11,
              .tremoloDepth = 0.3,
              .seed = 72});
  Rng rng(72);
  for (int i = 0; i < 6; ++i) {
    double hz = rng.Uniform(700, 1000);
    // Drips fall into steps of 0.12 s with up to 0.05 s of delay, so they stay in order but do not
    // sound like a clock. The last starts at 0.65 s at the latest, before the water's release ends
    // at 0.75.
    AddTone(c, {.start = 0.12 * i + rng.Uniform(0, 0.05),
                .length = 0.03,
                .fromHz = hz,
                .toHz = hz * 2,
                .envelope = {0.002, 0.03, 0.2, 0.02},
                .gain = 0.25});
  }
  return c;
}

Clip Drawer() {
  Clip c;  // a wooden drawer slides and bumps shut
  AddTone(c, {.start = 0,
              .length = 0.2,
              .fromHz = 500,
              .toHz = 900,
              .glide = 0.35,
              .wave = Wave::Noise,
              .envelope = {0.08, 0.0, 1.0, 0.15},
              .gain = 0.4,
              .highpassHz = 100,
              .tremoloHz = 25,
              .tremoloDepth = 0.3,
              .seed = 73});
  // The noise of the sliding drawer lasts 0.2 s plus 0.15 s of release, which is 0.35 s in all and
  // also its glide. The bump at 0.36 s therefore falls just after the slide has stopped.
  Thud(c, 0.36, 120, 0.5);
  WoodTick(c, 0.36, 500, 0.3);
  return c;
}

Clip Curtain() {
  Clip c;
  Swish(c, 0, 0.7, 700, 1800, 0.4, 250, 74);
  Swish(c, 0.2, 0.6, 1500, 800, 0.3, 250, 75);
  return c;
}

Clip CandleOn() {
  Clip c;  // a soft "fwoomp" and a warm glow
  AddTone(c, {.start = 0,
              .length = 0.15,
              .fromHz = 300,
              .toHz = 1500,
              .glide = 0.15,
              .wave = Wave::Noise,
              .envelope = {0.03, 0.0, 1.0, 0.35},
              .gain = 0.5,
              .highpassHz = 80,
              .seed = 75});
  AddTone(c, {.start = 0,
              .length = 0.3,
              .fromHz = 180,
              .toHz = 260,
              .envelope = {0.05, 0.3, 0.5, 0.2},
              .gain = 0.2});
  Chime(c, 0.12, 1046.5, 0.5, 0.15);
  return Finished(c, 0.15);
}

Clip CandleOff() {
  Clip c;  // a gentle blow
  AddTone(c, {.start = 0,
              .length = 0.25,
              .fromHz = 1500,
              .toHz = 500,
              .wave = Wave::Noise,
              .envelope = {0.05, 0.0, 1.0, 0.2},
              .gain = 0.45,
              .highpassHz = 200,
              .seed = 76});
  AddTone(c, {.start = 0.05,
              .length = 0.25,
              .fromHz = 500,
              .toHz = 300,
              .wave = Wave::Triangle,
              .envelope = {0.03, 0.25, 0.5, 0.1},
              .gain = 0.15,
              .lowpassHz = 1000});
  return c;
}

Clip ACLoop() {
  // The air conditioner's steady breath, four seconds round. Everything in it repeats a whole
  // number of times per loop, so the loop point cannot be heard.
  constexpr double kSeconds = 4.0;
  // The length of the loop is fixed before anything is written into it. The noise is filled in,
  // filtered and only then shaped and mixed with the hum, so the hum is not dulled by the
  // low-pass.
  Clip c = Clip::Loop(kSeconds);
  Rng rng(78);
  for (float& sample : c.samples) sample = static_cast<float>(rng.Uniform(-1, 1));
  LowPass(c, 450);
  // The same cutoff a second time, so that what lies above 450 Hz is cut more steeply than by one
  // pass.
  LowPass(c, 450);
  constexpr double kTwoPi = 6.283185307179586;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Moves between 1.0 and 0.7 and is back at 1.0 after 4 s, because 0.5 Hz times 4 s is a whole
    // 2 cycles. With a loop of 3 s it would end at 0.7 and jump back to 1.0 at each turn.
    double breath = 1.0 - 0.15 * (1.0 - std::cos(kTwoPi * 0.5 * t));  // 2 swells per loop
    // 110 Hz and 220 Hz make 440 and 880 whole cycles in 4 s, so the sines also meet at the loop
    // point. The hum is added after the breath is applied and stays level while the noise swells.
    double hum = 0.04 * std::sin(kTwoPi * 110.0 * t) + 0.02 * std::sin(kTwoPi * 220.0 * t);
    c.samples[i] = static_cast<float>(c.samples[i] * 3.0 * breath + hum);
  }
  return c;
}

// ---- Map ----

Clip Dinosaur() {
  Clip c;  // a goofy, friendly "hoo-ah"
  // Holds what both syllables have in common; each copy then sets its own time, pitch and
  // envelope. The fall starts at 190 Hz, where the rise ends, and at 0.18 s, just before the
  // rise's 0.2 s are over, so the voice does not break between them.
  Tone voice{.wave = Wave::SoftSquare,
             .envelope = {},
             .gain = 0.45,
             .vibratoHz = 6,
             .vibratoSemitones = 0.5,
             .fmRatio = 1.0,
             .fmIndex = 1.2,
             .fmIndexEnd = 0.4,
             .lowpassHz = 700};
  Tone rise = voice;
  rise.length = 0.2;
  rise.fromHz = 140;
  rise.toHz = 190;
  rise.envelope = {0.05, 0.0, 1.0, 0.08};
  AddTone(c, rise);
  Tone fall = voice;
  fall.start = 0.18;
  fall.length = 0.4;
  fall.fromHz = 190;
  fall.toHz = 120;
  fall.glide = 0.45;
  fall.envelope = {0.04, 0.3, 0.7, 0.2};
  AddTone(c, fall);
  return Finished(c, 0.2);
}

Clip Buddha() {
  Clip c;  // a soft, round gong
  // Three layers make the gong: the FM tone at 98 Hz, its octave at 196, and 297, slightly above
  // three times the base. The higher the layer, the shorter and quieter it is, from 1.6 s down to
  // 0.7 s, so the sound grows rounder as it dies away. The last argument of Finished replaces the
  // default room of 0.8.
  AddTone(c, {.start = 0,
              .length = 1.6,
              .fromHz = 98,
              .envelope = {0.01, 1.6, 0.0, 0.3},
              .gain = 0.6,
              .fmRatio = 1.4,
              .fmIndex = 2.0,
              .fmIndexEnd = 0.1});
  AddTone(c, {.start = 0, .length = 1.0, .fromHz = 196, .envelope = Struck(1.0, 0.2), .gain = 0.2});
  AddTone(c, {.start = 0, .length = 0.7, .fromHz = 297, .envelope = Struck(0.7, 0.2), .gain = 0.1});
  return Finished(c, 0.25, 1.5);
}

Clip CarBeep() {
  Clip c;  // toot-toot in a major third
  for (double at : {0.0, 0.18}) {
    for (double hz : {523.3, 659.3}) {
      AddTone(c, {.start = at,
                  .length = 0.1,
                  .fromHz = hz,
                  .wave = Wave::SoftSquare,
                  .envelope = {0.01, 0.1, 0.7, 0.04},
                  .gain = 0.25,
                  .lowpassHz = 1500});
    }
  }
  return c;
}

Clip EnterLevel() {
  Clip c;  // a rising jingle into the level
  const std::array<double, 6> notes = {523.3, 587.3, 659.3, 784.0, 880.0, 1046.5};
  for (size_t i = 0; i < notes.size(); ++i)
    Marimba(c, 0.08 * static_cast<double>(i), notes[i], 0.4);
  for (double hz : {1046.5, 1318.5, 1568.0}) Bell(c, 0.5, hz, 0.7, 0.18);
  Sparkles(c, 0.55, 0.4, 4, 29, 0.1);
  return Finished(c, 0.25);
}

Clip ToHome() {
  Clip c;
  const std::array<double, 6> notes = {1046.5, 880.0, 784.0, 659.3, 587.3, 523.3};
  // EnterLevel's six notes at the same spacing, but falling, so leaving mirrors entering. The
  // run's last note starts at 0.4 s and the bell repeats its pitch at 0.5 s.
  for (size_t i = 0; i < notes.size(); ++i)
    Marimba(c, 0.08 * static_cast<double>(i), notes[i], 0.4);
  Bell(c, 0.5, 523.3, 0.6, 0.2);
  return Finished(c, 0.2);
}

Clip TreeShake() {
  Clip c;  // leaves rustle
  AddTone(c, {.start = 0,
              .length = 0.4,
              .fromHz = 2500,
              .toHz = 1800,
              .wave = Wave::Noise,
              .envelope = {0.1, 0.0, 1.0, 0.4},
              .gain = 0.35,
              .highpassHz = 500,
              .tremoloHz = 14,
              .tremoloDepth = 0.7,
              .seed = 31});
  AddTone(c, {.start = 0.1,
              .length = 0.3,
              .fromHz = 1200,
              .wave = Wave::Noise,
              .envelope = {0.1, 0.0, 1.0, 0.3},
              .gain = 0.3,
              .highpassHz = 300,
              .tremoloHz = 9,
              .tremoloDepth = 0.6,
              .seed = 32});
  return c;
}

Clip Whale() {
  Clip c;  // a low, friendly hum that rises and settles
  Tone voice{
      .wave = Wave::Sine, .envelope = {}, .gain = 0.55, .vibratoHz = 4, .vibratoSemitones = 0.3};
  Tone rise = voice;
  rise.length = 0.55;
  rise.fromHz = 170;
  rise.toHz = 230;
  rise.envelope = {0.25, 0.0, 1.0, 0.2};
  AddTone(c, rise);
  Tone settle = voice;
  // The second part begins at 0.55 s and 230 Hz, exactly where the first one's length and pitch
  // end. The first still has 0.2 s of release while this one rises over 0.15 s, so the two blend
  // into one hum.
  settle.start = 0.55;
  settle.length = 0.5;
  settle.fromHz = 230;
  settle.toHz = 190;
  settle.envelope = {0.15, 0.3, 0.8, 0.4};
  AddTone(c, settle);
  // The loop variable is a copy, so rise and settle keep their own values. Start, length, envelope
  // and vibrato are inherited, and the octave above therefore moves in step with the hum: 340 to
  // 460 Hz, then 460 to 380.
  for (Tone overtone : {rise, settle}) {
    overtone.fromHz *= 2;
    overtone.toHz *= 2;
    overtone.wave = Wave::Triangle;
    overtone.gain = 0.12;
    overtone.lowpassHz = 600;
    AddTone(c, overtone);
  }
  return Finished(c, 0.3, 1.2);
}

Clip Fireworks() {
  Clip c;  // soft pops, each blooming into sparkles
  for (int i = 0; i < 3; ++i) {
    double at = 0.35 * i;
    Thud(c, at, 90, 0.45);
    Grain(c, at, 800, 0.06, 0.3, 77 + static_cast<uint64_t>(i));
    // Four bells over 0.3 s have slots of 0.075 s, so the last one starts at most 0.33 s after the
    // burst, before the next burst at 0.35.
    Sparkles(c, at + 0.06, 0.3, 4, 770 + static_cast<uint64_t>(i), 0.14);
    for (int k = 0; k < 4; ++k) {
      // The seed 10 * i + k is different for every crackle, 700 to 703 in the first burst and 710
      // to 713 in the second. That holds while k stays below 10.
      Grain(c, at + 0.08 + 0.05 * k, 2500, 0.015, 0.06, 700 + static_cast<uint64_t>(10 * i + k),
            800);
    }
  }
  return Finished(c, 0.3);
}

// ---- Paint ----

Clip Painting() {
  Clip c;  // a soft brush stroke
  AddTone(c, {.start = 0,
              .length = 0.3,
              .fromHz = 1800,
              .toHz = 1200,
              .wave = Wave::Noise,
              .envelope = {0.08, 0.0, 1.0, 0.15},
              .gain = 0.4,
              .highpassHz = 300,
              .tremoloHz = 6,
              .tremoloDepth = 0.3,
              .seed = 33});
  return c;
}

Clip ResetColor() {
  Clip c;
  Swish(c, 0, 0.4, 2000, 500, 0.3, 200, 34);
  // Three blips, each lower than the one before and each falling itself, so the whole thing reads
  // as colour draining away. The pop at 0.38 s closes it as the swish runs out at 0.4.
  Blip(c, 0.05, 900, 600, 0.06, 0.3);
  Blip(c, 0.15, 700, 450, 0.06, 0.3);
  Blip(c, 0.25, 500, 330, 0.06, 0.3);
  Pop(c, 0.38, 380, 0.4);
  return c;
}

Clip ShowDetail() {
  Clip c;  // a shimmer that draws the eye
  const std::array<double, 4> notes = {1318.5, 1568.0, 1760.0, 2093.0};
  for (size_t i = 0; i < notes.size(); ++i) {
    // Each note is a little quieter than the last, from 0.3 down to 0.18, so the shimmer recedes
    // as it climbs.
    Chime(c, 0.06 * static_cast<double>(i), notes[i], 0.5, 0.3 - 0.04 * static_cast<double>(i));
  }
  return Finished(c, 0.3);
}

Clip SwitchColor() {
  Clip c;  // a water-drop bloop
  AddTone(c, {.start = 0,
              .length = 0.07,
              .fromHz = 400,
              .toHz = 900,
              .glide = 0.06,
              .envelope = {0.003, 0.06, 0.0, 0.03},
              .gain = 0.6});
  return c;
}

Clip SwitchSize() {
  Clip c;
  Blip(c, 0, 660, 660, 0.05, 0.35, Wave::Triangle);
  Blip(c, 0.07, 880, 880, 0.05, 0.35, Wave::Triangle);
  return c;
}

// ---- Discovery ----

Clip CutLeaf() {
  Clip c;  // snip-snip through a leaf
  for (int i = 0; i < 2; ++i) {
    Grain(c, 0.12 * i, 3000, 0.03, 0.3, 38 + static_cast<uint64_t>(i), 800);
    WoodTick(c, 0.12 * i + 0.02, 2000, 0.2);
  }
  Swish(c, 0.15, 0.3, 1500, 600, 0.2, 300, 380);
  return c;
}

Clip Cut() {
  Clip c;
  Swish(c, 0, 0.2, 600, 2500, 0.4, 300, 39);
  WoodTick(c, 0.18, 1500, 0.3);
  return c;
}

Clip BreakIce() {
  Clip c;  // a crack and a tinkle of ice
  Grain(c, 0, 2500, 0.06, 0.5, 40, 300);
  Rng rng(40);
  const std::array<double, 5> notes = {1568.0, 1760.0, 2093.0, 2349.3, 2637.0};
  for (int i = 0; i < 5; ++i) {
    Chime(c, 0.02 + 0.08 * i + rng.Uniform(0, 0.03), notes[static_cast<size_t>(rng.Pick(5))], 0.2,
          0.18);
  }
  return Finished(c, 0.2);
}

Clip Break() {
  Clip c;
  Grain(c, 0, 1500, 0.08, 0.5, 41);
  Thud(c, 0, 150, 0.5);
  for (int i = 0; i < 3; ++i)
    Grain(c, 0.1 + 0.07 * i, 1000, 0.03, 0.2, 410 + static_cast<uint64_t>(i));
  return c;
}

Clip BreakStone() {
  Clip c;  // a soft crumble of stone
  // One thud at the start carries the weight, and the eight random grains after it fade from 0.4
  // to 0.155. Because of the fixed seed the crumble is the same at each run.
  Thud(c, 0, 90, 0.7);
  Rng rng(42);
  for (int i = 0; i < 8; ++i) {
    Grain(c, 0.06 * i + rng.Uniform(0, 0.03), rng.Uniform(500, 1200), 0.04, 0.4 - 0.035 * i,
          420 + static_cast<uint64_t>(i));
  }
  return c;
}

Clip EnterEntrance() {
  Clip c;  // whoosh, into the opening
  Swish(c, 0, 0.6, 300, 1500, 0.4, 100, 43);
  AddTone(c, {.start = 0.05,
              .length = 0.5,
              .fromHz = 600,
              .toHz = 200,
              .wave = Wave::Triangle,
              .envelope = {0.05, 0.5, 0.6, 0.1},
              .gain = 0.3,
              .lowpassHz = 1200});
  return Finished(c, 0.3);
}

Clip EntranceFound() {
  Clip c;  // ta-da!
  Marimba(c, 0, 392.0, 0.35);
  Marimba(c, 0.1, 523.3, 0.4);
  for (double hz : {523.3, 659.3, 784.0, 1046.5}) Bell(c, 0.2, hz, 0.8, 0.17);
  Sparkles(c, 0.3, 0.5, 5, 44, 0.1);
  return Finished(c, 0.25);
}

// ---- Dig ----

Clip Dirt() {
  Clip c;  // gentle crunches
  Rng rng(45);
  for (int i = 0; i < 4; ++i) {
    Grain(c, 0.055 * i, rng.Uniform(700, 1100), 0.045, 0.45, 450 + static_cast<uint64_t>(i));
  }
  Thud(c, 0, 100, 0.25);
  return c;
}

Clip Shovel() {
  Clip c;  // a scoop
  Swish(c, 0, 0.25, 500, 1500, 0.4, 200, 46);
  Thud(c, 0.2, 130, 0.4);
  return c;
}

Clip IceDig() {
  Clip c;  // crunchy, glittering ice
  // One generator serves both loops: the chimes take their notes after the four crunch draws.
  // Changing the number of crunches therefore changes the tinkling notes as well.
  Rng rng(47);
  for (int i = 0; i < 4; ++i) {
    Grain(c, 0.05 * i, rng.Uniform(2000, 3000), 0.04, 0.35, 470 + static_cast<uint64_t>(i), 600);
  }
  for (int i = 0; i < 3; ++i)
    Chime(c, 0.03 + 0.07 * i, kHighPentatonic[static_cast<size_t>(rng.Pick(6))], 0.15, 0.12);
  return c;
}

Clip PickAxe() {
  Clip c;  // a metallic "tink"
  // A ratio of 2.7 gives overtones that are not multiples of 1200 Hz, which is what makes the hit
  // sound metallic. Compare the ratio of 4 in Bell, which rings in tune.
  AddTone(c, {.start = 0,
              .length = 0.4,
              .fromHz = 1200,
              .envelope = Struck(0.4, 0.1),
              .gain = 0.3,
              .fmRatio = 2.7,
              .fmIndex = 1.2,
              .fmIndexEnd = 0.0});
  Thud(c, 0, 140, 0.4);
  Grain(c, 0, 1500, 0.03, 0.25, 48);
  return Finished(c, 0.15);
}

Clip Stone() {
  Clip c;  // two clacks of stone
  for (int i = 0; i < 2; ++i) {
    WoodTick(c, 0.18 * i, 600, 0.4);
    Grain(c, 0.18 * i, 900, 0.04, 0.3, 49 + static_cast<uint64_t>(i));
    Thud(c, 0.18 * i, 110, 0.3);
  }
  return c;
}

Clip DigPickUp() {
  Clip c;  // bloop, bling!
  AddTone(c, {.start = 0,
              .length = 0.1,
              .fromHz = 300,
              .toHz = 700,
              .envelope = {0.004, 0.1, 0.5, 0.04},
              .gain = 0.5});
  Chime(c, 0.1, 1318.5, 0.4, 0.3);
  Chime(c, 0.18, 1760.0, 0.5, 0.3);
  return Finished(c, 0.2);
}

// ---- Clean ----

Clip AllClean() {
  Clip c;  // sparkling clean
  for (size_t i = 0; i < kHighPentatonic.size(); ++i) {
    Chime(c, 0.06 * static_cast<double>(i), kHighPentatonic[i], 0.35, 0.25);
  }
  // The chord enters at 0.4 s, after the last chime of the run has started at 0.3. It rings for
  // 0.6 s instead of Marimba's usual 0.45, to carry the ending.
  for (double hz : {523.3, 659.3, 784.0}) Marimba(c, 0.4, hz, 0.3, 0.6);
  return Finished(c, 0.3);
}

Clip GiveTool() {
  Clip c;  // "here you go"
  // The slide reaches up to 800 Hz and ends at 0.2 s, when the marimba strikes 784, so the gesture
  // seems to land on the note.
  AddTone(c, {.start = 0,
              .length = 0.2,
              .fromHz = 350,
              .toHz = 800,
              .envelope = {0.02, 0.2, 0.6, 0.05},
              .gain = 0.4});
  Marimba(c, 0.2, 784.0, 0.45);
  return Finished(c, 0.12);
}

// A seamless loop of filtered noise for a tool that sounds as long as it works: the clip is
// played again every frame, so it loops instead of restarting. Its swells repeat a whole number
// of times per loop, so the loop point cannot be heard.
Clip NoiseLoop(double seconds, uint64_t seed, double highpassHz, double lowpassHz, double gain,
               int swells, double swellDepth) {
  // The steps depend on their order: noise, then both filters, then gain and swell. Gains above 1,
  // such as 3.2 in ToolChange, act on the already filtered noise. Sounds that should keep their
  // own tone, such as bubbles, are added by the caller afterwards and so escape the filters and
  // the swell.
  Clip c = Clip::Loop(seconds);
  Rng rng(seed);
  for (float& sample : c.samples) sample = static_cast<float>(rng.Uniform(-1, 1));
  HighPass(c, highpassHz);
  LowPass(c, lowpassHz);
  LowPass(c, lowpassHz);
  constexpr double kTwoPi = 6.283185307179586;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Runs from 1 down to 1 - swellDepth and back, swells times per loop. For Sponge, with 0.8 s,
    // 2 swells and depth 0.7, it is 1 at 0 s, 0.3 at 0.2 s and 1 again at 0.4 s. Because swells is
    // an int, the end always meets the start. The length must not be 0, as it is divided by here.
    double swell = 1.0 - swellDepth * 0.5 * (1.0 - std::cos(kTwoPi * swells * t / seconds));
    c.samples[i] = static_cast<float>(c.samples[i] * gain * swell);
  }
  return c;
}

Clip ToolChange() {
  // The tool whooshing off the screen, for as long as it flies.
  return NoiseLoop(0.5, 53, 150, 600, 3.2, 1, 0.5);
}

Clip AirGun() {
  // A steady blow of air with two soft puffs a loop.
  return NoiseLoop(0.8, 54, 120, 800, 2.6, 2, 0.35);
}

Clip Awl() {
  Clip c;  // tiny careful scratches
  Rng rng(55);
  for (int i = 0; i < 5; ++i) {
    // Drawn once and used for both layers, so the tick and its scrape stay together while the
    // scratches themselves come a little unevenly.
    double at = 0.06 * i + rng.Uniform(0, 0.02);
    WoodTick(c, at, 1400, 0.2);
    Grain(c, at, 2000, 0.02, 0.15, 550 + static_cast<uint64_t>(i), 500);
  }
  return c;
}

Clip Brush() {
  Clip c;  // three brush strokes
  for (int i = 0; i < 3; ++i) {
    // Length and release add up to 0.18 s, which is also the glide, and strokes start 0.22 s
    // apart, so a short gap of 0.04 s separates them. The cast on the seed is needed: inside
    // braces C++ rejects the narrowing from a signed variable to an unsigned field.
    AddTone(c, {.start = 0.22 * i,
                .length = 0.1,
                .fromHz = 2000,
                .toHz = 1200,
                .glide = 0.18,
                .wave = Wave::Noise,
                .envelope = {0.05, 0.0, 1.0, 0.08},
                .gain = 0.35,
                .highpassHz = 600,
                .tremoloHz = 20,
                .tremoloDepth = 0.3,
                .seed = 56 + static_cast<uint64_t>(i)});
  }
  return c;
}

Clip PieceClean() {
  Clip c;  // a shine "ting"
  Chime(c, 0, 1760.0, 0.6, 0.4);
  Chime(c, 0.07, 2637.0, 0.5, 0.2);
  return Finished(c, 0.25);
}

Clip AddPotion() {
  // Potion glugging into the water: bubbles over a quiet fizz, round and round while it pours.
  Clip c = NoiseLoop(1.2, 58, 200, 700, 0.8, 4, 0.5);
  // The span equals the loop's 1.2 s, so the nine bubbles are spread over the whole round with no
  // bare patch. The last may start as late as about 1.13 s. If the loop's length changes, change
  // this span too.
  Bubbles(c, 0, 1.2, 9, 400, 900, 58, 0.4);
  return c;
}

Clip EnoughPotion() {
  Clip c;  // the bubbles rise, then a happy ding
  for (int i = 0; i < 5; ++i) {
    // The starts climb evenly, 400, 520, 640, 760 and 880 Hz, and each bubble rises to 1.6 times
    // its own, the last to 1408 Hz. The bells wait until 0.35 s, after the last bubble at 0.24.
    double hz = 400 + 120 * i;
    AddTone(c, {.start = 0.06 * i,
                .length = 0.05,
                .fromHz = hz,
                .toHz = hz * 1.6,
                .envelope = {0.003, 0.05, 0.2, 0.02},
                .gain = 0.35});
  }
  for (double hz : {784.0, 1046.5, 1318.5}) Bell(c, 0.35, hz, 0.6, 0.2);
  return Finished(c, 0.2);
}

Clip PressButtonWasher() {
  Clip c;
  WoodTick(c, 0, 900, 0.4);
  Blip(c, 0.05, 659.3, 659.3, 0.08, 0.3);
  Blip(c, 0.15, 880.0, 880.0, 0.1, 0.3);
  return c;
}

Clip WaterFill() {
  // Water running from the tap into the washer, bubbling as it fills; round and round for as
  // long as the tap runs.
  Clip c = NoiseLoop(1.2, 61, 150, 900, 2.0, 3, 0.4);
  // Ten bubbles share the loop's 1.2 s, one in each 0.12 s. They are lower than those of
  // AddPotion, 300 to 700 Hz against 400 to 900, so the two loops can be told apart.
  Bubbles(c, 0, 1.2, 10, 300, 700, 61, 0.3);
  return c;
}

Clip WaterGun() {
  // A soft spray that flutters while the trigger is held.
  Clip c = NoiseLoop(0.9, 62, 300, 1000, 2.2, 3, 0.3);
  Bubbles(c, 0, 0.9, 4, 900, 1500, 620, 0.12);  // drips; a loop clip wraps them round
  return c;
}

// ---- Repair ----

Clip Attached() {
  Clip c;  // a click into place and a happy ding
  WoodTick(c, 0, 700, 0.4);
  Thud(c, 0, 140, 0.4);
  Chime(c, 0.08, 1568.0, 0.5, 0.3);
  return Finished(c, 0.15);
}

Clip Confetti() {
  Clip c;  // a party pop and falling glitter
  Pop(c, 0, 300, 0.6);
  Grain(c, 0, 2000, 0.04, 0.3, 64, 300);
  // Eight bells over 0.8 s, one in each 0.1 s, begin right after the pop and its grain. The last
  // starts between 0.8 and 0.86 s.
  Sparkles(c, 0.1, 0.8, 8, 64, 0.14);
  return Finished(c, 0.25);
}

Clip Sponge() {
  // A squishy wipe to and fro, for as long as the sponge rubs.
  return NoiseLoop(0.8, 65, 300, 1400, 2.4, 2, 0.7);
}

Clip WrongAttach() {
  Clip c;  // a gentle "uh-oh"
  // Built like Negative, two sagging triangle notes with the second lower, but pitched about an
  // octave higher and filtered less, so the two refusals differ.
  AddTone(c, {.start = 0,
              .length = 0.12,
              .fromHz = 659.3,
              .toHz = 640,
              .wave = Wave::Triangle,
              .envelope = {0.01, 0.1, 0.7, 0.05},
              .gain = 0.4,
              .lowpassHz = 1500});
  AddTone(c, {.start = 0.16,
              .length = 0.22,
              .fromHz = 523.3,
              .toHz = 494,
              .wave = Wave::Triangle,
              .envelope = {0.01, 0.2, 0.6, 0.1},
              .gain = 0.4,
              .lowpassHz = 1500});
  return Finished(c, 0.12);
}

}  // namespace

std::vector<Recipe> EffectRecipes() {
  // The functions are named here, not called. They have internal linkage, so a recipe missing from
  // this table cannot be reached from outside, and the compiler does not check that a string fits
  // its function. All recipes share one namespace and need distinct names, which is why the Dig
  // pick-up is DigPickUp beside Home's PickUp.
  return {
      {"General_BackButton", BackButton},
      {"General_CompleteScene", CompleteScene},
      {"General_Negative", Negative},
      {"General_Animation", Animation},
      {"General_Animation2", Animation2},
      {"Home_AirCondition", AirCondition},
      {"Home_AlarmClock", AlarmClock},
      {"Home_ClickRelic", ClickRelic},
      {"Home_EnterPaint", EnterPaint},
      {"Home_PC", PC},
      {"Home_PickUp", PickUp},
      {"Home_PutDown", PutDown},
      {"Home_AutoPutDown", AutoPutDown},
      {"Home_ResetPosition", ResetPosition},
      {"Home_ToMap", ToMap},
      {"Home_Book", Book},
      {"Home_DeskLamp", DeskLamp},
      {"Home_Duck", Duck},
      {"Home_FrameShake", FrameShake},
      {"Home_LightOff", LightOff},
      {"Home_LightOn", LightOn},
      {"Home_RubiksCube", RubiksCube},
      {"Home_WindowClose", WindowClose},
      {"Home_WindowOpen", WindowOpen},
      {"Home_Skateboard", Skateboard},
      {"Home_Clock", Clock},
      {"Home_Sink", Sink},
      {"Home_Drawer", Drawer},
      {"Home_Curtain", Curtain},
      {"Home_CandleOn", CandleOn},
      {"Home_CandleOff", CandleOff},
      {"Home_ACLoop", ACLoop},
      {"Map_Dinosaur", Dinosaur},
      {"Map_Buddha", Buddha},
      {"Map_CarBeep", CarBeep},
      {"Map_EnterLevel", EnterLevel},
      {"Map_ToHome", ToHome},
      {"Map_TreeShake", TreeShake},
      {"Map_Whale", Whale},
      {"Map_Fireworks", Fireworks},
      {"Paint_Painting", Painting},
      {"Paint_ResetColor", ResetColor},
      {"Paint_ShowDetail", ShowDetail},
      {"Paint_SwitchColor", SwitchColor},
      {"Paint_SwitchSize", SwitchSize},
      {"Discovery_01_CutLeaf", CutLeaf},
      {"Discovery_01_Cut", Cut},
      {"Discovery_02_BreakIce", BreakIce},
      {"Discovery_02_Break", Break},
      {"Discovery_03_BreakStone", BreakStone},
      {"Discovery_EnterEntrance", EnterEntrance},
      {"Discovery_EntranceFound", EntranceFound},
      {"Dig_01_Dirt", Dirt},
      {"Dig_01_Shovel", Shovel},
      {"Dig_02_Ice", IceDig},
      {"Dig_02_PickAxe", PickAxe},
      {"Dig_03_Stone", Stone},
      {"Dig_PickUp", DigPickUp},
      {"Clean_AllClean", AllClean},
      {"Clean_GiveTool", GiveTool},
      {"Clean_ToolChange", ToolChange},
      {"Clean_01_AirGun", AirGun},
      {"Clean_01_Awl", Awl},
      {"Clean_Brush", Brush},
      {"Clean_PieceClean", PieceClean},
      {"Clean_02_AddPotion", AddPotion},
      {"Clean_02_EnoughPotion", EnoughPotion},
      {"Clean_02_PressButtonWasher", PressButtonWasher},
      {"Clean_02_WaterFill", WaterFill},
      {"Clean_02_WaterGun", WaterGun},
      {"Repair_Attached", Attached},
      {"Repair_Confetti", Confetti},
      {"Repair_Sponge", Sponge},
      {"Repair_WrongAttach", WrongAttach},
  };
}

}  // namespace soundgen
