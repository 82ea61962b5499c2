#include "engine/input/ScriptedInput.h"

namespace engine {

FrameInput ScriptedInput::Produce(double now) {
  while (_next < _script.lines.size() && _script.lines[_next].frame <= _frame) {
    _builder.Push(_script.lines[_next].event);
    ++_next;
  }
  ++_frame;
  return _builder.BuildFrame(now);
}

}  // namespace engine
