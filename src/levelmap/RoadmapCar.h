#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"
#include "shell/IRoadmapCar.h"

namespace engine {
class Object;
class TweenAnimation;
}  // namespace engine

// The little car of the road map. It drives along the path authored on its object (a local path
// tween stepped with the fixed physics step) towards the level the child tapped, facing the way
// it drives, and reports its arrival once. Its position is the path's time in seconds.
class RoadmapCar : public engine::Component, public IRoadmapCar {
 public:
  static constexpr const char* kTypeName = "RoadmapCar";
  static void Describe(engine::TypeBuilder<RoadmapCar>& type) {
    type.Field("_particle", &RoadmapCar::_particle).Field("_body", &RoadmapCar::_body);
  }

  // Cars come closer than this (horizontally) to a level when they reach it.
  static constexpr float kArrivalDistance = 10.0f;

  RoadmapCar() : Component(engine::Tick::FixedUpdate) {}

  void Init();
  // The arrival action; ignored when empty or while a drive is under way.
  void SetOnPositionCallback(Tessel::Function<> callback);
  // Drives to a level at a local position of the map; ignored while a drive is under way.
  void MoveTowards(const glm::vec3& target, int culturalRelicID);

  bool IsDriving() const { return _target.has_value(); }
  int TargetCulturalRelicID() const { return _targetCulturalRelicID; }
  // True while the car drives (or last drove) towards the right of the map.
  bool FacesRight() const { return _facesRight; }

  float Position() const override;
  void SetPosition(float position) override;

 protected:
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::TweenAnimation* Path() const;
  engine::Object& Body() const;
  void Face(bool right);
  void Arrive();
  void Stop();
  bool PathAtItsEnd() const;

  engine::Ref<engine::Object> _particle;
  // The picture that turns round when the car drives left; the car's own object when unset.
  engine::Ref<engine::Object> _body;

  glm::quat _quaternion{1.0f, 0.0f, 0.0f, 0.0f};
  // Set while a drive is under way.
  std::optional<glm::vec3> _target;
  // The side of the target the car set out from: a fast car may jump over the arrival window
  // in one step, and then it has crossed the target.
  float _startSide = 0.0f;
  Tessel::Function<> _onPositionCallback;
  engine::Ref<engine::TweenAnimation> _path;
  bool _facesRight = true;
  int _targetCulturalRelicID = -1;
};
