#include "stages/colouring/ColouringTypes.h"

#include "engine/core/TypeRegistry.h"

void RegisterColouringTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
}
