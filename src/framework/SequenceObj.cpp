/*
 * Runs one step per tick and moves the step index only when that step reports it is done.
 */
#include "framework/SequenceObj.h"

#include "engine/core/Log.h"

namespace Tessel {

bool SequenceObj::Tick(std::span<const SequenceTask> tasks) {
  if (_isFinishRequred) return true;
  if (_curStep < 0 || static_cast<size_t>(_curStep) >= tasks.size() || !tasks[_curStep]) {
    engine::Log::Error("Sequence \"" + _name + "\" has no step " + std::to_string(_curStep) +
                       "; it ends here.");
    return Finish();
  }
  // Reset before each run, so a jump asked for by an unfinished step is dropped. JumpTo(3) in step
  // 2 leads to step 5.
  _jumpNum = 1;
  if (tasks[_curStep](*this)) _curStep += _jumpNum;
  return _isFinishRequred;
}

}  // namespace Tessel
