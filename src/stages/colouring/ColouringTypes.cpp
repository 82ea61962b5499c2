/*
 * Enters the component types of the colouring stage in the engine's one type registry, so that
 * they are known to it by their own descriptions; a new component needs its line here.
 */
#include "stages/colouring/ColouringTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stages/colouring/Brush.h"
#include "stages/colouring/ColorGamePlayScene.h"
#include "stages/colouring/ColorPicture.h"
#include "stages/colouring/ColouringEasel.h"
#include "stages/colouring/ColouringScreenStarter.h"
#include "stages/colouring/PaintingWall.h"

void RegisterColouringTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<Brush>();
  registry.Of<ColorPicture>();
  registry.Of<ColorGamePlayScene>();
  registry.Of<ColouringEasel>();
  registry.Of<PaintingWall>();
  registry.Of<ColouringScreenStarter>();
}
