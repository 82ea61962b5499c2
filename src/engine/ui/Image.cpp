#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/ui/UICamera.h"

namespace engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

Texture* Image::OwnTexture() {
  if (!_sprite || !_sprite->texture) return nullptr;
  // The copy takes the place of _sprite, so a sprite or texture pointer fetched before this call
  // still refers to the shared picture.
  if (_sprite->texture->ReadOnly()) _sprite = _sprite->OverCopyOfTexture();
  return _sprite->texture.get();
}

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!rect || !_sprite) return;
  _sprite->EnsureTexture();  // a picture drawn when shown knows its exact size only then
  glm::vec2 size = _sprite->NativeSize();
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

Rect Image::DrawnRect(const RectTransform& rect) const {
  Rect drawn = rect.GetRect();
  // These tests also keep the two divisions below away from a zero height.
  if (!_preserveAspect || !_sprite || _sprite->rect.Empty() || drawn.width <= 0 ||
      drawn.height <= 0) {
    return drawn;
  }
  // The largest rectangle of the sprite's shape inside, slid along the spare side by the pivot.
  float spriteRatio = static_cast<float>(_sprite->rect.width) / _sprite->rect.height;
  float rectRatio = drawn.width / drawn.height;
  // A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 against 1, so its height becomes 50
  // and a pivot of 0.5 raises it by 25.
  if (spriteRatio > rectRatio) {
    float height = drawn.width / spriteRatio;
    drawn.y += (drawn.height - height) * rect.Pivot().y;
    drawn.height = height;
  } else {
    float width = drawn.height * spriteRatio;
    drawn.x += (drawn.width - width) * rect.Pivot().x;
    drawn.width = width;
  }
  return drawn;
}

void Image::ScreenCorners(const RectTransform& rect, const UICamera& camera,
                          glm::vec2 (&corners)[4]) {
  const UIQuad quad = UIQuad::Of(DrawnRect(rect));
  const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i)
    corners[i] = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(quad.corners[i], 0.0f, 1.0f)));
}

bool Image::WaitsOffScreen(const UICamera& camera, const glm::vec2& screen) {
  // A picture already made is built as ever; only the making is worth putting off.
  if (!_sprite || _sprite->texture || !_sprite->makeTexture) return false;
  RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  glm::vec2 corners[4];
  ScreenCorners(*rect, camera, corners);
  glm::vec2 low = corners[0], high = corners[0];
  for (const glm::vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return high.x <= 0 || high.y <= 0 || low.x >= screen.x || low.y >= screen.y;
}

bool Image::CoversScreen(const UICamera& camera, const glm::vec2& screen) {
  if (_type != Type::Simple || GetMaterial() || DrawColor().a < 1.0f || !_sprite) return false;
  RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  glm::vec2 corners[4];
  ScreenCorners(*rect, camera, corners);
  // Upright (bottom-left, top-left, top-right, bottom-right) and over the whole screen.
  constexpr float kSlack = 0.01f;
  bool upright = std::abs(corners[0].x - corners[1].x) < kSlack &&
                 std::abs(corners[2].x - corners[3].x) < kSlack &&
                 std::abs(corners[0].y - corners[3].y) < kSlack &&
                 std::abs(corners[1].y - corners[2].y) < kSlack;
  glm::vec2 low = glm::min(corners[0], corners[2]), high = glm::max(corners[0], corners[2]);
  if (!upright || low.x > 0 || low.y > 0 || high.x < screen.x || high.y < screen.y) return false;
  // Only now is the picture made: it is drawn in any case.
  const Texture* texture = _sprite->EnsureTexture().get();
  return texture && texture->IsOpaque();
}

void Image::BuildQuads(std::vector<UIQuad>& out) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  // Made first: a picture drawn when first shown has its exact rectangle from then on.
  const Texture* texture = _sprite ? _sprite->EnsureTexture().get() : nullptr;
  Rect drawn = DrawnRect(*rect);
  // The sprite's corners on its texture: u left to right, v top to bottom.
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
  if (texture) {
    float width = static_cast<float>(texture->Width());
    float height = static_cast<float>(texture->Height());
    // A sprite at x 64 and 32 wide on a texture of 256 gets u from 0.25 to 0.375.
    u0 = _sprite->rect.x / width;
    u1 = (_sprite->rect.x + _sprite->rect.width) / width;
    vTop = _sprite->rect.y / height;
    vBottom = (_sprite->rect.y + _sprite->rect.height) / height;
  }
  if (_type == Type::Filled) {
    if (_fillAmount <= 0) return;
    bool fromStart = _fillOrigin == FillOrigin::Start;
    if (_fillMethod == FillMethod::Horizontal) {
      // Rectangle and uv shrink by the same share, so the picture is cut and not squeezed: 0.25 of
      // a 200 wide bar is 50 units showing a quarter of the u span.
      float width = drawn.width * _fillAmount;
      float uSpan = (u1 - u0) * _fillAmount;
      if (fromStart) {
        u1 = u0 + uSpan;
      } else {
        drawn.x += drawn.width - width;
        u0 = u1 - uSpan;
      }
      drawn.width = width;
    } else {
      float height = drawn.height * _fillAmount;
      float vSpan = (vBottom - vTop) * _fillAmount;
      if (fromStart) {
        // v runs downwards, so a fill from the bottom keeps vBottom and moves vTop: 0 to 1 at 0.25
        // becomes 0.75 to 1.
        vTop = vBottom - vSpan;
      } else {
        drawn.y += drawn.height - height;
        vBottom = vTop + vSpan;
      }
      drawn.height = height;
    }
  }
  UIQuad quad = UIQuad::Of(drawn);
  quad.uv = {glm::vec2(u0, vBottom), glm::vec2(u0, vTop), glm::vec2(u1, vTop),
             glm::vec2(u1, vBottom)};
  quad.texture = texture;
  out.push_back(quad);
}

}  // namespace engine
