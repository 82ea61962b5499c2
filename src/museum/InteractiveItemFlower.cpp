/*
 * Tilts a flower with one reusable tween: the first pick-up creates it, a release plays it
 * backwards and a later pick-up plays it forwards again. Init has to run before the first pick-up,
 * because it works out the target angles.
 */
#include "museum/InteractiveItemFlower.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "museum/MuseumItemContainer.h"

namespace {

// The angle in degrees between a vector of Euler angles and the up direction.
float AngleFromUp(const glm::vec3& euler) {
  // The three Euler angles are treated as one vector: (0, 0, 30) gives 90 and (0, 45, 0) gives 0.
  // A zero vector has no direction, so it returns 90 without dividing.
  float length = glm::length(euler);
  if (length <= 0.0f) return 90.0f;
  float cosine = glm::clamp(glm::dot(euler / length, glm::vec3(0, 1, 0)), -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

}  // namespace

void InteractiveItemFlower::Init() {
  InteractiveItem::Init();
  _tweener = {};
  _quaternion = GetTransform().Rotation();
  _vector3 = {0.0f, 0.0f, AngleFromUp(GetTransform().EulerAngles())};
}

void InteractiveItemFlower::OnSelect() {
  InteractiveItem::OnSelect();
  float timeScale = 1.0f / _pickupDuration;
  if (!_tweener.IsActive()) {
    engine::Transform& transform = GetTransform();
    _tweener = engine::Tweens::To([&transform] { return transform.LocalEulerAngles(); },
                                  [&transform](glm::vec3 e) { transform.SetLocalEulerAngles(e); },
                                  _vector3, 1.0f);
    // The tween is one second long, so a pick-up of 0.25 s needs a time scale of 4. Without
    // auto-kill it survives its end and can be reversed.
    _tweener.SetAutoKill(false).SetTimeScale(timeScale).SetTarget(this);
    return;
  }
  if (AngleFromUp(GetTransform().LocalEulerAngles()) >= kReplayAngle) {
    _tweener.SetTimeScale(timeScale);
    _tweener.PlayForward();
  }
}

void InteractiveItemFlower::OnRelease() {
  InteractiveItem::OnRelease();
  engine::Object* parent = GetObject().Parent();
  if (_overlapContainer && parent && parent->GetComponent<MuseumItemContainer>()) return;
  if (!_tweener.IsActive()) return;
  _tweener.SetTimeScale(1.0f / std::max(_jumpDuration, kMinDuration));
  _tweener.PlayBackwards();
}

void InteractiveItemFlower::OnDestroy() {
  if (_tweener.IsActive()) {
    // The setter holds a reference to the transform, so the tween must end before the flower goes.
    _tweener.Complete(false);
    _tweener.Kill();
  }
  _tweener = {};
  InteractiveItem::OnDestroy();
}
