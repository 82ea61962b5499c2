#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Content files name a picture by its path in the content folder, or give its size too (SVG is
// drawn at that size) and a pivot:  "art/title.svg"  or
//   {"path": "art/title.svg", "width": 800, "height": 300, "pivot": [0.5, 0]}
template <>
struct FieldJson<SpritePtr> {
  static void Read(const nlohmann::json& json, SpritePtr& sprite, FieldReader& reader);
};

// A material is {"shader": "UI/TintOverMask", "floats": {...}, "colors": {...},
// "textures": {"_MaskTex": picture, ...}} with pictures written as for sprites.
template <>
struct FieldJson<MaterialPtr> {
  static void Read(const nlohmann::json& json, MaterialPtr& material, FieldReader& reader);
};

// A copy of a template shares the template's read-only pictures, but gets a copy of a writable
// one (a picture the template's owner writes), so writing to one never shows in the other.
template <>
struct FieldCopy<SpritePtr> {
  static void Copy(const SpritePtr& from, SpritePtr& to, const CloneMap&) {
    bool writable = from && from->texture && !from->texture->ReadOnly();
    to = writable ? from->OverCopyOfTexture() : from;
  }
};

// Every copy of a template gets a material of its own, since the game changes material
// properties on one object at a time (a dirt mask, a colouring page); writable textures in it
// are copied the same way (see Material).
template <>
struct FieldCopy<MaterialPtr> {
  static void Copy(const MaterialPtr& from, MaterialPtr& to, const CloneMap&) {
    to = from ? std::make_shared<Material>(*from) : nullptr;
  }
};

}  // namespace engine
