/*
 * Follows input from SDL events to script text and back. InputScript reads and writes text with
 * one event per line under a frame number, and ScriptedInput plays those lines into the static
 * Input state at the start of each frame. InputRecorder goes the other way and turns each frame's
 * touches into lines. The round-trip cases send one made-up session through SdlInputSource, keep
 * what Input showed in each frame, replay the recording and compare. Recordings hold pixels of a
 * 1920x1080 headless screen, so further cases check the mapping to and from windows of other sizes
 * and shapes.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputSource.h"

using engine::Input;
using engine::InputEvent;
using engine::InputRecorder;
using engine::InputScript;
using engine::ScriptedInput;
using engine::Touch;
using engine::TouchPhase;
using Kind = engine::InputEvent::Kind;

namespace {

// The process id keeps test programs that run at the same time out of each other's files. Within
// one process the tests have to pass different names.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("relicyard-input-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

TEST(InputScriptTest, ReadsEventsCommentsAndBlankLines) {
  std::string error;
  auto script = InputScript::Parse(
      "# a drag, then back\n"
      "\n"
      "0 down 0 960 540\n"
      "  2   move 0 970.5 530   # half a pixel\n"
      "5 up 0 970.5 530\n"
      "5 back\n",
      &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->lines.size(), 4u);
  EXPECT_EQ(script->lines[0], (InputScript::Line{0, {Kind::Down, 0, {960, 540}}}));
  EXPECT_EQ(script->lines[1], (InputScript::Line{2, {Kind::Move, 0, {970.5f, 530}}}));
  EXPECT_EQ(script->lines[2], (InputScript::Line{5, {Kind::Up, 0, {970.5f, 530}}}));
  // Back has no finger or position, so both stay zero; the comparison would fail on leftovers from
  // the line before. It shares frame 5 with the lift, so frame numbers may repeat but not go down.
  EXPECT_EQ(script->lines[3], (InputScript::Line{5, {Kind::Back, 0, {0, 0}}}));
}

TEST(InputScriptTest, ErrorsNameTheLineAndWhatIsWrong) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"0 down 0 1 1\nx up 0 1 1\n", "line 2: \"x\" is not a frame number"},
      {"-1 back\n", "line 1: \"-1\" is not a frame number"},
      {"1.5 back\n", "line 1: \"1.5\" is not a frame number"},
      {"# only a comment\n3\n", "line 2: an action (down, move, up or back) is missing"},
      {"0 tap 0 1 1\n", "line 1: unknown action \"tap\""},
      {"0 down 0 1\n", "line 1: \"down\" needs FINGER X Y, found 2 word(s)"},
      {"0 down 0 1 2 3\n", "line 1: \"down\" needs FINGER X Y, found 4 word(s)"},
      {"0 back now\n", "line 1: \"back\" takes no more words"},
      {"0 down two 1 1\n", "line 1: \"two\" is not a finger number"},
      {"0 down -1 1 1\n", "line 1: \"-1\" is not a finger number"},
      {"0 down 0 left 1\n", "line 1: X \"left\" is not a number"},
      {"0 down 0 1 nan\n", "line 1: Y \"nan\" is not a number"},
      {"5 back\n\n3 back\n", "line 3: frame 3 comes after frame 5"},
      {"0 down 1 1 1\n1 down 1 2 2\n", "line 2: finger 1 goes down but is already down"},
      {"0 move 4 1 1\n", "line 1: finger 4 moves but is not down"},
      {"0 down 4 1 1\n1 up 4 1 1\n2 up 4 1 1\n", "line 3: finger 4 lifts but is not down"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
}

TEST(InputScriptTest, FileErrorsNameTheFile) {
  std::string error;
  EXPECT_FALSE(InputScript::LoadFromFile("/nonexistent/taps.txt", &error));
  EXPECT_NE(error.find("/nonexistent/taps.txt"), std::string::npos) << error;

  std::string path = TempPath("bad.txt");
  std::ofstream(path) << "0 down 0 1 1\n1 jump\n";
  EXPECT_FALSE(InputScript::LoadFromFile(path, &error));
  // rfind with position 0 can only match at the very start, so this asks whether the error begins
  // with the path and the line.
  EXPECT_EQ(error.rfind(path + ": line 2: unknown action", 0), 0u) << error;
  std::filesystem::remove(path);
}

TEST(InputScriptTest, FormattedScriptsReadBackToTheSameLines) {
  InputScript script;
  // Values such as 0.1f have no exact decimal form, and the lines are compared exactly below.
  // Format therefore has to write enough digits for each float to read back as the same one,
  // including negative and very small ones.
  script.lines = {{0, {Kind::Down, 2, {0.1f, 1079.9f}}},
                  {7, {Kind::Move, 2, {1234.5678f, 3.0f}}},
                  {7, {Kind::Back, 0, {0, 0}}},
                  {9, {Kind::Up, 2, {-4.0f, 1e-3f}}}};
  // This is the largest 64-bit unsigned value; going through a signed number or a double would
  // change it.
  script.seed = 18446744073709551615u;
  script.frames = 12;
  std::string error;
  auto again = InputScript::Parse(script.Format(), &error);
  ASSERT_TRUE(again) << error << "\n" << script.Format();
  EXPECT_EQ(again->lines, script.lines);
  EXPECT_EQ(again->seed, script.seed);
  EXPECT_EQ(again->frames, script.frames);
  // Enough digits does not mean many: 0.1f is written as 0.1, not as 0.100000001.
  EXPECT_EQ(InputScript::FormatLine(script.lines[0]), "0 down 2 0.1 1079.9");
  EXPECT_EQ(InputScript::FormatLine(script.lines[2]), "7 back");
}

TEST(InputScriptTest, OnlyWholeSeedAndFrameCommentLinesSayHowTheRunWasPlayed) {
  struct Case {
    const char* text;
    std::optional<std::uint64_t> seed;
    std::optional<long long> frames;
  };
  // A comment that does not fit the form exactly is still only a comment. A seed of -1 or a frame
  // count of 0 or 1.5 leaves the value unset and is no error, unlike a bad event line.
  const Case cases[] = {
      {"# seed 7\n# frames 90\n", 7, 90},
      {"  #   seed   7  \n", 7, std::nullopt},
      {"# seed the garden first\n# frames of the run\n", std::nullopt, std::nullopt},
      {"# seed -1\n# frames 0\n# frames 1.5\n", std::nullopt, std::nullopt},
      {"0 back # seed 7\n", std::nullopt, std::nullopt},  // a comment after an event
      {"# seed 1\n# seed 2\n", 2, std::nullopt},         // the last one counts
  };
  for (const Case& c : cases) {
    std::string error;
    auto script = InputScript::Parse(c.text, &error);
    ASSERT_TRUE(script) << c.text << error;
    EXPECT_EQ(script->seed, c.seed) << c.text;
    EXPECT_EQ(script->frames, c.frames) << c.text;
  }
}

TEST(InputRecorderTest, ARecordingHoldsItsSeedAndHowManyFramesItLasted) {
  std::string path = TempPath("seeded.txt");
  {
    // The inner scope ends the recorder before the file is read, so nothing can still be waiting
    // to be written.
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(path, &error, 42u)) << error;
    recorder.RecordFrame({Touch{0, {5, 5}, {0, 0}, 0, TouchPhase::Began}}, false);
    recorder.RecordFrame({}, false);
    recorder.RecordFrame({}, true);
  }
  std::string error;
  auto script = InputScript::LoadFromFile(path, &error);
  std::filesystem::remove(path);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->seed, 42u);
  // Three RecordFrame calls make three frames although only two of them wrote a line, the down in
  // frame 0 and the back in frame 2. The lines alone could not tell how long a run lasted if it
  // ended quietly.
  EXPECT_EQ(script->frames, 3);
  EXPECT_EQ(script->lines.size(), 2u);
}

// Input is static state shared by the whole process. It is cleared before and after each test so
// that a finger still down in one cannot show up in the next.
class ScriptedInputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Clear(); }
  void TearDown() override { Input::Clear(); }
};

TEST_F(ScriptedInputTest, EachLineAppliesAtTheStartOfItsFrame) {
  std::string error;
  auto script =
      InputScript::Parse("1 down 0 100 100\n3 move 0 150 100\n4 up 0 150 100\n4 back\n", &error);
  ASSERT_TRUE(script) << error;
  ScriptedInput player(*script);
  struct Expected {
    size_t touches;
    TouchPhase phase;
    bool back;
  };
  // One row per frame. The finger goes down in frame 1, rests in 2, moves in 3 and lifts in 4,
  // where it is still listed as Ended; it is gone in 5. In the rows with no touches the phase is a
  // filler and is not compared.
  const Expected frames[] = {{0, TouchPhase::Began, false},      {1, TouchPhase::Began, false},
                             {1, TouchPhase::Stationary, false}, {1, TouchPhase::Moved, false},
                             {1, TouchPhase::Ended, true},       {0, TouchPhase::Began, false}};
  for (int frame = 0; frame < 6; ++frame) {
    // The last line belongs to frame 4, yet the player is not finished before frame 5 has begun,
    // the one in which the lifted finger leaves the list.
    EXPECT_FALSE(player.Finished()) << frame;
    player.BeginFrameAt(frame / 60.0);
    ASSERT_EQ(Input::Touches().size(), frames[frame].touches) << "frame " << frame;
    if (frames[frame].touches) {
      EXPECT_EQ(Input::GetTouch(0).phase, frames[frame].phase) << frame;
    }
    EXPECT_EQ(Input::BackKeyReleased(), frames[frame].back) << "frame " << frame;
  }
  EXPECT_TRUE(player.Finished());
  // Frames 0 to 5 have been played, so the next one is 6.
  EXPECT_EQ(player.NextFrame(), 6);
}

void ExpectSameTouches(const std::vector<Touch>& replayed, const std::vector<Touch>& recorded,
                       int frame) {
  // A failed ASSERT in a helper leaves only the helper. That protects the indexing below, but the
  // calling test goes on with its next frame.
  ASSERT_EQ(replayed.size(), recorded.size()) << "frame " << frame;
  for (size_t i = 0; i < recorded.size(); ++i) {
    EXPECT_EQ(replayed[i].fingerId, recorded[i].fingerId) << "frame " << frame;
    EXPECT_EQ(replayed[i].phase, recorded[i].phase) << "frame " << frame;
    // Positions are compared exactly, which holds only if the recording's text gives back the same
    // floats.
    EXPECT_EQ(replayed[i].position, recorded[i].position) << "frame " << frame;
    EXPECT_EQ(replayed[i].deltaPosition, recorded[i].deltaPosition) << "frame " << frame;
    EXPECT_FLOAT_EQ(replayed[i].deltaTime, recorded[i].deltaTime) << "frame " << frame;
  }
}

// SDL_Event is a union, so only the member that belongs to the event's type may be filled in.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels like the mouse:
// 0.5 is 960 in a window 1920 wide.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event BackReleased() {
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.keysym.sym = SDLK_ESCAPE;
  return event;
}

// A windowed session of a mouse drag, a second finger, quick taps and back presses, frame by
// frame (several events may fall between two frames).
std::vector<std::vector<SDL_Event>> Session() {
  return {
      {Mouse(SDL_MOUSEBUTTONDOWN, 100, 100)},
      {Mouse(SDL_MOUSEMOTION, 120, 110), Mouse(SDL_MOUSEMOTION, 133, 117)},
      {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)},
      {},
      {Finger(SDL_FINGERMOTION, 77, 0.51f, 0.48f), BackReleased(), BackReleased()},
      {Mouse(SDL_MOUSEBUTTONUP, 140, 117)},
      {Finger(SDL_FINGERUP, 77, 0.52f, 0.48f), Mouse(SDL_MOUSEBUTTONDOWN, 300, 300),
       Mouse(SDL_MOUSEBUTTONUP, 301, 300)},
      // A quick tap that takes the id the click just freed: it waits a frame.
      {Finger(SDL_FINGERDOWN, 78, 0.9f, 0.1f), Finger(SDL_FINGERUP, 78, 0.9f, 0.1f)},
      {},
      {},
      {},
  };
}

// Entry i of both lists belongs to frame i, counted from 0 as in the recorded script.
struct RecordedRun {
  std::vector<std::vector<Touch>> touches;
  std::vector<bool> back;
};

// Plays the session and keeps what Input showed in each frame. The order inside the loop matters:
// the events come first, BeginFrameAt turns them into the frame's touches, and only then can the
// recorder and the copies below see them. The recorder has to know the window before the first
// frame, because it converts positions to headless pixels.
RecordedRun RecordSession(glm::ivec2 window, InputRecorder& recorder) {
  engine::SdlInputSource source;
  source.SetWindowSize(window, window);
  recorder.SetWindowPixels(window);
  RecordedRun run;
  int frame = 0;
  for (const auto& events : Session()) {
    for (const SDL_Event& event : events) source.HandleEvent(event);
    source.BeginFrameAt(frame++ / 60.0);
    recorder.RecordCurrentFrame();
    run.touches.push_back(Input::Touches());
    run.back.push_back(Input::BackKeyReleased());
  }
  return run;
}

TEST_F(ScriptedInputTest, ARecordedSessionReplaysToTheSameTouches) {
  std::string path = TempPath("session.txt");
  InputRecorder recorder;
  std::string error;
  ASSERT_TRUE(recorder.Open(path, &error)) << error;
  RecordedRun run = RecordSession({1920, 1080}, recorder);

  // The recorder is still alive and open here, so each frame's lines must already have reached the
  // file.
  auto script = InputScript::LoadFromFile(path, &error);
  std::filesystem::remove(path);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->lines, recorder.Recorded().lines);
  ScriptedInput player(*script);
  for (int frame = 0; frame < static_cast<int>(run.touches.size()); ++frame) {
    player.BeginFrameAt(frame / 60.0);
    ExpectSameTouches(Input::Touches(), run.touches[frame], frame);
    EXPECT_EQ(Input::BackKeyReleased(), run.back[frame]) << "frame " << frame;
  }
  // The session ends with three frames without events, which leaves the delayed tap room to begin,
  // end and leave the list.
  EXPECT_TRUE(player.Finished()) << script->Format();
  // Only changes are written: no line for the frames where nothing moved.
  for (const auto& line : script->lines) EXPECT_NE(line.frame, 3) << InputScript::FormatLine(line);
}

TEST_F(ScriptedInputTest, ASmallerWindowIsRecordedInHeadlessScreenPixels) {
  InputRecorder recorder;
  RecordedRun run = RecordSession({1280, 720}, recorder);
  // This replays the lines held in memory; no file was opened.
  ScriptedInput player(recorder.Recorded());
  for (int frame = 0; frame < static_cast<int>(run.touches.size()); ++frame) {
    player.BeginFrameAt(frame / 60.0);
    const auto& replayed = Input::Touches();
    ASSERT_EQ(replayed.size(), run.touches[frame].size()) << "frame " << frame;
    for (size_t i = 0; i < replayed.size(); ++i) {
      EXPECT_EQ(replayed[i].phase, run.touches[frame][i].phase) << "frame " << frame;
      // Both shapes are 16:9, so there are no bars and the scale is 1920 / 1280 = 1.5: the press
      // at x = 100 comes back at 150.
      EXPECT_FLOAT_EQ(replayed[i].position.x, run.touches[frame][i].position.x * 1.5f);
      EXPECT_FLOAT_EQ(replayed[i].position.y, run.touches[frame][i].position.y * 1.5f);
    }
  }
}

TEST_F(ScriptedInputTest, AScriptPlayedInAWindowTouchesWhatItTouchesHeadless) {
  // Recorded in one window, played in others: each touch lands on the same place of the canvas,
  // in the pixels of the window it is played in.
  InputRecorder recorder;
  const glm::ivec2 recordedIn{1280, 720};
  RecordedRun run = RecordSession(recordedIn, recorder);
  // The first window is the one recorded in, the second matches the headless screen and needs no
  // scaling, and the square one adds bars.
  for (glm::vec2 window : {glm::vec2(1280, 720), glm::vec2(1920, 1080), glm::vec2(1000, 1000)}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    ScriptedInput player(recorder.Recorded());
    // Without this the touches would come back in headless pixels, so it has to be set before the
    // first frame.
    player.SetScreenPixels(window);
    for (int frame = 0; frame < static_cast<int>(run.touches.size()); ++frame) {
      player.BeginFrameAt(frame / 60.0);
      const auto& replayed = Input::Touches();
      ASSERT_EQ(replayed.size(), run.touches[frame].size()) << "frame " << frame;
      for (size_t i = 0; i < replayed.size(); ++i) {
        // The two positions are in pixels of different windows and cannot be compared directly.
        // Both are mapped to the headless screen first, where equal places have equal coordinates.
        // The tolerance covers the rounding of the extra conversions.
        const glm::vec2 canvasPlace =
            InputRecorder::ToHeadlessScreen(run.touches[frame][i].position, glm::vec2(recordedIn));
        const glm::vec2 back = InputRecorder::ToHeadlessScreen(replayed[i].position, window);
        EXPECT_NEAR(back.x, canvasPlace.x, 1e-2) << "frame " << frame;
        EXPECT_NEAR(back.y, canvasPlace.y, 1e-2) << "frame " << frame;
      }
    }
  }
}

TEST(InputRecorderTest, HeadlessScreenPointsMapBackToTheWindowThroughTheLetterbox) {
  const glm::vec2 windows[] = {{1920, 1080}, {1280, 720}, {1000, 1000}, {3000, 1080}};
  const glm::vec2 points[] = {{0, 0}, {960, 540}, {1920, 1080}, {12.5f, 1000}};
  for (glm::vec2 window : windows) {
    for (glm::vec2 point : points) {
      const glm::vec2 pixel = InputRecorder::FromHeadlessScreen(point, window);
      const glm::vec2 back = InputRecorder::ToHeadlessScreen(pixel, window);
      EXPECT_NEAR(back.x, point.x, 1e-3) << window.x << "x" << window.y;
      EXPECT_NEAR(back.y, point.y, 1e-3) << window.x << "x" << window.y;
    }
  }
  // The scale is 1280 / 1920 = 2/3, so 960 becomes 640 and 540 becomes 360.
  const glm::vec2 middle = InputRecorder::FromHeadlessScreen({960, 540}, {1280, 720});
  EXPECT_NEAR(middle.x, 640, 1e-3);
  EXPECT_NEAR(middle.y, 360, 1e-3);
  // A width of 1000 shows the screen at 1000 / 1920 of its size, which is 562.5 high and leaves
  // bars of (1000 - 562.5) / 2 = 218.75. Since y grows upwards, the top edge lies at 1000 - 218.75
  // = 781.25.
  const glm::vec2 topLeft = InputRecorder::FromHeadlessScreen({0, 1080}, {1000, 1000});
  EXPECT_NEAR(topLeft.x, 0, 1e-3);
  EXPECT_NEAR(topLeft.y, 1000 - 218.75f, 1e-3);
}

TEST(InputRecorderTest, WindowPixelsMapToTheHeadlessScreenThroughTheLetterbox) {
  struct Case {
    glm::vec2 window;
    glm::vec2 pixel;
    glm::vec2 expected;
  };
  // In the 960x540 window the scale is 2, so (480, 270) becomes (960, 540). The 3000x1080 window
  // shows the screen at full size with bars of (3000 - 1920) / 2 = 540 on each side, so x = 540 is
  // the screen's left edge.
  const Case cases[] = {
      {{1920, 1080}, {12, 34}, {12, 34}},
      {{960, 540}, {480, 270}, {960, 540}},
      {{1000, 1000}, {500, 500}, {960, 540}},          // bars above and below
      {{1000, 1000}, {0, 1000 - 218.75f}, {0, 1080}},  // top-left of the shown screen
      {{3000, 1080}, {540, 0}, {0, 0}},                // bars at the sides
  };
  for (const Case& c : cases) {
    glm::vec2 mapped = InputRecorder::ToHeadlessScreen(c.pixel, c.window);
    EXPECT_NEAR(mapped.x, c.expected.x, 1e-3) << c.window.x << "x" << c.window.y;
    EXPECT_NEAR(mapped.y, c.expected.y, 1e-3) << c.window.x << "x" << c.window.y;
  }
}

TEST(InputRecorderTest, AnUnwritableFileIsReportedAndTheRecordingGoesOnInMemory) {
  InputRecorder recorder;
  std::string error;
  EXPECT_FALSE(recorder.Open("/nonexistent/dir/rec.txt", &error));
  EXPECT_NE(error.find("/nonexistent/dir/rec.txt"), std::string::npos);
  recorder.RecordFrame({Touch{0, {5, 5}, {0, 0}, 0, TouchPhase::Began}}, true);
  // Within a frame the touch comes before the back press. The window was never set, and the
  // position is written unchanged.
  EXPECT_EQ(recorder.Recorded().Format(), "0 down 0 5 5\n0 back\n");
}

}  // namespace
