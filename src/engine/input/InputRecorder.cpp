/*
 * Turns the touches of successive frames into script lines, kept in memory and, once Open has
 * succeeded, also written to a file. RecordFrame picks the changes worth a line, Add converts the
 * position and stamps the current frame number, and the destructor ends the file with the frame
 * total. The window size has to be set before the touches are recorded, since Add converts with
 * whatever size is held at that moment.
 */
#include "engine/input/InputRecorder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

InputRecorder::~InputRecorder() {
  if (_file.is_open()) _file << InputScript::FramesLine(_frame) << '\n';
}

bool InputRecorder::Open(const std::string& path, std::string* error,
                         std::optional<std::uint64_t> seed) {
  _file.open(path, std::ios::trunc);
  if (!_file) {
    if (error) *error = "cannot write the input recording " + path;
    return false;
  }
  _file << "# Recorded input: FRAME down|move|up FINGER X Y, or FRAME back.\n"
           "# X, Y are pixels of the 1920 x 1080 headless screen, origin at the bottom-left.\n"
           "# The seed and the frame count below replay the run without --seed and --frames.\n";
  _recorded.seed = seed;
  if (seed) _file << InputScript::SeedLine(*seed) << '\n';
  _file.flush();
  return true;
}

namespace {

// How the headless screen is fitted into a window: scaled with its aspect kept, centred.
struct Fit {
  float scale;
  glm::vec2 offset;
};

// The smaller ratio wins so the whole screen fits, and the spare room is split evenly. A 960 x
// 1080 window gives min(0.5, 1) = 0.5, shows 960 x 540 and starts at (0, 270), so its middle (480,
// 540) is headless (960, 540).
Fit FitInto(glm::vec2 windowPixels) {
  const float scale = std::min(windowPixels.x / InputRecorder::kHeadlessWidth,
                               windowPixels.y / InputRecorder::kHeadlessHeight);
  const glm::vec2 shown{InputRecorder::kHeadlessWidth * scale,
                        InputRecorder::kHeadlessHeight * scale};
  return {scale, (windowPixels - shown) * 0.5f};
}

}  // namespace

glm::vec2 InputRecorder::ToHeadlessScreen(glm::vec2 windowPixel, glm::vec2 windowPixels) {
  // A window without area would make the scale 0 or less and the division below meaningless, so
  // the point passes unchanged.
  if (windowPixels.x <= 0 || windowPixels.y <= 0) return windowPixel;
  const Fit fit = FitInto(windowPixels);
  return (windowPixel - fit.offset) / fit.scale;
}

glm::vec2 InputRecorder::FromHeadlessScreen(glm::vec2 screenPixel, glm::vec2 windowPixels) {
  if (windowPixels.x <= 0 || windowPixels.y <= 0) return screenPixel;
  const Fit fit = FitInto(windowPixels);
  return screenPixel * fit.scale + fit.offset;
}

void InputRecorder::Add(InputEvent event) {
  if (event.kind != InputEvent::Kind::Back)
    event.position = ToHeadlessScreen(event.position, _window);
  InputScript::Line line{_frame, event};
  _recorded.lines.push_back(line);
  if (_file.is_open()) _file << InputScript::FormatLine(line) << '\n';
}

void InputRecorder::RecordFrame(const std::vector<Touch>& touches, bool backKeyReleased) {
  size_t before = _recorded.lines.size();
  for (const Touch& touch : touches) {
    // Parse refuses a move or lift of a finger that is not down, and a second down. Checking _down
    // keeps such lines out: a finger already held when recording starts is skipped until its next
    // Began.
    bool known = _down.contains(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::Began:
        if (known) break;
        _down.insert(touch.fingerId);
        Add({InputEvent::Kind::Down, touch.fingerId, touch.position});
        break;
      case TouchPhase::Moved:
        if (known) Add({InputEvent::Kind::Move, touch.fingerId, touch.position});
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (!known) break;
        _down.erase(touch.fingerId);
        Add({InputEvent::Kind::Up, touch.fingerId, touch.position});
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
  if (backKeyReleased) Add({InputEvent::Kind::Back, 0, {0, 0}});
  // A session can end at any moment: keep what was written.
  if (_file.is_open() && _recorded.lines.size() != before) {
    // Written text can sit in the buffer, so a failure may show only at the flush. Closing the
    // file makes Add and the destructor skip it while the recording goes on in memory.
    _file.flush();
    if (!_file) {
      Log::Warning("INPUT: the input recording can no longer be written");
      _file.close();
    }
  }
  // Frames without input count too, which keeps the pauses between events.
  ++_frame;
}

void InputRecorder::RecordCurrentFrame() {
  RecordFrame(Input::Touches(), Input::BackKeyReleased());
}

}  // namespace engine
