#pragma once

#include <glm/vec3.hpp>

#include "services/EParticleType.h"
#include "services/ESoundType.h"

namespace engine {
class Object;
}

// The room's sounds and effects go through the optional managers: with no sound or particle
// manager in the scene (a test, a tool) they are skipped, and a sound of `Unknown` means none.
namespace room {

void PlaySound(ESoundType type);
void StopSound(ESoundType type);
bool IsSoundPlaying(ESoundType type);
// On an owner object, so one item's sound does not cut another's.
void PlaySoundOn(ESoundType type, engine::Object& owner);
bool IsSoundPlayingOn(ESoundType type, const engine::Object& owner);

void PlayEffect(const glm::vec3& worldPosition, EParticleType type, engine::Object& owner);
void StopEffect(EParticleType type, const engine::Object& owner);

}  // namespace room
