#pragma once

#include "engine/assets/AssetFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"

// The authored description of one swatch: its picture and the colour it paints.
struct BrushData {
  engine::SpritePtr _sprite;
  engine::Color _color = engine::Color::White();

  static void Describe(engine::TypeBuilder<BrushData>& type) {
    type.Field("_sprite", &BrushData::_sprite).Field("_color", &BrushData::_color);
  }
};
