/*
 * Draws a gate question backwards, from answer to operands, so both operands stay between 1 and 9.
 */
#include "app/screens/GateQuestion.h"

#include "engine/core/Random.h"

GateQuestion GateQuestion::Make() {
  GateQuestion question;
  question.answer = engine::Random::Range(1, 10);
  const bool canAdd = question.answer >= 2;       // a + b with a, b >= 1
  const bool canSubtract = question.answer <= 8;  // a - b with a <= 9, b >= 1
  // Answer 1 can only be a difference and answer 9 only a sum; from 2 to 8 the sign is drawn.
  question.subtract = canAdd && canSubtract ? engine::Random::Range(0, 2) == 1 : canSubtract;
  if (question.subtract) {
    question.a = engine::Random::Range(question.answer + 1, 10);
    question.b = question.a - question.answer;
  } else {
    question.a = engine::Random::Range(1, question.answer);
    question.b = question.answer - question.a;
  }
  return question;
}
