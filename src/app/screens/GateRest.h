#pragma once

// How long the parental gate rests after wrong answers. One mistake costs nothing; every second
// wrong answer in a row starts a rest, and each further pair rests twice as long as the one
// before, up to a limit. A right answer ends any rest and starts the count afresh. Times are
// seconds on a clock the caller gives; nothing is kept beyond the run.
class GateRest {
 public:
  static constexpr double kFirstRest = 30.0;
  static constexpr double kLongestRest = 300.0;

  // The rest after the given pair of wrong answers in a row (the first pair is 1).
  static double LengthAfterPair(int pair);

  void OnWrongAnswer(double now);
  void OnRightAnswer();
  // As at start: no rest and no wrong answers counted.
  void Forget() { *this = GateRest(); }

  bool IsResting(double now) const { return now < _restUntil; }
  double Remaining(double now) const { return IsResting(now) ? _restUntil - now : 0.0; }
  int WrongAnswersInARow() const { return _wrongInARow; }

 private:
  int _wrongInARow = 0;
  double _restUntil = 0.0;
};
