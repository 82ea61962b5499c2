/*
 * Makes the museum room known to the engine in one call. The room's component types go to the type
 * registry one by one, and the game mode table then gets a factory for the museum mode. Nothing of
 * the room itself is built here.
 */
#include "museum/MuseumTypes.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "modes/GameMode.h"
#include "museum/AnchoredInteractiveItem.h"
#include "museum/EnvironmentLight.h"
#include "museum/EnvironmentLightManager.h"
#include "museum/InteractiveDoor.h"
#include "museum/InteractiveItem.h"
#include "museum/InteractiveItemCandle.h"
#include "museum/InteractiveItemContainer.h"
#include "museum/InteractiveItemFlower.h"
#include "museum/InteractiveItemTriggerAnchor.h"
#include "museum/InteractiveItemTriggerTap.h"
#include "museum/InteractiveItemWaterContainer.h"
#include "museum/InteractiveToggle.h"
#include "museum/LightToggle.h"
#include "museum/MuseumGameMode.h"
#include "museum/MuseumGamePlayScene.h"
#include "museum/MuseumItem.h"
#include "museum/MuseumItemContainer.h"
#include "museum/MuseumShowDetailGamePlayScene.h"
#include "museum/WorkRoomItemContainer.h"

void RegisterMuseumTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  // Base types come ahead of the types built on them, as with InteractiveItemContainer,
  // WorkRoomItemContainer and then CabinetContainer; keep to this when adding one.
  registry.Of<InteractiveItem>();
  registry.Of<AnchoredInteractiveItem>();
  registry.Of<InteractiveItemCandle>();
  registry.Of<InteractiveItemFlower>();
  registry.Of<InteractiveItemWaterContainer>();
  registry.Of<InteractiveItemContainer>();
  registry.Of<WorkRoomItemContainer>();
  // This type and DrawerContainer have no header of their own; both come with
  // WorkRoomItemContainer.h.
  registry.Of<CabinetContainer>();
  registry.Of<DrawerContainer>();
  registry.Of<InteractiveItemTriggerAnchor>();
  registry.Of<InteractiveItemTriggerTap>();
  registry.Of<InteractiveToggle>();
  registry.Of<InteractiveDoor>();
  registry.Of<InteractiveAirConditioner>();
  registry.Of<LightToggle>();
  registry.Of<InteractiveLamp>();
  registry.Of<InteractiveCurtain>();
  registry.Of<EnvironmentLight>();
  registry.Of<EnvironmentLightManager>();
  registry.Of<MuseumItem>();
  registry.Of<MuseumItemContainer>();
  registry.Of<MuseumItemWaterContainer>();
  registry.Of<MuseumGamePlayScene>();
  registry.Of<MuseumShowDetailGamePlayScene>();
  // The mode goes through a factory instead of the registry: each call of the lambda makes a fresh
  // MuseumGameMode, owned by whoever receives the pointer. The lambda captures nothing, so it can
  // outlive this function.
  GameMode::SetFactory(EGameMode::Museum, [] { return std::make_unique<MuseumGameMode>(); });
}
