#pragma once

// One question of the parental gate: a sum of two digits or a difference with the larger first,
// whose answer is a single digit from 1 to 9.
struct GateQuestion {
  int a = 0;
  int b = 0;
  bool subtract = false;
  int answer = 0;

  // Every answer from 1 to 9 equally likely, so no digit pressed blindly does better than
  // another: the answer is drawn first, then a sign that can give it, then the operands among
  // those that give it. Drawn with the engine's random numbers.
  static GateQuestion Make();
};
