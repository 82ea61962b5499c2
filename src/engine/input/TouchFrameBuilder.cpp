/*
 * Applies the queued raw events to the list of fingers that lasts from frame to frame, then copies
 * that list out as the frame's touches. Each build first retires ended fingers, then applies
 * events, then works out movement and phases. Events that must wait become the next build's queue.
 */
#include "engine/input/TouchFrameBuilder.h"

#include <algorithm>

namespace engine {

// The pointer is good only until _fingers next grows or shrinks.
TouchFrameBuilder::Finger* TouchFrameBuilder::Find(int fingerId) {
  for (Finger& finger : _fingers) {
    if (finger.touch.fingerId == fingerId) return &finger;
  }
  return nullptr;
}

void TouchFrameBuilder::Reset() {
  _pending.clear();
  _fingers.clear();
}

FrameInput TouchFrameBuilder::BuildFrame(double now) {
  FrameInput frame;
  BuildFrame(now, frame);
  return frame;
}

void TouchFrameBuilder::BuildFrame(double now, FrameInput& frame) {
  // Fingers that ended last frame are gone now.
  std::erase_if(_fingers, [](const Finger& finger) {
    // This must come before the phases are reset below, or an ended finger would turn Stationary
    // and stay.
    return finger.touch.phase == TouchPhase::Ended || finger.touch.phase == TouchPhase::Canceled;
  });
  for (Finger& finger : _fingers) {
    finger.frameStart = finger.touch.position;
    finger.touch.phase = TouchPhase::Stationary;
  }

  frame.touches.clear();
  frame.backKeyReleased = false;
  // Fingers that already began or ended this frame: their later events wait for the next one.
  std::vector<int>& settled = _settled;
  settled.clear();
  bool backWaits = false;
  std::vector<InputEvent>& waiting = _waiting;
  waiting.clear();
  for (const InputEvent& event : _pending) {
    if (event.kind == InputEvent::Kind::Back) {
      // Of two queued releases, the first sets the flag and the second is kept for the next build.
      if (frame.backKeyReleased || backWaits) {
        backWaits = true;
        waiting.push_back(event);
      } else {
        frame.backKeyReleased = true;
      }
      continue;
    }
    if (std::find(settled.begin(), settled.end(), event.fingerId) != settled.end()) {
      waiting.push_back(event);
      continue;
    }
    Finger* finger = Find(event.fingerId);
    switch (event.kind) {
      case InputEvent::Kind::Down:
        if (finger) {
          // A second down without an up in between: the device lost the lift; follow the finger.
          finger->touch.position = event.position;
          break;
        }
        _fingers.push_back(
            Finger{Touch{event.fingerId, event.position, {0, 0}, 0, TouchPhase::Began},
                   event.position, now});
        settled.push_back(event.fingerId);
        break;
      case InputEvent::Kind::Move:
        if (finger) finger->touch.position = event.position;  // a move of no known finger is noise
        break;
      case InputEvent::Kind::Up:
        if (!finger) break;
        finger->touch.position = event.position;
        finger->touch.phase = TouchPhase::Ended;
        settled.push_back(event.fingerId);
        break;
      case InputEvent::Kind::Back:
        break;
    }
  }
  // The waiting events become the queue in their old order, and both lists keep their storage.
  _pending.swap(waiting);

  for (Finger& finger : _fingers) {
    Touch& touch = finger.touch;
    if (touch.phase == TouchPhase::Began) {
      touch.deltaPosition = {0, 0};
      touch.deltaTime = 0;
    } else {
      // Measured from the frame's start, so several moves add up: x going 10, 14, 20 gives 10.
      touch.deltaPosition = touch.position - finger.frameStart;
      bool moved = touch.deltaPosition != glm::vec2(0, 0);
      // An Ended touch keeps its phase even if it moved.
      if (touch.phase == TouchPhase::Stationary && moved) touch.phase = TouchPhase::Moved;
      // Taken before lastChange is updated, or a moving finger would report 0. Last moved at 1.0
      // and now 1.5 gives 0.5.
      touch.deltaTime = static_cast<float>(now - finger.lastChange);
      if (moved) finger.lastChange = now;
    }
    frame.touches.push_back(touch);
  }
}

}  // namespace engine
