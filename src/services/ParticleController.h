#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "services/EParticleType.h"

// One particle effect on an object that carries its emitter: the particle manager's template
// for a type, or a running copy of it.
class ParticleController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ParticleController";
  static void Describe(engine::TypeBuilder<ParticleController>& type) {
    type.Field("_particleType", &ParticleController::_particleType)
        .Field("_isDragable", &ParticleController::_isDragable);
  }

  // Takes the emitter of the object, its loop setting and start colour.
  void Init();
  // Plays the emitter with its child emitters.
  void Play();
  // Stops the emitter with its children and marks the copy for removal.
  void Stop();
  // Notices an emitter that has stopped by itself.
  void OnUpdate();

  EParticleType GetParticleType() const { return _particleType; }
  // The effect follows the finger: a touch that is already held may start or move it.
  bool IsDragable() const { return _isDragable; }
  bool Loop() const { return _isLoop; }
  bool IsPlaying() const { return _isPlaying; }
  bool NeedDestroy() const { return _needDestroy; }
  const engine::Color& DefaultColor() const { return _color; }
  // The emitter's start colour (white without an emitter).
  engine::Color Color() const;
  void SetColor(const engine::Color& color);

  engine::ParticleSystem* System() const { return _particleSystem.Get(); }

 protected:
  // A copy whose object goes away leaves the manager's list with it.
  void OnDestroy() override;

 private:
  EParticleType _particleType = EParticleType::Unknown;
  bool _isDragable = false;
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Color _color = engine::Color::White();
  bool _isPlaying = false;
  bool _needDestroy = false;
  bool _isLoop = false;
};
