#include "engine/input/InputSource.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

void InputSource::BeginFrame() { BeginFrameAt(Time::RealtimeSinceStartup()); }

void InputSource::BeginFrameAt(double now) {
  FrameInput frame = Produce(now);
  Input::SetFrame(std::move(frame.touches), frame.backKeyReleased);
}

}  // namespace engine
