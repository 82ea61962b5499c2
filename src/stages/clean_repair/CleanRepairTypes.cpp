/*
 * Makes the stage scripts and the pieces they use known to the engine's type registry in one call.
 */
#include "stages/clean_repair/CleanRepairTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stages/clean_repair/BCCleanGamePlayScene.h"
#include "stages/clean_repair/BCRepairGamePlayScene.h"
#include "stages/clean_repair/CPCleanGamePlayScene.h"
#include "stages/clean_repair/CPRepairGamePlayScene.h"
#include "stages/clean_repair/CleanGamePlayScene.h"
#include "stages/clean_repair/CleanStageDemo.h"
#include "stages/clean_repair/CompleteItem.h"
#include "stages/clean_repair/DirtyItemPiece.h"
#include "stages/clean_repair/WLCleanGamePlayScene.h"
#include "stages/clean_repair/WLRepairGamePlayScene.h"

// The calls to Of are made for their effect and their results are dropped. A new component type in
// this group needs its own line here to be registered with the rest.
void RegisterCleanRepairTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<DirtyItemPiece>();
  registry.Of<BCCleanGamePlayScene>();
  registry.Of<CPCleanGamePlayScene>();
  registry.Of<WLCleanGamePlayScene>();
  registry.Of<CleanStageDemo>();
  registry.Of<CompleteItem>();
  registry.Of<BCRepairGamePlayScene>();
  registry.Of<CPRepairGamePlayScene>();
  registry.Of<WLRepairGamePlayScene>();
}
