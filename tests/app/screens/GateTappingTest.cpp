// How often a child who cannot do sums gets through the parental gate, by the way it taps: each
// pattern is played through real touches on the start screen's settings button and the gate's
// answer buttons, over many openings and over ten minutes of the fastest tapping the game lets
// through. The figures are printed; the checks hold each pattern to what a random digit gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "ScreensFixture.h"

namespace screenstest {
namespace {

enum class Pattern { RandomDigit, AlwaysOne, AlwaysNine, AllFingers, TwoFrameSplit, Sweep };

struct PatternCase {
  Pattern pattern;
  const char* name;
};
constexpr PatternCase kPatterns[] = {
    {Pattern::RandomDigit, "single random digit"},
    {Pattern::AlwaysOne, "always 1"},
    {Pattern::AlwaysNine, "always 9"},
    {Pattern::AllFingers, "all nine fingers at once"},
    {Pattern::TwoFrameSplit, "2-5 fingers split over two frames"},
    {Pattern::Sweep, "a hand rolled across the row"},
};

class GateTappingTest : public ScreensFixture {
 protected:
  void SetUpScreens() {
    Load();
    UIManager::Instance()->ActiveController("StartScreen");
    start->ReadyEnterGame();
    Seconds(0.9f);
    // Fingers still coming down after a pass would land on the start button and leave for the
    // map; the count is of the gate alone.
    Object("Canvas/StartScreen/StartButton").SetActive(false);
    // Stands in for the flow: the settings button goes through the gate.
    start->SetSettingButtonCallback([this] {
      gate->SetAnswerCorrectlyCallback([this] { ++passes; });
      gate->Ready();
    });
  }

  engine::Touch Finger(int id, const std::string& path, engine::TouchPhase phase) {
    engine::Touch touch;
    touch.fingerId = id;
    touch.position = ScreenPoint(Object(path));
    touch.phase = phase;
    return touch;
  }
  static std::string AnswerButton(int digit) {
    return "Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(digit);
  }

  // One tap on the settings button (down, then up a frame later).
  void TapSettings() {
    Frame({Finger(1, "Canvas/StartScreen/SettingButton", engine::TouchPhase::Began)});
    Frame({Finger(1, "Canvas/StartScreen/SettingButton", engine::TouchPhase::Ended)});
  }

  // Plays the pattern once on the shown question, as frames of touches.
  void Play(Pattern pattern) {
    std::uniform_int_distribution<int> digit(1, 9);
    auto tapAll = [this](const std::vector<std::vector<int>>& downFrames) {
      // Fingers land frame by frame as given and all lift together a frame after the last.
      std::vector<engine::Touch> held;
      int id = 10;
      for (const auto& digits : downFrames) {
        std::vector<engine::Touch> frame;
        for (engine::Touch touch : held) {
          touch.phase = engine::TouchPhase::Stationary;
          frame.push_back(touch);
        }
        for (int d : digits) {
          engine::Touch touch = Finger(++id, AnswerButton(d), engine::TouchPhase::Began);
          frame.push_back(touch);
          held.push_back(touch);
        }
        Frame(frame);
      }
      for (engine::Touch& touch : held) touch.phase = engine::TouchPhase::Ended;
      Frame(held);
    };
    std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
    switch (pattern) {
      case Pattern::RandomDigit:
        tapAll({{digit(random)}});
        break;
      case Pattern::AlwaysOne:
        tapAll({{1}});
        break;
      case Pattern::AlwaysNine:
        tapAll({{9}});
        break;
      case Pattern::AllFingers:
        // In the row's order, as a hand lies on it.
        tapAll({all});
        break;
      case Pattern::TwoFrameSplit: {
        std::shuffle(all.begin(), all.end(), random);
        const int count = std::uniform_int_distribution<int>(2, 5)(random);
        const int first = std::uniform_int_distribution<int>(1, count - 1)(random);
        tapAll({std::vector<int>(all.begin(), all.begin() + first),
                std::vector<int>(all.begin() + first, all.begin() + count)});
        break;
      }
      case Pattern::Sweep: {
        // Fingers land one frame apart along the row, each lifting two frames after it landed.
        if (random() % 2) std::reverse(all.begin(), all.end());
        std::vector<engine::Touch> fingers;
        for (int i = 0; i < 9; ++i)
          fingers.push_back(Finger(20 + i, AnswerButton(all[i]), engine::TouchPhase::Began));
        for (int frame = 0; frame < 11; ++frame) {
          std::vector<engine::Touch> touches;
          for (int i = 0; i < 9; ++i) {
            engine::Touch touch = fingers[static_cast<size_t>(i)];
            if (frame == i) touch.phase = engine::TouchPhase::Began;
            else if (frame == i + 2) touch.phase = engine::TouchPhase::Ended;
            else if (frame > i && frame < i + 2) touch.phase = engine::TouchPhase::Stationary;
            else continue;
            touches.push_back(touch);
          }
          Frame(touches);
        }
        break;
      }
    }
  }

  // Taps as fast as the game lets it for the given seconds: the settings button whenever the
  // gate is closed, the pattern whenever a question is shown. A pass is counted and the child is
  // back at the button at once (a real one would first be on the settings page for a while), so
  // the count is the most such a child could get.
  int TapFor(Pattern pattern, float seconds) {
    passes = 0;
    const double end = engine::Time::RealtimeSinceStartup() + seconds;
    while (engine::Time::RealtimeSinceStartup() < end) {
      if (gate->Stage() == ParentLock::EStage::Wait) {
        Play(pattern);
      } else if (!gate->IsOpen()) {
        TapSettings();
      } else {
        Frame();
      }
    }
    return passes;
  }

  // Passes over the given number of openings, the gate given time to close after each.
  int PassesPerOpenings(Pattern pattern, int openings) {
    passes = 0;
    for (int opening = 0; opening < openings; ++opening) {
      // No rest between openings: the share of questions passed is what is measured here.
      gate->ForgetWrongAnswers();
      TapSettings();
      Frame();
      EXPECT_EQ(gate->Stage(), ParentLock::EStage::Wait);
      if (gate->Stage() != ParentLock::EStage::Wait) return passes;
      Play(pattern);
      while (gate->IsOpen()) Frame();
    }
    return passes;
  }

  std::mt19937 random{29};
  int passes = 0;
};

TEST_F(GateTappingTest, NoWayOfTappingPassesMoreOftenThanARandomDigit) {
  SetUpScreens();
  constexpr int kOpenings = 1000;
  for (const PatternCase& c : kPatterns) {
    const int passed = PassesPerOpenings(c.pattern, kOpenings);
    std::printf("[ gate ] %-36s %4d passes per %d openings (%.1f %%)\n", c.name, passed,
                kOpenings, 100.0 * passed / kOpenings);
    // A ninth of the openings, with three and a half standard deviations of room.
    const double share = 1.0 / 9.0;
    const double bound = kOpenings * share + 3.5 * std::sqrt(kOpenings * share * (1 - share));
    EXPECT_LE(passed, bound) << c.name;
  }
}

// Six sessions of ten minutes each per pattern, each starting as a new run does (no wrong answers
// remembered): about twice per ten minutes at most, on average.
TEST_F(GateTappingTest, TenMinutesOfTheFastestTappingGetThroughAboutTwiceAtMost) {
  SetUpScreens();
  constexpr int kSessions = 6;
  for (const PatternCase& c : kPatterns) {
    int total = 0;
    std::string each;
    for (int session = 0; session < kSessions; ++session) {
      gate->ForgetWrongAnswers();
      const int passed = TapFor(c.pattern, 600.0f);
      total += passed;
      each += " " + std::to_string(passed);
    }
    std::printf("[ gate ] %-36s passes in ten minutes:%s (mean %.1f)\n", c.name, each.c_str(),
                static_cast<double>(total) / kSessions);
    EXPECT_LE(total, 3 * kSessions) << c.name;
  }
}

}  // namespace
}  // namespace screenstest
