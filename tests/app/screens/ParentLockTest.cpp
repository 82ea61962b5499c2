// The parental gate: its questions, its answers and how it closes.
#include <gtest/gtest.h>

#include <set>

#include "ScreensFixture.h"
#include "app/screens/ParentPageButton.h"
#include "engine/input/Input.h"

namespace screenstest {
namespace {

// Plays the parental gate frame by frame in a loaded scene and checks its stages against its
// pictures, its result and its callbacks. Ready opens the gate, the next frame makes the question
// and enters Wait, an answer or exit sets a closing stage, and a later frame hides the gate and
// returns it to Unknown. Open follows that order and needs Load first; its callbacks count in
// rights and wrongs. Tap sends touches through frames, while Press fires a button's click with no
// frame, so the stage in between can be seen. The last tests add the rest that follows pairs of
// wrong answers.
class ParentLockTest : public ScreensFixture {
 protected:
  // Fields stay -1 when a picture matches none of the gate's sprites, so an unreadable question
  // fails the range checks instead of passing as a digit.
  struct Question {
    int a = -1;
    int b = -1;
    int sign = -1;  // 0: plus, 1: minus
  };

  // The question as the pictures show it, read back into digits.
  Question Shown() {
    auto& numbers = Field<std::vector<engine::SpritePtr>>(*gate, "_numbers");
    auto& operation = Field<std::vector<engine::SpritePtr>>(*gate, "_operation");
    auto digitOf = [&](const std::string& path) {
      const auto& sprite = Get<engine::Image>(path).GetSprite();
      // The index in the list is the digit itself. The search starts at 1 because a question never
      // shows a zero; a picture from slot 0 would read as -1.
      for (size_t d = 1; d < numbers.size(); ++d) {
        if (numbers[d] == sprite) return static_cast<int>(d);
      }
      return -1;
    };
    Question q;
    q.a = digitOf("Canvas/ParentLock/Panel/Question/LParam");
    q.b = digitOf("Canvas/ParentLock/Panel/Question/RParam");
    const auto& sign = Get<engine::Image>("Canvas/ParentLock/Panel/Question/Operation").GetSprite();
    for (size_t i = 0; i < operation.size(); ++i) {
      if (operation[i] == sign) q.sign = static_cast<int>(i);
    }
    return q;
  }

  // Opens the gate and lets it make its question.
  void Open() {
    // The callbacks are set on each opening because a right answer uses its callback up. The
    // counters are not reset here, so they add up over several openings in one test.
    gate->SetAnswerCorrectlyCallback([this] { ++rights; });
    gate->SetWrongAnswerCallback([this] { ++wrongs; });
    gate->Ready();
    Frame();
    // A failed ASSERT leaves only this helper, not the test that called it. It also fails when the
    // gate is resting, since Ready then opens nothing.
    ASSERT_EQ(gate->Stage(), ParentLock::EStage::Wait);
  }
  std::string AnswerButton(int digit) {
    return "Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(digit);
  }
  // Bypasses the touch and finger handling, so two presses can fall between the same two frames.
  void Press(int digit) { Get<engine::Button>(AnswerButton(digit)).OnClick().Invoke(); }

  int rights = 0;
  int wrongs = 0;
};

TEST_F(ParentLockTest, RegistrationHidesTheGateUntilReadyAndTheAnswerButtonsShowTheirDigits) {
  Load();
  EXPECT_FALSE(Object("Canvas/ParentLock").ActiveSelf());
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Unknown);
  EXPECT_EQ(gate->Result(), -1);
  auto& numbers = Field<std::vector<engine::SpritePtr>>(*gate, "_numbers");
  for (int digit = 1; digit <= 9; ++digit) {
    auto& answer = Get<ParentPageButton>(AnswerButton(digit));
    EXPECT_EQ(answer.Number(), digit);
    EXPECT_EQ(Get<engine::Image>(AnswerButton(digit) + "/Text").GetSprite(), numbers[digit]);
  }
  gate->Ready();
  EXPECT_TRUE(Object("Canvas/ParentLock").ActiveSelf());
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Ready);
  Frame();
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Wait);
  Question q = Shown();
  EXPECT_EQ(gate->Result(), q.sign == 0 ? q.a + q.b : q.a - q.b);
}

TEST_F(ParentLockTest, QuestionsAreOneDigitSumsAndDifferencesOverManyDraws) {
  Load();
  std::set<int> sums, differences, firstOperands, secondOperands;
  for (int draw = 0; draw < 3000; ++draw) {
    gate->Ready();
    Frame();
    Question q = Shown();
    ASSERT_GE(q.a, 1);
    ASSERT_GE(q.b, 1);
    ASSERT_TRUE(q.sign == 0 || q.sign == 1);
    const int answer = q.sign == 0 ? q.a + q.b : q.a - q.b;
    ASSERT_EQ(gate->Result(), answer);
    ASSERT_GE(answer, 1);
    ASSERT_LE(answer, 9);
    (q.sign == 0 ? sums : differences).insert(answer);
    if (q.sign == 1) {
      ASSERT_GT(q.a, q.b) << "the larger comes first";
    }
    firstOperands.insert(q.a);
    secondOperands.insert(q.b);
    // The gate has to close before the next draw, because Ready on an open gate keeps the old
    // question. Leaving by the exit button also counts no wrong answer, so no rest interrupts the
    // 3000 draws.
    Get<engine::Button>("Canvas/ParentLock/Panel/ExitButton").OnClick().Invoke();
    Frame();
    ASSERT_EQ(gate->Stage(), ParentLock::EStage::Unknown);
  }
  // Both operands are at least 1, so the smallest sum is 1+1=2 and the largest difference is
  // 9-1=8. Comparing whole sets also demands that each possible value turns up at least once.
  EXPECT_EQ(sums, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(differences, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(firstOperands, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // A second operand of 9 is impossible: 1+9 exceeds 9 and 9-9 falls below 1. A first operand of 9
  // comes only from differences.
  EXPECT_EQ(secondOperands, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ParentLockTest, TheRightAnswerRunsTheCallbackOnceAndClosesOnTheNextFrame) {
  Load();
  Open();
  // Read before the tap, since the result is back at -1 once the gate has closed.
  const int answer = gate->Result();
  Tap(AnswerButton(answer));
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(wrongs, 0);
  // Closed by the frame after the press (the tap's release frame is that frame).
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Unknown);
  EXPECT_FALSE(Object("Canvas/ParentLock").ActiveSelf());
  EXPECT_EQ(gate->Result(), -1);
}

TEST_F(ParentLockTest, PressingTheRightDigitTwiceInOneFrameCountsOnce) {
  Load();
  Open();
  const int answer = gate->Result();
  Press(answer);
  // The first press has already moved the stage on to Correct, so this one finds no pending
  // question.
  Press(answer);
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Correct);
  Frame();
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Unknown);
  EXPECT_FALSE(UIManager::Instance()->IsActive("ParentLock"));
  // The used callback is gone: the next right answer runs nothing unless a caller sets one.
  gate->Ready();
  Frame();
  // Opened by Ready rather than Open, which would set a fresh callback and hide that the old one
  // was used up.
  Press(gate->Result());
  EXPECT_EQ(rights, 1);
}

TEST_F(ParentLockTest, AWrongAnswerShakesTheOpenGateThenClosesIt) {
  Load();
  Open();
  const glm::vec3 rest = gate->GetTransform().LocalPosition();
  // The next digit up is always wrong, and 9 wraps to 1 because there is no button for 10: an
  // answer of 4 gives 5.
  const int wrong = gate->Result() == 9 ? 1 : gate->Result() + 1;
  Press(wrong);
  EXPECT_EQ(rights, 0);
  EXPECT_EQ(wrongs, 1);
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Wrong);
  EXPECT_EQ(gate->Result(), -1) << "the attempt is over";
  ASSERT_TRUE(gate->Shake().IsPlaying());
  EXPECT_FLOAT_EQ(gate->Shake().Duration(), 0.5f);
  // The whole shake plays on the visible panel.
  int shownFrames = 0;
  bool moved = false;
  // The limit of 60 frames keeps a shake that never ends from hanging the test.
  while (gate->Shake().IsPlaying() && shownFrames < 60) {
    Frame();
    ASSERT_TRUE(Object("Canvas/ParentLock").ActiveSelf()) << "after " << shownFrames << " frames";
    moved = moved || gate->GetTransform().LocalPosition() != rest;
    EXPECT_LE(glm::length(gate->GetTransform().LocalPosition() - rest), 7.0f * 1.5f);
    ++shownFrames;
  }
  EXPECT_TRUE(moved);
  // Half a second is 30 frames at 60 a second; one frame of slack allows for rounding.
  EXPECT_GE(shownFrames, 29);
  Frames(2);
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Unknown);
  EXPECT_FALSE(Object("Canvas/ParentLock").ActiveSelf());
  EXPECT_FALSE(gate->Shake().IsActive()) << "forgotten when it ends";
  EXPECT_EQ(gate->GetTransform().LocalPosition(), rest);
  // The closed gate's result is -1, which has no button, so the wrong digit is pressed again;
  // neither counter may move.
  Press(gate->Result() == -1 ? wrong : gate->Result());
  EXPECT_EQ(wrongs, 1);
  EXPECT_EQ(rights, 0);
}

// Several fingers on the answers make a wrong answer, the right digit among them or not; taps
// one after another are answered by the first.
TEST_F(ParentLockTest, AnAnswerGivenWithSeveralFingersIsWrongAndOfQuickTapsTheFirstCounts) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> frames;  // the digits that land together, frame by frame
    bool heldTogether;                     // all stay down until the last has landed
  };
  // In the fourth case the right digit lands alone first and is still down when the second finger
  // comes, so the gate cannot settle the answer on landing. If the answer happens to be 1, both
  // fingers land on the same button and the attempt is still wrong.
  const Case cases[] = {
      {"five fingers at once", {{1, 3, 5, 7, 9}}, true},
      {"all nine at once", {{1, 2, 3, 4, 5, 6, 7, 8, 9}}, true},
      {"one to five, then six to nine", {{1, 2, 3, 4, 5}, {6, 7, 8, 9}}, true},
      {"the answer, then a second finger", {{0}, {1}}, true},
      {"nine to one, each lifted before the next", {{9}, {8}, {7}, {6}, {5}, {4}, {3}, {2}, {1}},
       false},
  };
  Load();
  for (const Case& c : cases) {
    for (int attempt = 0; attempt < 30; ++attempt) {
      rights = wrongs = 0;
      // Without this, the second wrong attempt would start a rest and the next Open would fail.
      gate->ForgetWrongAnswers();
      Open();
      const int answer = gate->Result();
      // 0 stands for the answer, so the right digit is surely among the fingers.
      auto digitOf = [answer](int d) { return d == 0 ? answer : d; };
      int finger = 0;
      std::vector<engine::Touch> held;
      for (const std::vector<int>& digits : c.frames) {
        // Each new finger is recorded twice: as Began for this frame and as Ended for its lift.
        // For one to five, then six to nine, the first frame has five Began, the second five
        // Stationary and four Began, and the last frame after the loop lifts all nine. Fingers not
        // held together get their own lift frame at once, so nine quick taps take 18 frames.
        std::vector<engine::Touch> down = held, up;
        for (engine::Touch& touch : down) touch.phase = engine::TouchPhase::Stationary;
        for (int digit : digits) {
          engine::Touch touch;
          touch.fingerId = ++finger;
          touch.position = ScreenPoint(Object(AnswerButton(digitOf(digit))));
          touch.phase = engine::TouchPhase::Began;
          down.push_back(touch);
          touch.phase = engine::TouchPhase::Ended;
          up.push_back(touch);
        }
        Frame(down);
        if (c.heldTogether) {
          held.insert(held.end(), up.begin(), up.end());
        } else {
          Frame(up);
        }
      }
      if (c.heldTogether) Frame(held);
      // Only the quick taps can be right, and only when the answer is 9, the first digit tapped.
      // Otherwise that first tap is the one wrong answer, and the eight after it must change
      // nothing, even when one hits the right digit.
      const bool right = !c.heldTogether && digitOf(c.frames.front().front()) == answer;
      ASSERT_EQ(rights, right ? 1 : 0) << c.name << ", answer " << answer;
      ASSERT_EQ(wrongs, right ? 0 : 1) << c.name << ", answer " << answer;
      // Long enough for the half-second shake and the closing, so the next attempt starts from a
      // closed gate.
      Seconds(1.0f);
      ASSERT_EQ(gate->Stage(), ParentLock::EStage::Unknown) << c.name;
    }
  }
}

TEST_F(ParentLockTest, ExitClosesWithoutACallbackAndKeepsTheUnusedOne) {
  Load();
  Open();
  Tap("Canvas/ParentLock/Panel/ExitButton");
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Unknown);
  EXPECT_FALSE(Object("Canvas/ParentLock").ActiveSelf());
  EXPECT_EQ(rights, 0);
  EXPECT_EQ(wrongs, 0);
  // The callback set for that attempt stays until a caller sets another.
  gate->Ready();
  Frame();
  // No callback was set for this second opening, so a count of 1 can only come from the one kept
  // through the exit.
  Press(gate->Result());
  EXPECT_EQ(rights, 1);
}

TEST_F(ParentLockTest, TheBackKeyClosesTheGateLikeItsExitButton) {
  Load();
  Open();
  // The back key is down for a single frame and then cleared, so the second frame shows the gate
  // closing by itself from Exit.
  engine::Input::SetFrame({}, true);
  Frame();
  engine::Input::Clear();
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Exit);
  Frame();
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Unknown);
  EXPECT_FALSE(Object("Canvas/ParentLock").ActiveSelf());
  EXPECT_EQ(rights, 0);
  EXPECT_EQ(wrongs, 0);
}

TEST_F(ParentLockTest, ReadyOnAnOpenGateKeepsItsQuestion) {
  Load();
  Open();
  const Question before = Shown();
  const int result = gate->Result();
  // Twenty rounds, because a single redraw could give the same question by chance.
  for (int i = 0; i < 20; ++i) {
    gate->Ready();
    Frame();
    ASSERT_EQ(gate->Stage(), ParentLock::EStage::Wait);
    ASSERT_EQ(gate->Result(), result);
    const Question now = Shown();
    ASSERT_EQ(now.a, before.a);
    ASSERT_EQ(now.b, before.b);
    ASSERT_EQ(now.sign, before.sign);
  }
}

TEST_F(ParentLockTest, PressesWithoutAPendingQuestionAreIgnored) {
  Load();
  gate->SetAnswerCorrectlyCallback([this] { ++rights; });
  for (int digit = 1; digit <= 9; ++digit) Press(digit);
  gate->Ready();  // opened, but the question comes on the next frame
  for (int digit = 1; digit <= 9; ++digit) Press(digit);
  EXPECT_EQ(rights, 0);
  // No wrong-answer callback is set here, so the missing shake and the unchanged stage are what
  // show that no press was taken as wrong.
  EXPECT_FALSE(gate->Shake().IsActive());
  EXPECT_EQ(gate->Stage(), ParentLock::EStage::Ready);
}

TEST_F(ParentLockTest, TitleFollowsTheDeviceLanguage) {
  const std::pair<engine::SystemLanguage, const char*> cases[] = {
      {engine::SystemLanguage::Chinese, "家长控制"},
      {engine::SystemLanguage::ChineseSimplified, "家长控制"},
      {engine::SystemLanguage::ChineseTraditional, "家長控制"},
      {engine::SystemLanguage::English, "PARENTAL CONTROL"},
      {engine::SystemLanguage::Japanese, "PARENTAL CONTROL"},
  };
  for (const auto& [language, title] : cases) {
    // The scene is loaded again for each language. Chinese without a named script gets the
    // simplified title, and Japanese stands for languages that fall back to English.
    Load(language);
    EXPECT_EQ(Get<engine::Text>("Canvas/ParentLock/Panel/Title").GetText(), title)
        << engine::SystemLanguageName(language);
  }
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// Reuses the gate helpers and adds what the start screen's settings button shows during a rest.
class GateRestOnScreenTest : public ParentLockTest {
 protected:
  // Waits until the gate has closed, so the shake's half second is already gone from any rest this
  // answer started. The gate must not be resting on entry, or Open fails.
  void AnswerWrong() {
    Open();
    Press(gate->Result() == 9 ? 1 : gate->Result() + 1);
    while (gate->IsOpen()) Frame();
  }
  bool BadgeShown() { return Object("Canvas/StartScreen/SettingButton/RestBadge").ActiveSelf(); }
  float ButtonAlpha() { return Get<engine::Image>("Canvas/StartScreen/SettingButton").GetColor().a; }
};

TEST_F(GateRestOnScreenTest, TwoWrongAnswersInARowRestTheGateAndItsButtonUntilTheRestIsOver) {
  Load();
  UIManager::Instance()->ActiveController("StartScreen");
  AnswerWrong();
  EXPECT_FALSE(gate->IsResting()) << "a parent who mistypes once tries again at once";
  Frame();
  EXPECT_FALSE(BadgeShown());
  AnswerWrong();
  ASSERT_TRUE(gate->IsResting());
  Frame();
  EXPECT_TRUE(BadgeShown());
  EXPECT_LT(ButtonAlpha(), 0.6f);
  // Tapping the button while it rests opens nothing.
  gate->Ready();
  EXPECT_FALSE(gate->IsOpen());
  // The rest of 30 s runs from the wrong answer. With about half a second of shake, 29 s more
  // reaches about 29.5 s, still resting; the further 1.5 s passes the end.
  Seconds(29.0f);
  gate->Ready();
  EXPECT_FALSE(gate->IsOpen());
  Seconds(1.5f);
  EXPECT_FALSE(gate->IsResting());
  EXPECT_FALSE(BadgeShown());
  EXPECT_FLOAT_EQ(ButtonAlpha(), 1.0f);
  // The next pair rests twice as long.
  AnswerWrong();
  AnswerWrong();
  // These are the third and fourth wrong answers in a row, so the second pair's length of 60 s
  // applies, with about 59.5 s left after the shake.
  EXPECT_NEAR(gate->RestRemaining(), 60.0, 1.0) << "less the shake just seen";
}

TEST_F(GateRestOnScreenTest, ARightAnswerStartsTheCountAfresh) {
  Load();
  for (int pair = 0; pair < 3; ++pair) {
    AnswerWrong();
    AnswerWrong();
    // Waits out the 30, 60 and 120 s rests in turn; the extra tenth of a second puts the clock
    // past the end so that the next Open succeeds.
    Seconds(static_cast<float>(gate->RestRemaining()) + 0.1f);
  }
  // The seventh wrong answer, the first of a fourth pair, starts no rest, so the gate can open for
  // the right one. It leaves half a pair behind for the right answer to clear.
  AnswerWrong();
  Open();
  Press(gate->Result());
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(gate->WrongAnswersInARow(), 0);
  while (gate->IsOpen()) Frame();
  AnswerWrong();
  // Had the seven been remembered, this would be the eighth and would start a rest of 240 s.
  EXPECT_FALSE(gate->IsResting());
  AnswerWrong();
  EXPECT_NEAR(gate->RestRemaining(), 30.0, 1.0) << "less the shake just seen";
}

}  // namespace
}  // namespace screenstest
