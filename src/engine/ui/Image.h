#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture in a rectangle: a sprite (or a solid colour without one), tinted by the colour.
// Filled images show only a share of the picture, cut from one side (a bar's fill).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };
  enum class FillOrigin { Start, End };  // left or bottom; right or top

  static constexpr const char* kTypeName = "Image";
  static void Describe(TypeBuilder<Image>& type) {
    type.Inherit<Graphic>()
        .Field("_sprite", &Image::_sprite)
        .Field("_preserveAspect", &Image::_preserveAspect)
        .Field("_type", &Image::_type)
        .Field("_fillMethod", &Image::_fillMethod)
        .Field("_fillOrigin", &Image::_fillOrigin)
        .Field("_fillAmount", &Image::_fillAmount);
  }

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  // The picture's texture, made this image's own to write (a dirt mask, a colouring page):
  // a read-only texture (a cached picture, shared with the template and every other copy) is
  // replaced by a writable copy under a sprite of its own with the same rectangle and pivot.
  // Null without a picture.
  Texture* OwnTexture();
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool value) { _preserveAspect = value; }
  Type GetType() const { return _type; }
  void SetType(Type type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's pixel size (one canvas unit per pixel).
  void SetNativeSize();

  void BuildQuads(std::vector<UIQuad>& out) override;
  bool CoversScreen(const UICamera& camera, const glm::vec2& screen) override;
  bool WaitsOffScreen(const UICamera& camera, const glm::vec2& screen) override;

 private:
  Rect DrawnRect(const RectTransform& rect) const;
  // The drawn rectangle's corners on the screen (bottom-left, top-left, top-right, bottom-right).
  void ScreenCorners(const RectTransform& rect, const UICamera& camera, glm::vec2 (&corners)[4]);

  SpritePtr _sprite;
  bool _preserveAspect = false;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Start;
  float _fillAmount = 1.0f;
};

}  // namespace engine
