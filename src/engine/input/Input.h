#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// This frame's touches and back-key state, as the game reads them. An input source (SDL events
// in a window, a script in a headless run, or a test) fills it at the start of every frame.
class Input {
 public:
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static const Touch& GetTouch(int index) { return Touches()[index]; }
  // The device back key (Escape on a desktop) was released during this frame.
  static bool BackKeyReleased();

  // For input sources: replace this frame's state.
  static void SetFrame(std::vector<Touch> touches, bool backKeyReleased);
  // The same, exchanging lists: touches gets the previous frame's list back, so a source that
  // refills it every frame allocates nothing.
  static void SwapFrame(std::vector<Touch>& touches, bool backKeyReleased);
  static void Clear();
};

}  // namespace engine
