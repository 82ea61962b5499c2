#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// A picture: a rectangle of a texture with a pivot. Its native size in canvas units is the
// rectangle's size in pixels over its pixels per canvas unit: a picture rasterised for a small
// window has fewer pixels but covers the same part of the canvas. A picture that is drawn when
// first shown has no texture until EnsureTexture makes it; till then its rectangle is the size
// asked for (in pixels), and then the size drawn, which the rasteriser may round up by a pixel
// or fit to the picture's own shape. Whoever reads or writes its pixels (a dirt mask's brush, a
// colouring page's) turns canvas units into pixels with ToPixels.
struct Sprite {
  // A picture drawn when first shown fills these in once, on first use; that is not a change
  // of the picture, so they may be filled in through a shared, read-only sprite.
  mutable TexturePtr texture;
  // Makes the texture of a picture drawn when first shown; empty for the others.
  mutable std::function<TexturePtr()> makeTexture;
  mutable PixelRect rect;         // within the texture, from its top-left
  glm::vec2 pivot{0.5f, 0.5f};    // 0..1 within the rectangle, from its bottom-left
  float pixelsPerUnit = 1.0f;     // texture pixels per canvas unit, above 0
  std::string name;

  // The texture, made now if the picture is drawn when first shown. Whoever draws the sprite
  // or reads its pixels asks through here.
  const TexturePtr& EnsureTexture() const {
    if (!texture && makeTexture) {
      texture = makeTexture();
      if (texture) rect = {0, 0, texture->Width(), texture->Height()};
    }
    return texture;
  }

  glm::vec2 NativeSize() const {
    return glm::vec2(static_cast<float>(rect.width), static_cast<float>(rect.height)) /
           pixelsPerUnit;
  }
  // A length in canvas units as this picture's pixels.
  float ToPixels(float units) const { return units * pixelsPerUnit; }

  // A sprite like this one over a writable copy of its texture, for a holder that writes.
  std::shared_ptr<Sprite> OverCopyOfTexture() const {
    EnsureTexture();
    auto copy = std::make_shared<Sprite>(*this);
    copy->makeTexture = nullptr;
    if (texture) copy->texture = std::make_shared<Texture>(*texture);
    return copy;
  }

  static std::shared_ptr<Sprite> WholeTexture(TexturePtr texture, std::string name = "",
                                              float pixelsPerUnit = 1.0f) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, texture->Width(), texture->Height()};
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->name = name.empty() ? texture->Name() : std::move(name);
    sprite->texture = std::move(texture);
    return sprite;
  }
};

// Sprites are shared (the asset cache hands one to every image of the same file), so holders
// never change one: they make a sprite of their own.
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
