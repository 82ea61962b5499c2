/*
 * Feeds the script's lines to the touch builder as their frames come up, moving each point from
 * the headless screen to the real surface, and has the builder make the frame's touches.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/InputRecorder.h"

namespace engine {

void ScriptedInput::Produce(double now, FrameInput& frame) {
  // Lines are in frame order, so the first one for a later frame ends the loop.
  while (_next < _script.lines.size() && _script.lines[_next].frame <= _frame) {
    InputEvent event = _script.lines[_next].event;
    if (event.kind != InputEvent::Kind::Back)
      event.position = InputRecorder::FromHeadlessScreen(event.position, _screenPixels);
    _builder.Push(event);
    ++_next;
  }
  ++_frame;
  _builder.BuildFrame(now, frame);
}

}  // namespace engine
