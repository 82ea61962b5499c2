#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// What one frame of input amounts to.
struct FrameInput {
  std::vector<Touch> touches;
  bool backKeyReleased = false;
};

// Sorts a stream of raw input events into frames of touches, as the game reads them.
//
// Each finger makes at most one transition per frame, so nothing is lost between frames: a
// finger that goes down and lifts before the next frame is Began in one frame and Ended in the
// next, and a finger id that lifts and lands again waits a frame for its second touch. After a
// finger's Began or Ended, its further events of that frame (moves too) wait for the next one,
// in their order. Likewise two back-key releases in one frame are reported in two frames. Touches
// are listed in the order their fingers went down; an Ended touch is listed in its last frame and
// gone the frame after.
class TouchFrameBuilder {
 public:
  void Push(const InputEvent& event) { _pending.push_back(event); }

  // Applies the pending events and returns the frame that begins at time now (seconds).
  FrameInput BuildFrame(double now);
  // The same, written into frame (cleared first), whose storage is reused: once the buffers
  // have grown, building a frame allocates nothing.
  void BuildFrame(double now, FrameInput& frame);

  // True while a finger is down or an event is still waiting for a later frame.
  bool Busy() const { return !_pending.empty() || !_fingers.empty(); }
  // Forgets every finger and pending event.
  void Reset();

 private:
  struct Finger {
    Touch touch;
    glm::vec2 frameStart{0, 0};
    double lastChange = 0;
  };

  Finger* Find(int fingerId);

  std::vector<InputEvent> _pending;
  std::vector<InputEvent> _waiting;  // BuildFrame's scratch list, kept for its storage
  std::vector<int> _settled;         // likewise: fingers that began or ended this frame
  std::vector<Finger> _fingers;
};

}  // namespace engine
