/*
 * Fills the one type registry in two ways: the UI, skeleton and particle modules each register
 * their own types through a function, while the three component types left over are registered
 * here directly.
 */
#include "engine/platform/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UITypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterUITypes();
  RegisterSkeletonTypes();
  RegisterParticleTypes();
  TypeRegistry& registry = TypeRegistry::Instance();
  registry.Register<AudioSource>("AudioSource");
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<TweenAnimation>("TweenAnimation");
}

}  // namespace engine
