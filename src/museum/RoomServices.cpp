/*
 * Passes the room's sound and effect requests on to the shared managers. Sound calls go through
 * one lookup that answers null for an unknown type or a missing manager, so callers need no checks
 * of their own; effect calls look up their manager directly.
 */
#include "museum/RoomServices.h"

#include "framework/MonoSingleton.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"

namespace room {
namespace {

// The type is checked first, so an unset sound never reaches the manager.
SoundManager* Sounds(ESoundType type) {
  if (type == ESoundType::Unknown) return nullptr;
  return Tessel::MonoSingleton<SoundManager>::IfExists();
}

}  // namespace

void PlaySound(ESoundType type) {
  if (SoundManager* sounds = Sounds(type)) sounds->Play(type);
}

void StopSound(ESoundType type) {
  if (SoundManager* sounds = Sounds(type)) sounds->Stop(type);
}

bool IsSoundPlaying(ESoundType type) {
  SoundManager* sounds = Sounds(type);
  // With no manager the answer is false, so code must not wait for a sound to be reported as
  // playing.
  return sounds && sounds->IsPlaying(type);
}

void PlaySoundOn(ESoundType type, engine::Object& owner) {
  if (SoundManager* sounds = Sounds(type)) sounds->Play(type, &owner);
}

bool IsSoundPlayingOn(ESoundType type, const engine::Object& owner) {
  SoundManager* sounds = Sounds(type);
  return sounds && sounds->IsPlaying(type, &owner);
}

void PlayEffect(const glm::vec3& worldPosition, EParticleType type, engine::Object& owner) {
  if (auto* particles = Tessel::MonoSingleton<ParticleManager>::IfExists())
    particles->Play(worldPosition, type, &owner);
}

void StopEffect(EParticleType type, const engine::Object& owner) {
  if (auto* particles = Tessel::MonoSingleton<ParticleManager>::IfExists())
    particles->Stop(type, &owner);
}

}  // namespace room
