#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws the particles of the ParticleSystem on its object inside the canvas, at the object's
// place in the canvas's drawing order: one quad per particle, oldest first, in the particle's
// colour times the graphic's. Each particle shows the sprite, or a soft round dot without one.
// Particles never stop a touch unless raycast target is turned on.
class ParticleGraphic : public Graphic {
 public:
  static constexpr const char* kTypeName = "ParticleGraphic";
  static void Describe(TypeBuilder<ParticleGraphic>& type) {
    type.Inherit<Graphic>().Field("_sprite", &ParticleGraphic::_sprite);
  }

  ParticleGraphic() { SetRaycastTarget(false); }

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

  // The picture particles show without a sprite: a white dot fading to clear at its rim, made
  // once and shared.
  static const TexturePtr& DefaultDot();

  void BuildQuads(std::vector<UIQuad>& out) override;

 private:
  SpritePtr _sprite;
  std::vector<ParticleSprite> _sprites;  // reused from frame to frame
};

}  // namespace engine
