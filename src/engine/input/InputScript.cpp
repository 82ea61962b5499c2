/*
 * Converts input scripts between text and a list of events. Parse takes the text line by line: it
 * looks for a seed or frame count in the raw line, cuts the comment off, splits the rest into
 * words and checks them against the frame order and the fingers held so far. The first bad line
 * ends the parse with no script at all. The format functions write the same words back, and
 * InputRecorder uses them one line at a time.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/FloatText.h"

namespace engine {
namespace {

// Splitting on whitespace also drops the carriage return of a Windows line end, which matters
// because LoadFromFile reads in binary mode.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  std::string word;
  while (stream >> word) words.push_back(word);
  return words;
}

template <typename T>
bool ReadNumber(const std::string& word, T& out) {
  const char* end = word.data() + word.size();
  auto [last, failure] = std::from_chars(word.data(), end, out);
  // The whole word must be used up: "12x" stops at the x and "1.5" read as an integer stops at the
  // point, so both fail. A value too large for T is reported through failure.
  return failure == std::errc() && last == end;
}

bool ReadCoordinate(const std::string& word, float& out) {
  // Infinities and NaN are no place on the screen, so they are turned away even if they parse.
  return ParseFloat(word, out) && std::isfinite(out);
}

std::string FormatNumber(float value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back to the same float, so
  // 960 comes out as "960" and a recorded position loses nothing.
  auto [last, failure] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (failure != std::errc()) return "0";
  return std::string(buffer, last);
}

// `# seed N` or `# frames N` as the whole line; any other comment is only a comment.
void ReadRunComment(const std::string& raw, std::optional<std::uint64_t>* seed,
                    std::optional<long long>* frames) {
  std::vector<std::string> words = Words(raw);
  // The # must stand alone as a word: "# seed 42" has three words and counts, "#seed 42" has two
  // and is ignored. A later valid line replaces an earlier one.
  if (words.size() != 3 || words[0] != "#") return;
  std::uint64_t seedValue = 0;
  if (words[1] == "seed" && ReadNumber(words[2], seedValue)) *seed = seedValue;
  long long frameCount = 0;
  // A count of 0 is passed over without an error and leaves frames as it was.
  if (words[1] == "frames" && ReadNumber(words[2], frameCount) && frameCount > 0) {
    *frames = frameCount;
  }
}

// The words must stay the ones Parse compares against, or written scripts would no longer load.
const char* KindName(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::Down:
      return "down";
    case InputEvent::Kind::Move:
      return "move";
    case InputEvent::Kind::Up:
      return "up";
    case InputEvent::Kind::Back:
      return "back";
  }
  return "?";
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
  auto fail = [&](int lineNumber, const std::string& what) -> std::optional<InputScript> {
    if (error) *error = "line " + std::to_string(lineNumber) + ": " + what;
    return std::nullopt;
  };

  InputScript script;
  std::map<int, bool> fingerDown;
  std::istringstream stream(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(stream, raw)) {
    // Blank and comment lines are counted as well, so the number in an error matches the line in a
    // text editor.
    ++lineNumber;
    // Has to come before the comment is cut off, since the seed and frame count live inside
    // comments.
    ReadRunComment(raw, &script.seed, &script.frames);
    if (size_t comment = raw.find('#'); comment != std::string::npos) raw.resize(comment);
    std::vector<std::string> words = Words(raw);
    if (words.empty()) continue;

    Line line;
    if (!ReadNumber(words[0], line.frame) || line.frame < 0) {
      return fail(lineNumber, "\"" + words[0] + "\" is not a frame number (0 or more)");
    }
    // An equal frame is fine: several events may share one frame and keep their order in the text.
    if (!script.lines.empty() && line.frame < script.lines.back().frame) {
      return fail(lineNumber, "frame " + words[0] + " comes after frame " +
                                  std::to_string(script.lines.back().frame) +
                                  "; frames must not go back");
    }
    if (words.size() < 2) return fail(lineNumber, "an action (down, move, up or back) is missing");
    const std::string& action = words[1];
    if (action == "back") {
      if (words.size() != 2) return fail(lineNumber, "\"back\" takes no more words");
      line.event = {InputEvent::Kind::Back, 0, {0, 0}};
      script.lines.push_back(line);
      continue;
    }
    if (action == "down") {
      line.event.kind = InputEvent::Kind::Down;
    } else if (action == "move") {
      line.event.kind = InputEvent::Kind::Move;
    } else if (action == "up") {
      line.event.kind = InputEvent::Kind::Up;
    } else {
      return fail(lineNumber,
                  "unknown action \"" + action + "\" (expected down, move, up or back)");
    }
    if (words.size() != 5) {
      // The frame and the action are not counted: "0 down 1 960" has four words and reports 2.
      return fail(lineNumber, "\"" + action + "\" needs FINGER X Y, found " +
                                  std::to_string(words.size() - 2) + " word(s)");
    }
    if (!ReadNumber(words[2], line.event.fingerId) || line.event.fingerId < 0) {
      return fail(lineNumber, "\"" + words[2] + "\" is not a finger number (0 or more)");
    }
    if (!ReadCoordinate(words[3], line.event.position.x)) {
      return fail(lineNumber, "X \"" + words[3] + "\" is not a number");
    }
    if (!ReadCoordinate(words[4], line.event.position.y)) {
      return fail(lineNumber, "Y \"" + words[4] + "\" is not a number");
    }
    // A finger seen for the first time gets a new entry that starts as false, meaning up. The
    // reference lets the checks below update the entry in place.
    bool& down = fingerDown[line.event.fingerId];
    std::string finger = "finger " + words[2];
    if (line.event.kind == InputEvent::Kind::Down) {
      if (down) return fail(lineNumber, finger + " goes down but is already down");
      down = true;
    } else if (!down) {
      return fail(lineNumber,
                  finger + (line.event.kind == InputEvent::Kind::Move ? " moves" : " lifts") +
                      " but is not down");
    } else if (line.event.kind == InputEvent::Kind::Up) {
      down = false;
    }
    // Fingers still down when the text ends are accepted; nothing after the loop asks for a lift.
    script.lines.push_back(line);
  }
  return script;
}

std::optional<InputScript> InputScript::LoadFromFile(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = "cannot open input script " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  auto script = Parse(text.str(), error);
  if (!script && error) *error = path + ": " + *error;
  return script;
}

std::string InputScript::FormatLine(const Line& line) {
  std::string text = std::to_string(line.frame) + " " + KindName(line.event.kind);
  if (line.event.kind == InputEvent::Kind::Back) return text;
  return text + " " + std::to_string(line.event.fingerId) + " " +
         FormatNumber(line.event.position.x) + " " + FormatNumber(line.event.position.y);
}

std::string InputScript::SeedLine(std::uint64_t seed) { return "# seed " + std::to_string(seed); }

std::string InputScript::FramesLine(long long frames) {
  return "# frames " + std::to_string(frames);
}

// The seed goes first and the frame count last, as in a recorded file, though Parse takes them on
// any line.
std::string InputScript::Format() const {
  std::string text;
  if (seed) text += SeedLine(*seed) + "\n";
  for (const Line& line : lines) text += FormatLine(line) + "\n";
  if (frames) text += FramesLine(*frames) + "\n";
  return text;
}

}  // namespace engine
