#pragma once

#include <glm/vec2.hpp>

namespace engine {

// One raw change reported by an input device, before it is sorted into frames: a finger going
// down, moving or lifting (screen pixels, origin bottom-left), or a release of the back key.
struct InputEvent {
  enum class Kind { Down, Move, Up, Back };

  Kind kind = Kind::Down;
  int fingerId = 0;  // unused for Back
  glm::vec2 position{0, 0};

  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace engine
