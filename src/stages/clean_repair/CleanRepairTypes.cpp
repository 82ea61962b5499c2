#include "stages/clean_repair/CleanRepairTypes.h"

#include "modes/TransitionScene.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "engine/core/TypeRegistry.h"
#include "stages/clean_repair/BCCleanGamePlayScene.h"
#include "stages/clean_repair/CPCleanGamePlayScene.h"
#include "stages/clean_repair/CleanGamePlayScene.h"
#include "stages/clean_repair/CleanStageDemo.h"
#include "stages/clean_repair/DirtyItemPiece.h"
#include "stages/clean_repair/WLCleanGamePlayScene.h"

void RegisterCleanRepairTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<DirtyItemPiece>();
  registry.Of<BCCleanGamePlayScene>();
  registry.Of<CPCleanGamePlayScene>();
  registry.Of<WLCleanGamePlayScene>();
  registry.Of<CleanStageDemo>();
}
