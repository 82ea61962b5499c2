/*
 * Feeds script lines whose frame has come to the touch builder, then builds that frame.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

void ScriptedInput::Produce(double now, FrameInput& frame) {
  while (_next < _script.lines.size() && _script.lines[_next].frame <= _frame) {
    _builder.Push(_script.lines[_next].event);
    ++_next;
  }
  ++_frame;
  _builder.BuildFrame(now, frame);
}

}  // namespace engine
