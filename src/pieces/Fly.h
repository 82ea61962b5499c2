#pragma once

#include <glm/vec2.hpp>

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"
#include "pieces/FlyTarget.h"

// Flies its object to a FlyTarget, easing in like a spring that settles in about _flyDuration
// seconds, and reports the arrival once. Without an authored target it makes one of its own (and
// removes it again with itself).
class Fly : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Fly";
  static void Describe(engine::TypeBuilder<Fly>& type) {
    type.Field("_flyDuration", &Fly::_flyDuration)
        .Field("_maxSpeed", &Fly::_maxSpeed)
        .Field("_target", &Fly::_target);
  }

  enum class EState : int {
    Normal = 0,
    BeforeFly = 1,
    Fly = 2,
    AfterFly = 3,
    Unknown = 268435455,
  };

  Fly() : Component(engine::Tick::Update) {}

  // Starts a flight, to point (world) when given, else to where the target is. Ignored while a
  // flight is under way.
  void MoveTo(std::optional<glm::vec2> point = std::nullopt);
  // Called at every arrival; an empty one is ignored.
  void SetArriveCallback(Tessel::Function<> callback);

  EState State() const { return _state; }
  FlyTarget* Target() const { return _target.Get(); }

 protected:
  void Start() override { EnsureTarget(); }
  void Update() override;
  void OnDestroy() override;

 private:
  void EnsureTarget();

  float _flyDuration = 1.0f;
  float _maxSpeed = 5000.0f;
  engine::Ref<FlyTarget> _target;
  glm::vec2 _currentSpeed{0.0f};
  Tessel::Function<> _onArriveCallback;
  EState _state = EState::Unknown;
  bool _targetAlreadyHave = true;
};
