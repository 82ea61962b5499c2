/*
 * Fills the type registry with the components that content files may name, and adds a load check
 * for skeleton files. The check runs later, when the content loader calls it.
 */
#include "engine/platform/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonJson.h"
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
  // Every skeleton loads, used or not; its users' checks name what they need of it.
  ContentLoader::AddFileCheck("skeletons", ".json", [](const std::string& path) {
    SkeletonLoadResult result = SkeletonJson::ReadFile(path);
    // An empty string reports success.
    if (result) return std::string();
    const std::string prefix = path + ": ";
    // Drops a leading path from the reason: for "a.json", "a.json: no bones" becomes "no bones". A
    // reason without that prefix passes unchanged.
    return result.error.rfind(prefix, 0) == 0 ? result.error.substr(prefix.size()) : result.error;
  });
}

}  // namespace engine
