#pragma once

#include <functional>
#include <span>
#include <string>

namespace Tessel {

class SequenceObj;

// One step of a sequence; true when the step is done and the sequence may go on.
using SequenceTask = std::function<bool(SequenceObj&)>;

// One running sequence: which step runs next, and whether a step asked it to end.
class SequenceObj {
 public:
  SequenceObj(std::string name, int hashCode) : _name(std::move(name)), _hashCode(hashCode) {}

  const std::string& TaskName() const { return _name; }
  int HashCode() const { return _hashCode; }
  int CurrentStep() const { return _curStep; }

  // Ends the sequence; a step may return its result.
  bool Finish() {
    _isFinishRequred = true;
    return true;
  }
  // Makes the current step, once done, advance by skipSteps instead of 1.
  bool JumpTo(int skipSteps) {
    _jumpNum = skipSteps;
    return true;
  }

  // Runs the current step once; true when the sequence has ended. A step past the end of tasks
  // is a fault of the caller: it is logged and ends the sequence.
  bool Tick(std::span<const SequenceTask> tasks);

 private:
  int _curStep = 0;
  int _jumpNum = 0;
  bool _isFinishRequred = false;
  std::string _name;
  int _hashCode;
};

}  // namespace Tessel
