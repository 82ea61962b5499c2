/*
 * Walks a tree of objects and has the sprites in registered component fields, and the skeletons,
 * prepare their pictures before they are drawn; PicturesPrepared tells whether that work is
 * through.
 */
#include "engine/platform/PreparePictures.h"

#include <typeindex>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace engine {
namespace {

void PrepareFields(Component& component) {
  // Looked up by the component's dynamic type, so a derived class is found under its own entry; a
  // type without one is passed over.
  const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(component)));
  if (!info || !info->self) return;
  // Field addresses are worked out from the pointer self returns, not from the Component
  // reference.
  void* self = info->self(&component);
  for (const FieldInfo& field : info->fields) {
    if (field.type == typeid(SpritePtr)) {
      if (const SpritePtr& sprite = *static_cast<const SpritePtr*>(field.address(self)))
        sprite->PrepareTexture();
    } else if (field.type == typeid(std::vector<SpritePtr>)) {
      for (const SpritePtr& sprite : *static_cast<const std::vector<SpritePtr>*>(field.address(self)))
        if (sprite) sprite->PrepareTexture();
    }
  }
}

void PrepareObject(const Object& object) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    PrepareFields(component);
    if (auto* skeleton = dynamic_cast<SkeletonGraphic*>(&component)) skeleton->PreparePictures();
  }
  // The test is on the child, so one that is switched off takes its whole subtree out of the walk.
  for (const auto& child : object.Children()) {
    if (child->ActiveSelf()) PrepareObject(*child);
  }
}

}  // namespace

void PreparePicturesUnder(const Object& root) {
  if (AssetCache::Shared().GetPreparation() == AssetCache::Preparation::kWhenDrawn) return;
  PrepareObject(root);
}

void PreparePicturesIn(const Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (root->ActiveSelf()) PreparePicturesUnder(*root);
  }
}

bool PicturesPrepared() {
  AssetCache& cache = AssetCache::Shared();
  if (!cache.ScreensWait()) return true;
  // No pending work is not enough: finished pictures may still be queued for the GPU, and the
  // frame loop uploads those a slice per frame.
  return cache.PreparationsPending() == 0 && cache.TexturesToUpload().empty();
}

}  // namespace engine
