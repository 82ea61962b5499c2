#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit2D.h"

namespace engine {

class BoxCollider2D;

// Ray casts against the enabled box colliders of every scene. Coordinates are world units of
// the transforms (for the UI, canvas units: one unit is one pixel of the 1920 x 1080 reference
// canvas, y up); z is ignored. The world is never stepped: the bodies are static and only
// follow their transforms.
class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit along the ray within distance, among colliders whose layer is in the mask.
  static std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction,
                                             float distance = kInfinity,
                                             uint32_t layerMask = kAllLayers);
  // Every hit, nearest first (equal distances in the order the colliders were enabled).
  static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                              float distance = kInfinity,
                                              uint32_t layerMask = kAllLayers);

  // Brings every body in step with its transform. Queries do this themselves first.
  static void SyncTransforms();
  // Bodies in the physics world (one per enabled, active collider).
  static int BodyCount();

 private:
  friend class BoxCollider2D;
  static void Add(BoxCollider2D& collider);
  static void Remove(BoxCollider2D& collider);
  static std::vector<RaycastHit2D> Cast(glm::vec2 origin, glm::vec2 direction, float distance,
                                        uint32_t layerMask, bool nearestOnly);
  static float Reach(glm::vec2 origin);
};

}  // namespace engine
