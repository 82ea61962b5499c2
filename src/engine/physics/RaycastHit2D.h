#pragma once

#include <glm/glm.hpp>

namespace engine {

class BoxCollider2D;

// Where a 2D ray met a collider. A ray that starts inside a collider hits it at its origin, at
// distance 0, with the normal facing back along the ray.
struct RaycastHit2D {
  BoxCollider2D* collider = nullptr;
  glm::vec2 point{0.0f};
  float distance = 0.0f;
  glm::vec2 normal{0.0f};
};

}  // namespace engine
