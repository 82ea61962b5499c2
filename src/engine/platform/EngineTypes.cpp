#include "engine/platform/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UITypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterUITypes();
  TypeRegistry& registry = TypeRegistry::Instance();
  registry.Register<AudioSource>("AudioSource");
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<SkeletonAnimation>("SkeletonAnimation");
  registry.Register<TweenAnimation>("TweenAnimation");
}

}  // namespace engine
