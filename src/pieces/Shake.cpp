/*
 * Runs a shake as a small state machine that Update advances by one step a frame. Play records the
 * placement and arms the timer, the first update turns half the range, later ones swing the full
 * range back and forth, and the last restores the placement before calling the finish callback.
 */
#include "pieces/Shake.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Shake::Play() {
  if (_state != EState::Unknown) return;
  // The rest placement is taken when the shake starts, so an object that has moved since it
  // was created is put back where it stood, not where it began.
  _vector = GetTransform().Position();
  _quaternion = GetTransform().Rotation();
  _hasRest = true;
  _forward = false;
  _timer.Reset();
  _timer.SetTime(_time);
  _finish = false;
  _state = EState::BeforeShake;
}

void Shake::SetFinishCallback(Tessel::Function<> callback) {
  if (callback) _onFinishCallback = std::move(callback);
}

void Shake::Turn(float degrees) {
  engine::Transform& transform = GetTransform();
  transform.SetLocalRotation(transform.LocalRotation() *
                             glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void Shake::RestorePlacement() {
  if (!_hasRest) return;
  GetTransform().SetPosition(_vector);
  GetTransform().SetRotation(_quaternion);
}

void Shake::Update() {
  switch (_state) {
    case EState::BeforeShake:
      // Half a swing first keeps the full swings centred on the rest angle: with a range of 30 the
      // object goes to +15, then -15, then +15.
      Turn(_range * 0.5f);
      _forward = true;
      _state = EState::Shake;
      break;
    case EState::Shake:
      _timer.Update(engine::Time::DeltaTime());
      Turn(_forward ? -_range : _range);
      _forward = !_forward;
      if (_timer.OutOfTime()) _state = EState::AfterShake;
      break;
    case EState::AfterShake: {
      _timer.Reset();
      _finish = true;
      RestorePlacement();
      _state = EState::Unknown;
      if (_onFinishCallback) {
        // A copy is called, so the callback may replace _onFinishCallback while it runs; the state
        // is already Unknown, so it may also call Play.
        Tessel::Function<> callback = _onFinishCallback;
        callback();
      }
      break;
    }
    default:
      break;
  }
}

void Shake::OnDestroy() {
  if (_state != EState::Unknown) RestorePlacement();
  _onFinishCallback = nullptr;
  _timer.Reset();
  _state = EState::Unknown;
}
