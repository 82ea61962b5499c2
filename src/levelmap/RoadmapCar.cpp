/*
 * Drives the car along a prepared path tween until it is level with a target in x. MoveTowards
 * stores the target and starts the tween forwards or backwards, and FixedUpdate watches the
 * distance until Arrive stops the drive and runs the callback once. The callback must be set
 * before MoveTowards, since it is refused during a drive. Disabling the car ends a drive without
 * reporting an arrival.
 */
#include "levelmap/RoadmapCar.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/UIManager.h"

namespace {

// The engine sound of a drive plays on the UI manager's object, which outlives the map.
engine::Object* SoundHolder() {
  // Null when there is no UI manager. Starting and fading the sound both ask here, so they name
  // the same holder.
  return Tessel::MonoSingleton<UIManager>::Exist()
             ? &Tessel::MonoSingleton<UIManager>::Instance()->GetObject()
             : nullptr;
}

// Zero counts as the right side, matching the dx >= 0 tests in MoveTowards.
float Side(float dx) { return dx < 0.0f ? -1.0f : 1.0f; }

}  // namespace

void RoadmapCar::Init() {
  _targetCulturalRelicID = -1;
  _target.reset();
  _onPositionCallback = nullptr;
  _path = GetObject().GetComponent<engine::TweenAnimation>();
  if (engine::TweenAnimation* path = _path.Get()) {
    // The car drives on the physics step and stays on its path when it reaches either end.
    path->_updateType = engine::UpdateType::Fixed;
    path->_autoPlay = false;
    path->_autoKill = false;
    if (!path->_waypoints.empty()) GetTransform().SetLocalPosition(path->_waypoints.front());
    path->CreateTween();
    path->Pause();
  }
  // Taken as the rotation that faces right, so the body must not be turned left when Init runs;
  // OnDisable turns it back for that reason too.
  _quaternion = Body().GetTransform().LocalRotation();
  _facesRight = true;
}

void RoadmapCar::SetOnPositionCallback(Tessel::Function<> callback) {
  if (callback && !IsDriving()) _onPositionCallback = std::move(callback);
}

void RoadmapCar::MoveTowards(const glm::vec3& target, int culturalRelicID) {
  if (IsDriving()) return;
  _targetCulturalRelicID = culturalRelicID;
  _target = target;
  const float dx = target.x - GetTransform().LocalPosition().x;
  _startSide = Side(dx);
  // A car already close enough starts no tween, sound or smoke. The target is set all the same, so
  // the next FixedUpdate reports the arrival as usual.
  if (std::fabs(dx) > kArrivalDistance) {
    Face(dx >= 0.0f);
    if (engine::TweenAnimation* path = Path()) {
      if (dx >= 0.0f) {
        path->PlayForward();
      } else {
        path->PlayBackwards();
      }
    }
    if (SoundManager* sound = Tessel::MonoSingleton<SoundManager>::IfExists()) sound->Play(ESoundType::SFX_Map_EnterLevel, SoundHolder());
    if (ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::IfExists(); particles && _particle) {
      particles->Play(_particle->GetTransform().Position(), EParticleType::FX_Smok,
                      _particle.Get());
    }
  }
}

void RoadmapCar::FixedUpdate() {
  if (!_target) return;
  const float dx = _target->x - GetTransform().LocalPosition().x;
  // A fast car can pass the whole arrival zone in one step. If dx was positive at the start and is
  // now negative, the target has been passed and counts as reached.
  const bool crossed = Side(dx) != _startSide;
  if (std::fabs(dx) <= kArrivalDistance || crossed || PathAtItsEnd()) Arrive();
}

bool RoadmapCar::PathAtItsEnd() const {
  engine::TweenAnimation* path = Path();
  if (!path) return true;  // a car without a path cannot get any closer
  engine::Tween tween = path->GetTween();
  // A tween that stopped at either end will not bring the car closer, so it counts as an arrival;
  // otherwise the level would wait forever.
  return !tween || !tween.IsPlaying();
}

void RoadmapCar::Arrive() {
  // Cleared before it runs: the action may start the next drive or hide the map.
  Tessel::Function<> callback = std::move(_onPositionCallback);
  _onPositionCallback = nullptr;
  // Stopping comes before the callback, because it clears the target and would cancel a drive the
  // callback had just begun.
  Stop();
  if (callback) callback();
}

void RoadmapCar::Stop() {
  if (ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::IfExists(); particles && _particle)
    particles->Stop(EParticleType::FX_Smok, _particle.Get());
  if (SoundManager* sound = Tessel::MonoSingleton<SoundManager>::IfExists())
    sound->FadeOut(ESoundType::SFX_Map_EnterLevel, SoundHolder(), 0.5f);
  _targetCulturalRelicID = -1;
  _target.reset();
  if (engine::TweenAnimation* path = Path()) path->Pause();
}

void RoadmapCar::OnDisable() {
  // Uses Stop, not Arrive, so the waiting callback is dropped without being run.
  if (IsDriving()) Stop();
  _onPositionCallback = nullptr;
  Face(true);
}

float RoadmapCar::Position() const {
  engine::TweenAnimation* path = Path();
  engine::Tween tween = path ? path->GetTween() : engine::Tween();
  if (!tween) return -1.0f;
  // The fraction travelled times the path's duration: a quarter of an 8 second path gives 2.
  // Without a tween the result is -1.
  return tween.ElapsedPercentage(true) * tween.Duration(false);
}

void RoadmapCar::SetPosition(float position) {
  engine::TweenAnimation* path = Path();
  engine::Tween tween = path ? path->GetTween() : engine::Tween();
  if (tween) tween.Goto(position, false);
}

engine::TweenAnimation* RoadmapCar::Path() const { return _path.Get(); }

engine::Object& RoadmapCar::Body() const { return _body ? *_body.Get() : GetObject(); }

void RoadmapCar::Face(bool right) {
  _facesRight = right;
  // Facing follows the direction of travel, so any number of drives to the left face left.
  const glm::quat turned = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
  // Always built from the saved rotation, never from the current one, so repeated calls do not add
  // up.
  Body().GetTransform().SetLocalRotation(right ? _quaternion : turned * _quaternion);
}
