#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"
#include "framework/Timer.h"

// Rocks its object briefly: one swing per frame between +_range/2 and -_range/2 degrees about
// its rest angle for _time seconds, then puts it back exactly where it was.
class Shake : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Shake";
  static void Describe(engine::TypeBuilder<Shake>& type) {
    type.Field("_time", &Shake::_time).Field("_range", &Shake::_range);
  }

  enum class EState : int {
    Normal = 0,
    BeforeShake = 1,
    Shake = 2,
    AfterShake = 3,
    Unknown = 268435455,
  };

  Shake() : Component(engine::Tick::Update) {}

  // Starts a shake from where the object rests now; ignored while one runs.
  void Play();
  bool IsFinish() const { return _finish; }
  // Called at the end of every shake; an empty one is ignored.
  void SetFinishCallback(Tessel::Function<> callback);

  EState State() const { return _state; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Turn(float degrees);
  void RestorePlacement();

  float _time = 0.1f;
  float _range = 30.0f;
  bool _finish = false;
  bool _forward = false;
  Tessel::Timer _timer;
  glm::vec3 _vector{0.0f};
  Tessel::Function<> _onFinishCallback;
  glm::quat _quaternion{1.0f, 0.0f, 0.0f, 0.0f};
  EState _state = EState::Unknown;
  bool _hasRest = false;  // _vector and _quaternion hold a rest placement
};
