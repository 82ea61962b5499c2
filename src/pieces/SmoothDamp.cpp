#include "pieces/SmoothDamp.h"

#include <algorithm>

#include <glm/geometric.hpp>

glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity,
                     float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A Padé approximation of exp(-x), good for the steps a frame takes.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  glm::vec2 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = glm::length(change);
  if (length > maxChange && length > 0) change *= maxChange / length;
  const glm::vec2 clampedTarget = current - change;

  const glm::vec2 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec2 output = clampedTarget + (change + temp) * decay;

  // Passing the real target means it was reached this frame: stop on it.
  if (glm::dot(target - current, output - target) > 0) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : glm::vec2(0);
  }
  return output;
}
