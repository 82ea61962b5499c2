#include "pieces/PiecesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "pieces/Dragable.h"
#include "pieces/FlyTarget.h"
#include "pieces/ImageFragment.h"
#include "pieces/IntroduceBoard.h"

void RegisterPiecesTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<FlyTarget>();
  registry.Of<Dragable>();
  registry.Of<ImageFragment>();
  registry.Of<IntroduceBoard>();
}
