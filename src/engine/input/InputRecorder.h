#pragma once

#include <fstream>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"

namespace engine {

// Writes a session's input as an input script, so that it can be played again headless: each
// frame's new fingers, moves, lifts and back-key releases, in the script's frame numbers.
// Positions are turned from window pixels into pixels of the 1920 × 1080 headless screen the
// way the canvas fits that screen into the window (scaled with its aspect kept, centred).
class InputRecorder {
 public:
  static constexpr float kHeadlessWidth = 1920;
  static constexpr float kHeadlessHeight = 1080;

  // Ends the file with the number of frames recorded.
  ~InputRecorder();

  // Also writes every recorded line to the file at path, as it goes, after the run's seed.
  // False (with the reason in *error) when the file cannot be written; the recording then stays
  // in memory only.
  bool Open(const std::string& path, std::string* error, std::optional<std::uint64_t> seed = {});

  // The size of the window the touches come from, in the pixels of their positions.
  void SetWindowPixels(glm::vec2 pixels) { _window = pixels; }

  // Records one frame: called once per frame, after the input source has filled it.
  void RecordFrame(const std::vector<Touch>& touches, bool backKeyReleased);
  // Records the frame Input holds now.
  void RecordCurrentFrame();

  const InputScript& Recorded() const { return _recorded; }
  long long FrameCount() const { return _frame; }

  // A window pixel → the headless screen pixel showing the same place of the canvas.
  static glm::vec2 ToHeadlessScreen(glm::vec2 windowPixel, glm::vec2 windowPixels);
  // The other way: a headless screen pixel → the window pixel showing the same place.
  static glm::vec2 FromHeadlessScreen(glm::vec2 screenPixel, glm::vec2 windowPixels);

 private:
  void Add(InputEvent event);

  InputScript _recorded;
  std::ofstream _file;
  glm::vec2 _window{kHeadlessWidth, kHeadlessHeight};
  std::set<int> _down;
  long long _frame = 0;
};

}  // namespace engine
