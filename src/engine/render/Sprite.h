#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// A picture: a rectangle of a texture with a pivot. Its native size in canvas units is the
// rectangle's size in pixels.
struct Sprite {
  TexturePtr texture;
  PixelRect rect;               // within the texture, from its top-left
  glm::vec2 pivot{0.5f, 0.5f};  // 0..1 within the rectangle, from its bottom-left
  std::string name;

  glm::vec2 NativeSize() const {
    return {static_cast<float>(rect.width), static_cast<float>(rect.height)};
  }

  // A sprite like this one over a writable copy of its texture, for a holder that writes.
  std::shared_ptr<Sprite> OverCopyOfTexture() const {
    auto copy = std::make_shared<Sprite>(*this);
    if (texture) copy->texture = std::make_shared<Texture>(*texture);
    return copy;
  }

  static std::shared_ptr<Sprite> WholeTexture(TexturePtr texture, std::string name = "") {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, texture->Width(), texture->Height()};
    sprite->name = name.empty() ? texture->Name() : std::move(name);
    sprite->texture = std::move(texture);
    return sprite;
  }
};

// Sprites are shared (the asset cache hands one to every image of the same file), so holders
// never change one: they make a sprite of their own.
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
