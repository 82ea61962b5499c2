#pragma once

#include "engine/input/TouchFrameBuilder.h"

namespace engine {

// Something that fills Input at the start of every frame: SDL events in a window, a script in a
// headless run. The frame loop calls BeginFrame once per frame, in its input phase.
class InputSource {
 public:
  virtual ~InputSource() = default;

  // Starts the frame at the frame clock's real time.
  void BeginFrame();
  // Starts the frame that begins at time now (seconds) and hands it to Input.
  void BeginFrameAt(double now);

 protected:
  // Fills frame (whose storage is reused from frame to frame) with the frame beginning at now.
  virtual void Produce(double now, FrameInput& frame) = 0;

 private:
  FrameInput _frame;
};

}  // namespace engine
