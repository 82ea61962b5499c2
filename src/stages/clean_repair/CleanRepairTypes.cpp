#include "stages/clean_repair/CleanRepairTypes.h"

#include "engine/core/TypeRegistry.h"

void RegisterCleanRepairTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
}
