/*
 * Adds Tibo and TiboScene to the type registry that the whole program shares.
 */
#include "mascot/MascotTypes.h"

#include "engine/core/TypeRegistry.h"
#include "mascot/Tibo.h"
#include "mascot/TiboScene.h"

void RegisterMascotTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<Tibo>();
  registry.Of<TiboScene>();
}
