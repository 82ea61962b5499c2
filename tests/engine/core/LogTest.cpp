/*
 * Checks what the engine's log hands to SDL and how it lays out a line. The fixture swaps SDL's
 * output function for one that appends to a vector and empties the engine's sink, so that written
 * lines take the default way to SDL. TearDown puts both back, because both are settings of the
 * whole process. The format case calls Log::Format directly and needs none of this.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

struct Said {
  int category;
  SDL_LogPriority priority;
  std::string message;
};

// What reaches SDL's log while it lives, with the engine's log on its own default sink.
class PlatformLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_LogGetOutputFunction(&_previous, &_previousData);
    SDL_LogSetOutputFunction(
        [](void* data, int category, SDL_LogPriority priority, const char* message) {
          // The vector arrives through the data pointer because only a lambda without captures
          // converts to SDL's plain function pointer.
          static_cast<std::vector<Said>*>(data)->push_back({category, priority, message});
        },
        &_said);
    _sink = Log::SetSink({});
  }
  void TearDown() override {
    Log::SetSink(std::move(_sink));
    SDL_LogSetOutputFunction(_previous, _previousData);
  }
  std::vector<Said> _said;

 private:
  SDL_LogOutputFunction _previous = nullptr;
  void* _previousData = nullptr;
  Log::Sink _sink;
};

TEST_F(PlatformLogTest, EveryLineReachesSdlsLogWithItsTimeSubsystemAndPriority) {
  struct Case {
    LogLevel level;
    const char* text;
    SDL_LogPriority priority;
    const char* shown;  // after the time stamp
  };
  // The last case also has a colon, but "Ratio" is not in capitals, so the text stays whole and
  // gets the GAME tag.
  const Case cases[] = {
      {LogLevel::Message, "RUNTIME: no display found; running headless instead",
       SDL_LOG_PRIORITY_INFO, "[RUNTIME] no display found; running headless instead"},
      {LogLevel::Warning, "AUDIO: no clip", SDL_LOG_PRIORITY_WARN, "[AUDIO] no clip"},
      {LogLevel::Error, "The save data cannot be written", SDL_LOG_PRIORITY_ERROR,
       "[GAME] The save data cannot be written"},
      {LogLevel::Error, "Ratio: 3:2", SDL_LOG_PRIORITY_ERROR, "[GAME] Ratio: 3:2"},
  };
  for (const Case& c : cases) Log::Write(c.level, c.text);
  // This has to stop the test on a mismatch, since the loop below uses one index for both lists.
  ASSERT_EQ(_said.size(), std::size(cases));
  // The seconds may start with 6 because a leap second is written as 60.
  const std::regex stamp("^[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9]{3} (.*)$");
  for (size_t i = 0; i < _said.size(); ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(_said[i].message, match, stamp)) << _said[i].message;
    EXPECT_EQ(match[1].str(), cases[i].shown);
    EXPECT_EQ(_said[i].priority, cases[i].priority) << cases[i].text;
    EXPECT_EQ(_said[i].category, SDL_LOG_CATEGORY_APPLICATION);
  }
}

TEST(LogFormatTest, TheObjectALineIsAboutComesLast) {
  EXPECT_EQ(Log::Format({LogLevel::Warning, "UI: no canvas", "Button"}),
            "[UI] no canvas (object Button)");
}

}  // namespace
