/*
 * Asks the shared type registry for each of the two skeleton types; the calls are made for their
 * effect, and their results are dropped.
 */
#include "engine/skeleton/SkeletonTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {

void RegisterSkeletonTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  registry.Of<SkeletonAnimation>();
  registry.Of<SkeletonGraphic>();
}

}  // namespace engine
