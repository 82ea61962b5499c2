#include "engine/input/InputSource.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

void InputSource::BeginFrame() { BeginFrameAt(Time::RealtimeSinceStartup()); }

void InputSource::BeginFrameAt(double now) {
  Produce(now, _frame);
  // Input takes this frame's touches and hands back last frame's list to refill next time.
  Input::SwapFrame(_frame.touches, _frame.backKeyReleased);
}

}  // namespace engine
