/*
 * Drives one emitter through a cycle of play, stop and removal kept in two flags. Init must come
 * first, as it finds the emitter the other calls use. OnUpdate turns an emitter's own end into a
 * Stop, whose _needDestroy mark lets the manager drop the copy in the same tick.
 */
#include "services/ParticleController.h"

#include "engine/particles/ParticleSystem.h"
#include "services/ParticleManager.h"

void ParticleController::Init() {
  _isPlaying = false;
  _needDestroy = false;
  _particleSystem = GetComponent<engine::ParticleSystem>();
  _isLoop = _particleSystem ? _particleSystem->Loop() : false;
  _color = _particleSystem ? _particleSystem->StartColor() : engine::Color::White();
}

void ParticleController::Play() {
  engine::ParticleSystem* system = _particleSystem.Get();
  if (!system) return;
  _isPlaying = true;
  system->Play(true);
}

void ParticleController::Stop() {
  engine::ParticleSystem* system = _particleSystem.Get();
  // A copy that is not playing is left alone, so a second Stop changes nothing.
  if (!system || !_isPlaying) return;
  _isPlaying = false;
  _needDestroy = true;
  system->Stop(true);
}

void ParticleController::OnUpdate() {
  engine::ParticleSystem* system = _particleSystem.Get();
  if (_isPlaying && system && system->IsStopped()) Stop();
}

engine::Color ParticleController::Color() const {
  engine::ParticleSystem* system = _particleSystem.Get();
  return system ? system->StartColor() : engine::Color::White();
}

void ParticleController::SetColor(const engine::Color& color) {
  if (engine::ParticleSystem* system = _particleSystem.Get()) system->SetStartColor(color);
}

void ParticleController::OnDestroy() {
  // Asked first so that a controller outliving the manager does not reach for it.
  if (Tessel::MonoSingleton<ParticleManager>::Exist()) {
    Tessel::MonoSingleton<ParticleManager>::Instance()->DestroyImmediately(this);
  }
}
