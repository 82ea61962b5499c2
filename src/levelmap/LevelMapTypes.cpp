/*
 * Calls Of on the shared type registry for the screen, level, car and item classes; another road
 * map class to be registered here needs its own line.
 */
#include "levelmap/LevelMapTypes.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levelmap/Level.h"
#include "levelmap/LevelScreen.h"
#include "levelmap/RoadmapCar.h"
#include "levelmap/RoadmapItem.h"
#include "modes/CulturalRelic.h"
#include "modes/TransitionScene.h"

void RegisterLevelMapTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<LevelScreen>();
  registry.Of<Level>();
  registry.Of<RoadmapCar>();
  registry.Of<RoadmapItem>();
}
