#include "stages/clean_repair/CleanRepairTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stages/clean_repair/BCRepairGamePlayScene.h"
#include "stages/clean_repair/CPRepairGamePlayScene.h"
#include "stages/clean_repair/CompleteItem.h"
#include "stages/clean_repair/IntroduceBoard.h"
#include "stages/clean_repair/WLRepairGamePlayScene.h"

void RegisterCleanRepairTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<CompleteItem>();
  registry.Of<IntroduceBoard>();
  registry.Of<BCRepairGamePlayScene>();
  registry.Of<CPRepairGamePlayScene>();
  registry.Of<WLRepairGamePlayScene>();
}
