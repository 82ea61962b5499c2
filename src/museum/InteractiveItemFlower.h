#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"
#include "museum/InteractiveItem.h"

// A flower: it turns upright while held and tilts back while it lands (not when it is put
// into a relic vase, where it stays upright).
class InteractiveItemFlower : public InteractiveItem {
 public:
  static constexpr const char* kTypeName = "InteractiveItemFlower";
  static void Describe(engine::TypeBuilder<InteractiveItemFlower>& type) {
    type.Inherit<InteractiveItem>();
  }

  // Turns of this many degrees or more from upright are turned back on a later pick-up.
  static constexpr float kReplayAngle = 10.0f;

  void Init() override;
  void OnSelect() override;
  void OnRelease() override;

  const glm::vec3& HeldAngles() const { return _vector3; }

 protected:
  void OnDestroy() override;

 private:
  glm::quat _quaternion{1, 0, 0, 0};
  glm::vec3 _vector3{0.0f};
  engine::Tween _tweener;
};
