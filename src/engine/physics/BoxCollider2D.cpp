#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Boxes thinner than this cannot be built as Box2D polygons (its solver welds closer points);
// they are left without a shape and are never hit.
constexpr float kThinnest = 4.0f * b2_linearSlop;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
  type.Field("size", &BoxCollider2D::_size)
      .Field("offset", &BoxCollider2D::_offset)
      .Field("layer", &BoxCollider2D::_layer);
}

BoxCollider2D::~BoxCollider2D() {
  if (_body) Physics2D::Remove(*this);
}

void BoxCollider2D::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("PHYSICS: layer " + std::to_string(layer) + " is outside 0..31; kept " +
                     std::to_string(_layer),
                 &GetObject());
    return;
  }
  _layer = layer;
}

void BoxCollider2D::OnEnable() { Physics2D::Add(*this); }

void BoxCollider2D::OnDisable() { Physics2D::Remove(*this); }

std::array<glm::vec2, 4> BoxCollider2D::WorldCorners() const {
  const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
  const glm::vec2 half = _size * 0.5f;
  const glm::vec2 local[4] = {_offset + glm::vec2(-half.x, -half.y),
                              _offset + glm::vec2(-half.x, half.y),
                              _offset + glm::vec2(half.x, half.y),
                              _offset + glm::vec2(half.x, -half.y)};
  std::array<glm::vec2, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
  return corners;
}

void BoxCollider2D::SyncBody() {
  if (!_body) return;
  const std::array<glm::vec2, 4> corners = WorldCorners();
  const glm::vec2 center = (corners[0] + corners[2]) * 0.5f;
  std::array<glm::vec2, 4> shape;
  for (int i = 0; i < 4; ++i) shape[i] = corners[i] - center;

  if (_fixture && shape == _shape) {
    if (center != _center) _body->SetTransform(b2Vec2(center.x, center.y), 0.0f);
    _center = center;
    return;
  }
  if (_fixture) _body->DestroyFixture(_fixture);
  _fixture = nullptr;
  _shape = shape;
  _center = center;
  _body->SetTransform(b2Vec2(center.x, center.y), 0.0f);

  // The transform may turn, scale, mirror or skew the box: the shape is the parallelogram of
  // its four corners. A box with no area has no shape.
  const glm::vec2 edgeA = corners[1] - corners[0];
  const glm::vec2 edgeB = corners[3] - corners[0];
  const float area = std::abs(Cross(edgeA, edgeB));
  if (glm::length(edgeA) < kThinnest || glm::length(edgeB) < kThinnest ||
      area < kThinnest * std::max(glm::length(edgeA), glm::length(edgeB))) {
    return;
  }
  b2Vec2 points[4];
  for (int i = 0; i < 4; ++i) points[i] = b2Vec2(shape[i].x, shape[i].y);
  b2PolygonShape polygon;
  polygon.Set(points, 4);
  b2FixtureDef fixture;
  fixture.shape = &polygon;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _fixture = _body->CreateFixture(&fixture);
}

}  // namespace engine
