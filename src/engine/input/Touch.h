#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame. Positions are screen pixels with the origin at
// the bottom-left corner.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0, 0};
  glm::vec2 deltaPosition{0, 0};  // movement since the previous frame
  float deltaTime = 0;            // seconds since the finger last moved (or went down)
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
