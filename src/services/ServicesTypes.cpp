/*
 * Passes each service component type, managers and controllers alike, to the shared type registry;
 * a new component type needs its own line here to be registered by this call.
 */
#include "services/ServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "services/ParticleController.h"
#include "services/ParticleManager.h"
#include "services/RenderLayerController.h"
#include "services/RenderLayerManager.h"
#include "services/SoundController.h"
#include "services/SoundManager.h"

void RegisterServicesTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<SoundManager>();
  registry.Of<SoundController>();
  registry.Of<ParticleManager>();
  registry.Of<ParticleController>();
  registry.Of<RenderLayerManager>();
  registry.Of<RenderLayerController>();
}
