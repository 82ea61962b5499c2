/*
 * Looks up both particle types in the shared registry and drops the results, since the lookup
 * itself registers them.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  registry.Of<ParticleSystem>();
  registry.Of<ParticleGraphic>();
}

}  // namespace engine
