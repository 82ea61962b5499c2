#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace engine {

class BoxCollider2D;

// The Box2D world behind Physics2D and the colliders that have a body in it. Internal to the
// physics folder.
struct PhysicsWorld {
  b2World world{b2Vec2(0.0f, 0.0f)};
  std::vector<BoxCollider2D*> colliders;
  size_t nextOrder = 0;

  ~PhysicsWorld();
  // The world, or null while the program shuts down (colliders that outlive it have nothing
  // left to remove).
  static PhysicsWorld* Get();
};

}  // namespace engine
