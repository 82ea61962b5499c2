#include "museum/MuseumTypes.h"

#include "engine/core/TypeRegistry.h"

void RegisterMuseumTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
}
