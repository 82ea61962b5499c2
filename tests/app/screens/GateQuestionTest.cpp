// The gate's question maker and its rest after wrong answers.
#include <gtest/gtest.h>

#include <array>

#include "app/screens/GateQuestion.h"
#include "app/screens/GateRest.h"
#include "engine/core/Random.h"

namespace {

TEST(GateQuestionTest, EveryAnswerIsAsLikelyAndEveryQuestionIsWellFormed) {
  engine::Random::Seed(2027);
  constexpr int kQuestions = 90000;
  std::array<int, 10> answers{};
  std::array<std::array<int, 2>, 10> signs{};  // per answer: sums, differences
  for (int i = 0; i < kQuestions; ++i) {
    const GateQuestion q = GateQuestion::Make();
    ASSERT_GE(q.a, 1);
    ASSERT_LE(q.a, 9);
    ASSERT_GE(q.b, 1);
    ASSERT_LE(q.b, 9);
    ASSERT_EQ(q.answer, q.subtract ? q.a - q.b : q.a + q.b);
    ASSERT_GE(q.answer, 1);
    ASSERT_LE(q.answer, 9);
    if (q.subtract) {
      ASSERT_GT(q.a, q.b) << "the larger comes first";
    }
    ++answers[static_cast<size_t>(q.answer)];
    ++signs[static_cast<size_t>(q.answer)][q.subtract ? 1 : 0];
  }
  for (int answer = 1; answer <= 9; ++answer) {
    // Within one percentage point of a ninth.
    const double share = static_cast<double>(answers[static_cast<size_t>(answer)]) / kQuestions;
    EXPECT_NEAR(share, 1.0 / 9.0, 0.01) << "answer " << answer;
  }
  // 1 is only a difference and 9 only a sum; the others are both, about half and half.
  EXPECT_EQ(signs[1][0], 0);
  EXPECT_EQ(signs[9][1], 0);
  for (int answer = 2; answer <= 8; ++answer) {
    const auto& bySign = signs[static_cast<size_t>(answer)];
    EXPECT_NEAR(static_cast<double>(bySign[1]) / (bySign[0] + bySign[1]), 0.5, 0.05) << answer;
  }
}

TEST(GateQuestionTest, OperandsAreSpreadOverEveryWayToGiveTheAnswer) {
  engine::Random::Seed(5);
  // 5 as a sum: 1+4 .. 4+1; as a difference: 6-1 .. 9-4. Each about equally often.
  std::array<int, 10> sumFirst{}, differenceFirst{};
  for (int i = 0; i < 40000; ++i) {
    const GateQuestion q = GateQuestion::Make();
    if (q.answer != 5) continue;
    ++(q.subtract ? differenceFirst : sumFirst)[static_cast<size_t>(q.a)];
  }
  for (int a = 1; a <= 4; ++a) EXPECT_GT(sumFirst[static_cast<size_t>(a)], 400) << a;
  for (int a = 6; a <= 9; ++a) EXPECT_GT(differenceFirst[static_cast<size_t>(a)], 400) << a;
  EXPECT_EQ(sumFirst[5] + differenceFirst[5], 0);
}

TEST(GateRestTest, EachFurtherPairOfWrongAnswersRestsLongerUpToFiveMinutes) {
  const struct {
    int pair;
    double seconds;
  } lengths[] = {{1, 30}, {2, 60}, {3, 120}, {4, 240}, {5, 300}, {6, 300}, {40, 300}};
  for (const auto& l : lengths) EXPECT_DOUBLE_EQ(GateRest::LengthAfterPair(l.pair), l.seconds);

  GateRest rest;
  double now = 100.0;
  rest.OnWrongAnswer(now);
  EXPECT_FALSE(rest.IsResting(now)) << "one slip costs nothing";
  for (const auto& l : lengths) {
    if (l.pair > 6) break;
    rest.OnWrongAnswer(now);
    ASSERT_TRUE(rest.IsResting(now)) << "pair " << l.pair;
    EXPECT_DOUBLE_EQ(rest.Remaining(now), l.seconds) << "pair " << l.pair;
    EXPECT_TRUE(rest.IsResting(now + l.seconds - 0.01));
    now += l.seconds;
    EXPECT_FALSE(rest.IsResting(now)) << "over after " << l.seconds << " s";
    // The first of the next pair starts no rest of its own.
    rest.OnWrongAnswer(now);
    EXPECT_FALSE(rest.IsResting(now));
  }
}

TEST(GateRestTest, ARightAnswerEndsTheSeries) {
  GateRest rest;
  for (int i = 0; i < 6; ++i) rest.OnWrongAnswer(0.0);  // three pairs: resting 120 s
  ASSERT_TRUE(rest.IsResting(1.0));
  rest.OnRightAnswer();
  EXPECT_FALSE(rest.IsResting(1.0));
  EXPECT_EQ(rest.WrongAnswersInARow(), 0);
  // Counting starts afresh: the next pair rests the first length again.
  rest.OnWrongAnswer(2.0);
  EXPECT_FALSE(rest.IsResting(2.0));
  rest.OnWrongAnswer(2.0);
  EXPECT_DOUBLE_EQ(rest.Remaining(2.0), GateRest::kFirstRest);
}

}  // namespace
