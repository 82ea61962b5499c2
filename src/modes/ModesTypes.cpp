#include "modes/ModesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "modes/CulturalRelic.h"
#include "modes/CulturalRelicCenter.h"

void RegisterModesTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<CulturalRelic>();
  registry.Of<CulturalRelicCenter>();
}
