/*
 * Enters this folder's barrier, entrance, buried piece and stage classes in the shared type
 * registry.
 */
#include "stages/discovery_dig/DiscoveryDigTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stages/discovery_dig/DestroyableBarrier.h"
#include "stages/discovery_dig/DigGamePlayScene.h"
#include "stages/discovery_dig/DiggableItemPiece.h"
#include "stages/discovery_dig/DiscoveryGamePlayScene.h"
#include "stages/discovery_dig/Entrance.h"

void RegisterDiscoveryDigTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  // Both base scenes come before their BC, CP and WL variants, whose Describe inherits from them.
  // A new class here needs its own line.
  registry.Of<DestroyableBarrier>();
  registry.Of<Entrance>();
  registry.Of<DiscoveryGamePlayScene>();
  registry.Of<BCDiscoveryGamePlayScene>();
  registry.Of<CPDiscoveryGamePlayScene>();
  registry.Of<WLDiscoveryGamePlayScene>();
  registry.Of<DiggableItemPiece>();
  registry.Of<DigGamePlayScene>();
  registry.Of<BCDigGamePlayScene>();
  registry.Of<CPDigGamePlayScene>();
  registry.Of<WLDigGamePlayScene>();
}
