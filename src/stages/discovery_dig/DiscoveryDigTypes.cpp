#include "stages/discovery_dig/DiscoveryDigTypes.h"

#include "engine/core/TypeRegistry.h"

void RegisterDiscoveryDigTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
}
