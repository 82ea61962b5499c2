/*
 * Counts wrong answers in a row and turns each completed pair into a rest.
 */
#include "app/screens/GateRest.h"

#include <algorithm>

double GateRest::LengthAfterPair(int pair) {
  double length = kFirstRest;
  // Pairs 1 to 5 give 30, 60, 120, 240 and 300.
  for (int i = 1; i < pair && length < kLongestRest; ++i) length *= 2.0;
  return std::min(length, kLongestRest);
}

void GateRest::OnWrongAnswer(double now) {
  ++_wrongInARow;
  if (_wrongInARow % 2 == 0) _restUntil = now + LengthAfterPair(_wrongInARow / 2);
}

void GateRest::OnRightAnswer() { Forget(); }
