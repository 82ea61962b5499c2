/*
 * Composes the music as text patterns and mixes them into clips. The four loops reserve a fixed
 * number of eighth-note steps, layer instruments over it with Sequence and Pad, and run Reverb
 * last, so the room covers the whole mix. Sound that runs past the end of a loop wraps to its
 * start, so a pattern has to fill exactly the steps reserved. GMStart works the same way on a clip
 * that grows as notes land. The instruments are shared constants, varied through copies, and
 * MusicRecipes hands out the functions by name without rendering anything.
 */
#include <string>

#include "Recipes.h"

namespace soundgen {
namespace {

// ---- The band. Melodies keep to the pentatonic scale of their key, so no two notes clash. ----

const Tone kMarimba{.envelope = {0.003, 0.35, 0.0, 0.08},
                    .gain = 0.32,
                    .fmRatio = 4.0,
                    .fmIndex = 0.6,
                    .fmIndexEnd = 0.0};
const Tone kPluck{
    .wave = Wave::Triangle, .envelope = {0.003, 0.22, 0.3, 0.08}, .gain = 0.45, .lowpassHz = 2200};
// The modulator runs at four times the note, so A5 (880 Hz) is coloured from 3520 Hz. Its depth
// falls to zero by the end of the release, so the strike is bright and the ring plain.
const Tone kMusicBox{.envelope = {0.002, 0.8, 0.0, 0.2},
                     .gain = 0.26,
                     .fmRatio = 4.0,
                     .fmIndex = 0.8,
                     .fmIndexEnd = 0.0};
const Tone kFlute{.envelope = {0.05, 0.2, 0.7, 0.12},
                  .gain = 0.3,
                  .vibratoHz = 5.0,
                  .vibratoSemitones = 0.15,
                  .fmRatio = 2.0,
                  .fmIndex = 0.3,
                  .fmIndexEnd = 0.2};
const Tone kPad{
    .wave = Wave::Triangle, .envelope = {0.5, 0.8, 0.8, 0.7}, .gain = 0.06, .lowpassHz = 900};
const Tone kBass{.envelope = {0.01, 0.3, 0.6, 0.1},
                 .gain = 0.3,
                 .fmRatio = 1.0,
                 .fmIndex = 0.8,
                 .fmIndexEnd = 0.3};
const Tone kOomPah{
    .wave = Wave::Triangle, .envelope = {0.005, 0.2, 0.2, 0.08}, .gain = 0.07, .lowpassHz = 1400};
// The kick plays "A2" (110 Hz) and falls an octave; the shaker's "note" is its noise cutoff.
const Tone kKick{
    .fromHz = 110, .toHz = 55, .glide = 0.06, .envelope = {0.002, 0.15, 0.0, 0.05}, .gain = 0.3};
// C8 sets the low-pass at about 4186 Hz, and the high-pass takes away what lies below 2500 Hz,
// leaving a thin band of hiss. Sequence adds the step number to the seed, so successive hits use
// different noise.
const Tone kShaker{.wave = Wave::Noise,
                   .envelope = {0.002, 0.04, 0.0, 0.02},
                   .gain = 0.035,
                   .highpassHz = 2500,
                   .seed = 900};

// A pad of two voices a few cents apart, which makes it shimmer gently.
void Pad(Clip& c, std::string_view pattern, double step) {
  // With a legato of 1 a chord lasts right up to the next one, and its release overlaps the new
  // attack. Seven cents lift 220 Hz by about 0.9 Hz, so the two voices beat slightly less than
  // once a second.
  Sequence(c, kPad, pattern, step, 0, 1.0);
  Tone detuned = kPad;
  detuned.detuneCents = 7;
  Sequence(c, detuned, pattern, step, 0, 1.0);
}

// Works on a copy, so the shared instrument keeps its gain. A factor below 1 makes the tone
// quieter: 0.35 takes the marimba from 0.32 to 0.112.
Tone Louder(Tone tone, double factor) {
  tone.gain *= factor;
  return tone;
}

// 4/4 at the given tempo, eighth-note steps.
double EighthStep(double bpm) { return 60.0 / bpm / 2.0; }

// The spaces around the bar line matter, because Sequence splits at spaces: without them the last
// step of one bar and the first of the next would become one token.
std::string Repeat(std::string_view bar, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    out += bar;
    out += " | ";
  }
  return out;
}

Clip Title() {
  // Bright and welcoming: a marimba tune in C over a steady, soft beat.
  const double step = EighthStep(112);
  // Eight bars of eight steps. At 112 beats a minute a step is 60 / 112 / 2 = 0.268 s, so the loop
  // lasts about 17.1 s. A change of tempo scales clip and patterns together; a change in the
  // number of bars must be made here and in every layer.
  Clip c = Clip::Loop(64 * step);
  Sequence(
      c, kMarimba,
      "E5 - G5 - A5 G5 E5 - | D5 - E5 G5 E5 - C5 - | A4 - C5 - D5 E5 D5 C5 | D5 - - - . . G4 - |"
      "E5 - G5 - A5 G5 E5 - | D5 - E5 G5 A5 - G5 - | A5 - G5 E5 D5 - E5 D5 | C5 - - - - - . .",
      step);
  Sequence(c, kBass,
           "C3 - . C3 G2 - . . | A2 - . A2 E3 - . . | F2 - . F2 C3 - . . | G2 - . G2 D3 - . . |"
           "C3 - . C3 G2 - . . | A2 - . A2 E3 - . . | F2 - . F2 G2 - . G2 | C3 - . C3 G2 - C3 -",
           step);
  Pad(c,
      "C4+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - - | F3+A3+C4 - - - - - - - | G3+B3+D4 - - - - "
      "- - - |"
      "C4+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - - | F3+A3+C4 - - - G3+B3+D4 - - - | C4+E4+G4 "
      "- - - - - - -",
      step);
  Sequence(c, kKick, Repeat("A2 . . . A2 . . .", 8), step);
  Sequence(c, kShaker, Repeat(". C8 . C8 . C8 . C8", 8), step);
  Reverb(c, 0.2, 1.4);
  return c;
}

Clip Map() {
  // On the road: a bouncy plucked tune in G with a hopping bass.
  const double step = EighthStep(126);
  Clip c = Clip::Loop(64 * step);
  Sequence(
      c, kPluck,
      "G4 B4 D5 - E5 D5 B4 - | A4 - B4 A4 G4 - E4 - | G4 - A4 B4 D5 - E5 - | D5 - B4 - A4 - . . |"
      "G4 B4 D5 - E5 D5 B4 - | A4 - B4 D5 E5 - G5 - | E5 D5 B4 - A4 B4 A4 - | G4 - - - . . D4 -",
      step);
  // The legato of 0.6 makes the bass hop: a note held for two steps sounds for 0.29 s of its 0.48
  // s, then releases.
  Sequence(c, Louder(kBass, 0.6),
           "G2 - D3 - G2 - D3 - | E2 - B2 - E2 - B2 - | C3 - G2 - C3 - G2 - | D3 - A2 - D3 - A2 - |"
           "G2 - D3 - G2 - D3 - | E2 - B2 - E2 - B2 - | C3 - G2 - D3 - A2 - | G2 - D3 - G2 - . .",
           step, 0, 0.6);
  Pad(c,
      "G3+B3+D4 - - - - - - - | E3+G3+B3 - - - - - - - | G3+C4+E4 - - - - - - - | F#3+A3+D4 - - - "
      "- - - - |"
      "G3+B3+D4 - - - - - - - | E3+G3+B3 - - - - - - - | G3+C4+E4 - - - F#3+A3+D4 - - - | G3+B3+D4 "
      "- - - - - - -",
      step);
  Sequence(c, Louder(kKick, 0.7), Repeat("A2 . . . A2 . . A2", 8), step);
  Sequence(c, kShaker, Repeat(". C8 . C8 . C8 . C8", 8), step);
  Reverb(c, 0.18, 1.2);
  return c;
}

Clip Game() {
  // Calm and focused for the stages and the museum: a music box in D over a slow pad.
  const double step = EighthStep(100);
  Clip c = Clip::Loop(64 * step);
  Sequence(c, kMusicBox,
           "F#5 - A5 - B5 - A5 - | F#5 - E5 - D5 - - - | E5 - F#5 A5 - - F#5 - | E5 - - - . . . . |"
           "F#5 - A5 - B5 - D6 - | B5 - A5 - F#5 - - - | E5 - F#5 - A5 - F#5 E5 | D5 - - - . . . .",
           step);
  // Broken chords at about a third of the marimba's usual gain, so they stay behind the music box.
  Sequence(
      c, Louder(kMarimba, 0.35),
      "D4 . A4 . F#4 . A4 . | B3 . F#4 . D4 . F#4 . | G3 . D4 . B3 . D4 . | A3 . E4 . C#4 . E4 . |"
      "D4 . A4 . F#4 . A4 . | B3 . F#4 . D4 . F#4 . | G3 . D4 . B3 . D4 . | A3 . E4 . D4 . E4 .",
      step);
  Sequence(c, Louder(kBass, 0.8),
           "D3 - - - A2 - - - | B2 - - - F#2 - - - | G2 - - - D3 - - - | A2 - - - E2 - - - |"
           "D3 - - - A2 - - - | B2 - - - F#2 - - - | G2 - - - D3 - - - | A2 - - - A2 - - -",
           step);
  Pad(c,
      "F#3+A3+D4 - - - - - - - | F#3+B3+D4 - - - - - - - | G3+B3+D4 - - - - - - - | E3+A3+C#4 - - "
      "- - - - - |"
      "F#3+A3+D4 - - - - - - - | F#3+B3+D4 - - - - - - - | G3+B3+D4 - - - - - - - | E3+A3+D4 - - - "
      "- - - -",
      step);
  Reverb(c, 0.3, 1.8);
  return c;
}

Clip Home() {
  // Cosy at home: a slow waltz in F, a flute over oom-pah chords.
  const double step = 60.0 / 90.0 / 2.0;  // eighths, six to a bar
  // Eight bars of six steps. A step is a third of a second, so a bar takes 2 s and the loop 16 s.
  Clip c = Clip::Loop(48 * step);
  Sequence(c, kFlute,
           "A4 - C5 - D5 - | C5 - - - A4 - | G4 - A4 - C5 - | G4 - - - - - |"
           "A4 - C5 - D5 - | F5 - D5 - C5 - | D5 - C5 - G4 - | F4 - - - - -",
           step);
  Sequence(c, kBass,
           "F2 - - - - - | D2 - - - - - | Bb2 - - - - - | C3 - - - - - |"
           "F2 - - - - - | D2 - - - - - | Bb2 - - - C3 - | F2 - - - - -",
           step);
  Sequence(c, kOomPah,
           ". . F3+A3+C4 - F3+A3+C4 - | . . D3+F3+A3 - D3+F3+A3 - | . . D3+F3+Bb3 - D3+F3+Bb3 - | "
           ". . E3+G3+C4 - E3+G3+C4 - |"
           ". . F3+A3+C4 - F3+A3+C4 - | . . D3+F3+A3 - D3+F3+A3 - | . . D3+F3+Bb3 - E3+G3+C4 - | . "
           ". F3+A3+C4 - F3+A3+C4 -",
           step, 0, 0.7);
  Pad(c,
      "F3+A3+C4 - - - - - | D3+F3+A3 - - - - - | D3+F3+Bb3 - - - - - | E3+G3+C4 - - - - - |"
      "F3+A3+C4 - - - - - | D3+F3+A3 - - - - - | D3+F3+Bb3 - - - E3+G3+C4 - | F3+A3+C4 - - - - -",
      step);
  Reverb(c, 0.25, 1.5);
  return c;
}

Clip GMStart() {
  // Played once as the child sets off: a quick run up and a bright, ringing chord.
  Clip c;
  // Four notes 0.09 s apart fill the first 0.36 s, so the chord and bass at 0.4 s follow just
  // after the run.
  const double step = 0.09;
  Sequence(c, Louder(kMarimba, 1.4), "C5 E5 G5 C6", step);
  // Only this copy rings longer; Game keeps the shorter music box.
  Tone bell = kMusicBox;
  bell.envelope = {0.002, 1.3, 0.0, 0.3};
  Sequence(c, bell, "C5+E5+G5+C6", 1.0, 0.4);
  Sequence(c, Louder(kBass, 1.3), "C3", 1.0, 0.4);
  // Quiet sparkles over the ringing chord: five notes from 0.5 s, the last one starting at 0.82 s.
  Sequence(c, Louder(kMarimba, 0.5), "G6 E6 C7 A6 G6", 0.08, 0.5);
  Reverb(c, 0.25, 1.2);
  return c;
}

}  // namespace

// The names are views of string literals, which live as long as the program, so the recipes can be
// copied and kept freely.
std::vector<Recipe> MusicRecipes() {
  return {
      {"BGM_Home", Home},   {"BGM_Map", Map},         {"BGM_Game", Game},
      {"BGM_Title", Title}, {"BGM_GMStart", GMStart},
  };
}

}  // namespace soundgen
