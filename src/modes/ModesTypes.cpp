/*
 * Hands a fixed list of component types to the one shared type registry and gives GameMode a way
 * to create the BronzeAndCeramic mode. Each type is named as a template argument, so adding one
 * takes its header and an Of call of its own.
 */
#include "modes/ModesTypes.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "modes/BackButton.h"
#include "modes/BronzeAndCeramicGameMode.h"
#include "modes/CulturalRelic.h"
#include "modes/CulturalRelicCenter.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/TapStage.h"
#include "modes/TransitionScene.h"
#include "modes/TransitionSceneCleanRepair.h"
#include "modes/TransitionSceneDigClean.h"
#include "modes/TransitionSceneDiscovery.h"
#include "modes/TransitionSceneDiscoveryDig.h"

void RegisterModesTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<CulturalRelic>();
  registry.Of<CulturalRelicCenter>();
  registry.Of<GameScene>();
  registry.Of<DiscoveryScene>();
  registry.Of<DigScene>();
  registry.Of<CleanScene>();
  registry.Of<RepairScene>();
  registry.Of<BackButton>();
  registry.Of<TransitionScene>();
  registry.Of<TransitionSceneDiscovery>();
  registry.Of<TransitionSceneDiscoveryDig>();
  registry.Of<TransitionSceneDigClean>();
  registry.Of<TransitionSceneCleanRepair>();
  registry.Of<HintAnimation>();
  registry.Of<TapStage>();
  // Hands over a recipe, not a mode: the lambda captures nothing, and each call builds a new
  // object whose ownership passes to the caller through the unique_ptr.
  GameMode::SetFactory(EGameMode::BronzeAndCeramic,
                       [] { return std::make_unique<BronzeAndCeramicGameMode>(); });
}
