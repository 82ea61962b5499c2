#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool g_worldGone = false;  // constant-initialised, so still readable while statics go away

// Gathers the fixtures a Box2D ray crosses, keeping the mask's layers only.
class HitCollector final : public b2RayCastCallback {
 public:
  HitCollector(uint32_t layerMask, float length, bool nearestOnly)
      : _layerMask(layerMask), _length(length), _nearestOnly(nearestOnly) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    auto* collider = reinterpret_cast<BoxCollider2D*>(fixture->GetUserData().pointer);
    if (!InMask(*collider)) return -1.0f;  // as if it were not there
    hits.push_back({collider, {point.x, point.y}, fraction * _length, {normal.x, normal.y}});
    return _nearestOnly ? fraction : 1.0f;
  }

  bool InMask(const BoxCollider2D& collider) const {
    return ((_layerMask >> static_cast<uint32_t>(collider.Layer())) & 1u) != 0;
  }

  std::vector<RaycastHit2D> hits;

 private:
  uint32_t _layerMask;
  float _length;
  bool _nearestOnly;
};

// Box2D does not report a polygon that contains the ray's start: find those separately.
class StartCollector final : public b2QueryCallback {
 public:
  StartCollector(const HitCollector& filter, b2Vec2 origin) : _filter(filter), _origin(origin) {}

  bool ReportFixture(b2Fixture* fixture) override {
    auto* collider = reinterpret_cast<BoxCollider2D*>(fixture->GetUserData().pointer);
    if (_filter.InMask(*collider) && fixture->TestPoint(_origin)) inside.push_back(collider);
    return true;
  }

  std::vector<BoxCollider2D*> inside;

 private:
  const HitCollector& _filter;
  b2Vec2 _origin;
};

// How far a ray must reach to leave every shape behind (an unlimited ray is cut there, as
// Box2D needs an end point). Read off the shapes' bounding boxes, already up to date.
}  // namespace

float Physics2D::Reach(glm::vec2 origin) {
  const PhysicsWorld& physics = *PhysicsWorld::Get();
  float reach = 0.0f;
  for (const BoxCollider2D* collider : physics.colliders) {
    const b2Fixture* fixture = collider->_fixture;
    if (!fixture) continue;
    const b2AABB& box = fixture->GetAABB(0);
    const float dx =
        std::max(std::abs(box.lowerBound.x - origin.x), std::abs(box.upperBound.x - origin.x));
    const float dy =
        std::max(std::abs(box.lowerBound.y - origin.y), std::abs(box.upperBound.y - origin.y));
    reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
  }
  return reach + 1.0f;
}

std::vector<RaycastHit2D> Physics2D::Cast(glm::vec2 origin, glm::vec2 direction, float distance,
                                          uint32_t layerMask, bool nearestOnly) {
  std::vector<RaycastHit2D> hits;
  PhysicsWorld* physics = PhysicsWorld::Get();
  const float directionLength = glm::length(direction);
  if (!physics || physics->colliders.empty() || !(directionLength > 0.0f) || std::isnan(distance)) {
    return hits;
  }
  Physics2D::SyncTransforms();
  direction /= directionLength;
  const float length = std::min(std::max(distance, 0.0f), Reach(origin));

  const b2Vec2 start(origin.x, origin.y);
  HitCollector collector(layerMask, length, nearestOnly);
  StartCollector starts(collector, start);
  b2AABB around;
  around.lowerBound = start - b2Vec2(b2_linearSlop, b2_linearSlop);
  around.upperBound = start + b2Vec2(b2_linearSlop, b2_linearSlop);
  physics->world.QueryAABB(&starts, around);
  for (BoxCollider2D* collider : starts.inside)
    hits.push_back({collider, origin, 0.0f, -direction});

  if (length > 0.0f && (hits.empty() || !nearestOnly)) {
    const glm::vec2 end = origin + direction * length;
    physics->world.RayCast(&collector, start, b2Vec2(end.x, end.y));
    for (const RaycastHit2D& hit : collector.hits) {
      const bool alreadyInside = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& h) {
        return h.collider == hit.collider;
      });
      if (!alreadyInside) hits.push_back(hit);
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->EnableOrder() < b.collider->EnableOrder();
  });
  if (nearestOnly && hits.size() > 1) hits.resize(1);
  return hits;
}

PhysicsWorld::~PhysicsWorld() { g_worldGone = true; }

PhysicsWorld* PhysicsWorld::Get() {
  if (g_worldGone) return nullptr;
  static PhysicsWorld physics;
  return &physics;
}

std::optional<RaycastHit2D> Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction,
                                               float distance, uint32_t layerMask) {
  std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                float distance, uint32_t layerMask) {
  return Cast(origin, direction, distance, layerMask, false);
}

void Physics2D::SyncTransforms() {
  PhysicsWorld* physics = PhysicsWorld::Get();
  if (!physics) return;
  bool touched = false;
  for (BoxCollider2D* collider : physics->colliders) touched |= collider->SyncBody();
  // Box2D lists every moved shape for its next step's contact search. A step of zero seconds
  // moves nothing but empties that list, which would otherwise grow for as long as the game runs.
  if (touched) physics->world.Step(0.0f, 0, 0);
}

int Physics2D::BodyCount() {
  PhysicsWorld* physics = PhysicsWorld::Get();
  return physics ? physics->world.GetBodyCount() : 0;
}

void Physics2D::Add(BoxCollider2D& collider) {
  PhysicsWorld* physics = PhysicsWorld::Get();
  if (!physics || collider._body) return;
  b2BodyDef body;
  body.type = b2_staticBody;
  collider._body = physics->world.CreateBody(&body);
  collider._fixture = nullptr;
  collider._built = false;
  collider._order = physics->nextOrder++;
  physics->colliders.push_back(&collider);  // its shape is built by the next sync
}

void Physics2D::Remove(BoxCollider2D& collider) {
  PhysicsWorld* physics = PhysicsWorld::Get();
  if (physics && collider._body) {
    physics->world.DestroyBody(collider._body);  // its fixture goes with it
    std::erase(physics->colliders, &collider);
  }
  collider._body = nullptr;
  collider._fixture = nullptr;
}

}  // namespace engine
