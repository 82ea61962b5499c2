/*
 * Registers one type after another with the engine's shared type registry through its Of template,
 * then has the dirt shader register itself by a separate call. Adding a type takes two edits, its
 * header among the includes and its own Of line.
 */
#include "pieces/PiecesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "pieces/ClickAnimation.h"
#include "pieces/DirtShader.h"
#include "pieces/Dragable.h"
#include "pieces/DragableScene.h"
#include "pieces/DragableTarget.h"
#include "pieces/Fly.h"
#include "pieces/FlyTarget.h"
#include "pieces/ImageFragment.h"
#include "pieces/IntroduceBoard.h"
#include "pieces/MaskPicture.h"
#include "pieces/Shake.h"

void RegisterPiecesTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  registry.Of<FlyTarget>();
  registry.Of<Dragable>();
  registry.Of<DragableTarget>();
  registry.Of<DragableScene>();
  registry.Of<ImageFragment>();
  registry.Of<ClickAnimation>();
  registry.Of<Fly>();
  registry.Of<Shake>();
  registry.Of<MaskPicture>();
  registry.Of<IntroduceBoard>();
  DirtShader::Register();
}
