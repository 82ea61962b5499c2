#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "shell/TouchStatus.h"

// One tracked finger as a screen sees it in one frame. Positions are screen pixels with the
// origin at the bottom-left corner, z = 0.
struct TouchControlData {
  int _id = -1;
  TouchStatus _status = TouchStatus::Start;
  float _startTime = 0;
  // At Start: the engine's time since the touch last changed; at Down: the time held.
  float _deltaTime = 0;
  // At Start: the movement during the last frame; at Down: the movement since touch-down.
  glm::vec3 _deltaPosition{0.0f};
  glm::vec3 _position{0.0f};
  glm::vec3 _startPosition{0.0f};
};

// The records are the tracker's; a list shares them so a lifted finger's last record stays
// readable for as long as the list that reported it.
using TouchList = std::vector<std::shared_ptr<TouchControlData>>;
