#include "stages/colouring/ColorPicture.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ColorLayerShader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/TouchController.h"
#include "stages/colouring/BrushStroke.h"

void ColorPicture::Init(CulturalRelic*) {
  if (auto* image = GetComponent<engine::Image>()) {
    image->SetNativeSize();
    // One copy of the authored material for the whole life of the picture: a new Init draws
    // with the same copy instead of piling up new ones.
    if (_material) {
      if (!_ownMaterial) _ownMaterial = std::make_shared<engine::Material>(*_material);
      image->SetMaterial(_ownMaterial);
    }
    const engine::SpritePtr& sprite = image->GetSprite();
    engine::TexturePtr page = sprite ? sprite->EnsureTexture() : nullptr;
    if (page) {
      _pixelsPerUnit = sprite->pixelsPerUnit;
      _textureOld = page;
      _textureNew = std::make_shared<engine::Texture>(*page);  // writable, ours alone
      if (_ownMaterial) _ownMaterial->SetTexture(engine::ColorLayerShader::kColorTex, _textureNew);
      RefreshSize();
      _history.Reset(*_textureNew);
    }
  }
  _currentColor = engine::Color::Clear();
  _isPointerEnter = false;
  _lifted = false;
  BrushStyle(EBrushStyle::SmallCircle);
  _hasLast = false;
  _stroking = false;
  _strokeCount = 0;
}

void ColorPicture::ReInit() {
  if (!GetComponent<engine::Image>() || !_textureOld || !_textureNew) return;
  _history.Wipe(*_textureNew, *_textureOld);
  _hasLast = false;
  RefreshSize();
}

void ColorPicture::RefreshSize() {
  _textureWidth = static_cast<float>(_textureNew->Width());
  _textureHeight = static_cast<float>(_textureNew->Height());
}

bool ColorPicture::Undo() {
  if (!_textureNew) return false;
  _hasLast = false;
  _stroking = false;
  return _history.Undo(*_textureNew);
}

void ColorPicture::BrushStyle(EBrushStyle style) {
  _brushStyle = style;
  if (BrushRadius(style) > 0) _brushSize = BrushRadius(style);
}

EBrushStyle ColorPicture::ChangeBrushStyle() {
  BrushStyle(_brushStyle == EBrushStyle::SmallCircle ? EBrushStyle::Circle : EBrushStyle::SmallCircle);
  return _brushStyle;
}

void ColorPicture::EndStroke() {
  _hasLast = false;
  if (!_stroking) return;
  _stroking = false;
  if (_textureNew) _history.EndStroke(*_textureNew);
}

bool ColorPicture::ScreenToPainting(glm::vec2 screenPoint, glm::vec2& pixel) const {
  auto* rect = engine::RectTransform::Of(GetTransform());
  if (!rect || !_textureNew) return false;
  glm::vec2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, &local))
    return false;
  const engine::Rect& area = rect->GetRect();
  if (area.width <= 0 || area.height <= 0) return false;
  // The image shows the painting over its whole rectangle; the painting's rows run downwards.
  pixel.x = (local.x - area.x) * _textureWidth / area.width;
  pixel.y = _textureHeight - (local.y - area.y) * _textureHeight / area.height;
  return true;
}

glm::vec2 ColorPicture::PaintingToScreen(glm::vec2 pixel) const {
  auto* rect = engine::RectTransform::Of(GetTransform());
  if (!rect || _textureWidth <= 0 || _textureHeight <= 0) return {0, 0};
  const engine::Rect& area = rect->GetRect();
  glm::vec2 local{area.x + pixel.x * area.width / _textureWidth,
                  area.y + (_textureHeight - pixel.y) * area.height / _textureHeight};
  glm::vec3 world = rect->TransformPoint(glm::vec3(local, 0.0f));
  return engine::RectTransformUtility::WorldToScreenPoint(*rect, world);
}

void ColorPicture::OnUpdate() {
  // Nothing exists to paint before Init has made the painting.
  if (!_textureNew) return;
  TouchController::Instance().UpdateTouchControl(_touches);
  const bool fingerDown = !_touches.empty() && _touches.front()->_status != TouchStatus::Up;
  if (!fingerDown) {
    EndStroke();
    return;
  }
  // A finger lifted from the picture after a quick flick: the line reaches where it lifted.
  glm::vec2 lifted;
  if (std::exchange(_lifted, false) && _hasLast &&
      ScreenToPainting(glm::vec2(_touches.front()->_position), lifted) && lifted != _last) {
    _history.Stroke(
        PaintBrushStroke(*_textureNew, _last, lifted, _lastSize * _pixelsPerUnit, _lastColor));
    _last = lifted;
  }
  // A finger that left the picture starts a new line when it comes back, so no line is drawn
  // across where it never went. A fully transparent colour paints nothing.
  glm::vec2 at;
  if (!_isPointerEnter || _currentColor.a <= 0.0f ||
      !ScreenToPainting(glm::vec2(_touches.front()->_position), at)) {
    _hasLast = false;
    return;
  }
  const engine::Color32 color = engine::Color32::From(_currentColor);
  if (_hasLast && at == _last && color == _lastColor && _brushSize == _lastSize) return;
  if (!_stroking) ++_strokeCount;
  _stroking = true;
  engine::PixelRect written =
      PaintBrushStroke(*_textureNew, _hasLast ? _last : at, at, _brushSize * _pixelsPerUnit, color);
  _history.Stroke(written);
  _hasLast = true;
  _last = at;
  _lastColor = color;
  _lastSize = _brushSize;
}

std::unique_ptr<engine::Texture> ColorPicture::Composed() const {
  if (!_textureNew || !_textureOld) return nullptr;
  auto composed = std::make_unique<engine::Texture>(_textureNew->Width(), _textureNew->Height(),
                                                    "painting");
  auto page = _textureOld->Pixels();
  auto paint = _textureNew->Pixels();
  auto out = composed->MutablePixels();
  for (size_t i = 0; i < out.size(); ++i) out[i] = engine::ColorLayerShader::Composite(page[i], paint[i]);
  composed->MarkAllChanged();
  return composed;
}
