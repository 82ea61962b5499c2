#pragma once

#include "engine/render/Shader.h"

// Draws up to three layers of dirt over a picture, top first as they are cleaned: dust, rock
// crust and dirt. A layer is there while its factor ("_DustFactor", "_RockFactor",
// "_DirtyFactor") is above 0. Each shows its tile ("_DustTex", "_RockTex", "_DirtyTex",
// repeated from the picture's top-left) in the picture's shape, cut away where its erase mask
// ("_DustTexFactor", ...) is clear; without a mask the layer covers the whole picture, and
// without a tile it is a flat wash of the layer's own colour. The picture is tinted by
// "_Color". Only what a brush stroke changed in a mask is composed again, and switching a layer
// off or changing the tint composes nothing.
class DirtShader : public engine::Shader {
 public:
  static constexpr const char* kName = "UI/DirtLayers";
  // Layer indices, bottom first.
  static constexpr size_t kPicture = 0, kDirt = 1, kRock = 2, kDust = 3;

  const std::vector<Layer>& Layers() const override;
  engine::Color Tint(size_t layer, const engine::Material& material) const override;
  void Compute(size_t layer, const engine::Texture& source, const engine::Material& material,
               engine::Texture& output, const engine::PixelRect& rect) const override;

  // Registers it under kName (once at start; again is harmless).
  static void Register();
};
