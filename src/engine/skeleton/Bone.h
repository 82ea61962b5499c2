#pragma once

#include <glm/glm.hpp>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A bone of a posed skeleton: its local pose (which animations write) and its world transform
// (which Skeleton::UpdateWorldTransform derives through the parent chain). The world transform
// is the affine map [a b; c d] plus (worldX, worldY) from bone space to skeleton space.
struct Bone {
  const BoneData* data = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  void SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
  }
  glm::vec2 LocalToWorld(glm::vec2 local) const {
    return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
  }
  glm::vec2 WorldPosition() const { return {worldX, worldY}; }
  // The direction of the bone's x axis in the world, in degrees.
  float WorldRotationX() const;
};

}  // namespace engine
