#pragma once

#include <glm/vec2.hpp>

// Moves current toward target like a critically damped spring that arrives in about smoothTime
// seconds, never faster than maxSpeed; velocity carries the motion from one frame to the next.
// It never overshoots the target.
glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity,
                     float smoothTime, float maxSpeed, float deltaTime);
