#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Input written down as text, one event a line, so a run can be played without a person:
//
//   # a tap, then the back key
//   0 down 0 960 540
//   3 up 0 960 540
//   30 back
//
// A line is `FRAME down|move|up FINGER X Y` or `FRAME back`. FRAME counts the run's frames from
// 0 and the event applies at the start of that frame; X and Y are pixels of the 1920 × 1080
// headless screen with the origin at the bottom-left; `#` starts a comment. Two comment lines
// say how the run was played, so a recording alone replays it: `# seed N` (the random seed) and
// `# frames N` (how many frames it lasted).
struct InputScript {
  struct Line {
    long long frame = 0;
    InputEvent event;

    friend bool operator==(const Line&, const Line&) = default;
  };

  std::vector<Line> lines;  // in frame order
  std::optional<std::uint64_t> seed;
  std::optional<long long> frames;

  // On failure returns none and puts "line N: what is wrong" in *error. Frames must not go
  // back, and each finger must be down to move or lift, and up to go down.
  static std::optional<InputScript> Parse(const std::string& text, std::string* error);
  // As Parse; errors start with the file's path.
  static std::optional<InputScript> LoadFromFile(const std::string& path, std::string* error);

  // The comment lines that carry the seed and the frame count.
  static std::string SeedLine(std::uint64_t seed);
  static std::string FramesLine(long long frames);

  // The text form that Parse reads back to the same lines, seed and frame count.
  std::string Format() const;
  static std::string FormatLine(const Line& line);
};

}  // namespace engine
