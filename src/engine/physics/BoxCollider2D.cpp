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
      .Field("offset", &BoxCollider2D::_offset);
}

BoxCollider2D::~BoxCollider2D() {
  if (_body) Physics2D::Remove(*this);
}

int BoxCollider2D::Layer() const { return GetObject().Layer(); }

void BoxCollider2D::OnEnable() { Physics2D::Add(*this); }

void BoxCollider2D::OnDisable() { Physics2D::Remove(*this); }

void BoxCollider2D::Placement(glm::vec2& center, std::array<glm::vec2, 4>& shape) const {
  const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
  center = glm::vec2(toWorld * glm::vec4(_offset, 0.0f, 1.0f));
  // The corners about the centre go through the linear part only, so a move leaves them
  // bit for bit the same.
  const glm::vec2 half = _size * 0.5f;
  const glm::vec2 local[4] = {
      {-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  for (int i = 0; i < 4; ++i) shape[i] = glm::vec2(toWorld * glm::vec4(local[i], 0.0f, 0.0f));
}

std::array<glm::vec2, 4> BoxCollider2D::WorldCorners() const {
  glm::vec2 center;
  std::array<glm::vec2, 4> corners;
  Placement(center, corners);
  for (glm::vec2& corner : corners) corner += center;
  return corners;
}

bool BoxCollider2D::SyncBody() {
  if (!_body) return false;
  glm::vec2 center;
  std::array<glm::vec2, 4> shape;
  Placement(center, shape);

  if (_built && shape == _shape) {
    if (center == _center) return false;
    _body->SetTransform(b2Vec2(center.x, center.y), 0.0f);
    _center = center;
    return true;
  }
  if (_fixture) _body->DestroyFixture(_fixture);
  _fixture = nullptr;
  _built = true;
  _shape = shape;
  _center = center;
  _body->SetTransform(b2Vec2(center.x, center.y), 0.0f);

  // The transform may turn, scale, mirror or skew the box: the shape is the parallelogram of
  // its four corners. A box with no area has no shape.
  const glm::vec2 edgeA = shape[1] - shape[0];
  const glm::vec2 edgeB = shape[3] - shape[0];
  const float area = std::abs(Cross(edgeA, edgeB));
  if (glm::length(edgeA) < kThinnest || glm::length(edgeB) < kThinnest ||
      area < kThinnest * std::max(glm::length(edgeA), glm::length(edgeB))) {
    return true;
  }
  b2Vec2 points[4];
  for (int i = 0; i < 4; ++i) points[i] = b2Vec2(shape[i].x, shape[i].y);
  b2PolygonShape polygon;
  polygon.Set(points, 4);
  b2FixtureDef fixture;
  fixture.shape = &polygon;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _fixture = _body->CreateFixture(&fixture);
  return true;
}

}  // namespace engine
