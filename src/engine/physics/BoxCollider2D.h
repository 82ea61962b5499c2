#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class b2Body;
class b2Fixture;

namespace engine {

// A rectangle that 2D ray casts can hit: size and offset in its object's local space, so it
// moves, turns and scales with the object's transform. While enabled and active it is backed by
// a static body of the physics world (Physics2D), brought in step with the transform before
// every query. Ray masks test its object's layer.
class BoxCollider2D : public Component {
 public:
  static constexpr const char* kTypeName = "BoxCollider2D";
  static void Describe(TypeBuilder<BoxCollider2D>& type);

  BoxCollider2D() = default;
  ~BoxCollider2D() override;

  const glm::vec2& Size() const { return _size; }
  void SetSize(const glm::vec2& size) { _size = size; }
  const glm::vec2& Offset() const { return _offset; }
  void SetOffset(const glm::vec2& offset) { _offset = offset; }
  int Layer() const;

  // Bottom-left, top-left, top-right, bottom-right of the box in world space (x, y).
  std::array<glm::vec2, 4> WorldCorners() const;
  // Whether a body stands for this collider in the physics world now.
  bool HasBody() const { return _body != nullptr; }
  // Counts up each time a collider gets its body; orders hits at equal distances.
  size_t EnableOrder() const { return _order; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  // Moves the body to the transform; builds a new shape only when the box's shape changed.
  // True when the broad phase was touched.
  bool SyncBody();
  // The box's centre in world space and its corners about that centre.
  void Placement(glm::vec2& center, std::array<glm::vec2, 4>& shape) const;

  glm::vec2 _size{1.0f};
  glm::vec2 _offset{0.0f};

  b2Body* _body = nullptr;
  b2Fixture* _fixture = nullptr;      // null for a box with no area
  bool _built = false;                // _shape and _center describe the body
  std::array<glm::vec2, 4> _shape{};  // corners relative to the body, as last built
  glm::vec2 _center{0.0f};
  size_t _order = 0;  // registration order, to break ties between equally distant hits
};

}  // namespace engine
