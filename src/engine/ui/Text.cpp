#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Text::Rasterizer& CurrentRasterizer() {
  static Text::Rasterizer rasterizer = &TextRasterizer::Render;
  return rasterizer;
}
// Changes with every SetRasterizer, so labels rasterized by an earlier one render again.
unsigned g_rasterizerGeneration = 1;

HorizontalAlignment HorizontalOf(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0:
      return HorizontalAlignment::Left;
    case 1:
      return HorizontalAlignment::Center;
    default:
      return HorizontalAlignment::Right;
  }
}

bool SameLayout(const TextLayout& a, const TextLayout& b) {
  return a.pixelSize == b.pixelSize && a.maxWidth == b.maxWidth && a.alignment == b.alignment &&
         a.lineSpacing == b.lineSpacing;
}

}  // namespace

void Text::SetRasterizer(Rasterizer rasterizer) {
  // Without one given, the fonts of the system draw the glyphs.
  CurrentRasterizer() = rasterizer ? std::move(rasterizer) : Rasterizer(&TextRasterizer::Render);
  ++g_rasterizerGeneration;
}

float Text::PixelsPerUnit() const {
  // Glyphs are drawn at the screen's resolution, so text stays sharp on large screens.
  Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
  float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  return scale > 0.05f ? scale : 1.0f;
}

TextLayout Text::CurrentLayout() const {
  const float scale = PixelsPerUnit();
  TextLayout layout;
  layout.pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * scale)));
  layout.alignment = HorizontalOf(_alignment);
  layout.lineSpacing = _lineSpacing;
  if (_wrap) {
    if (RectTransform* rect = GetRectTransform()) {
      layout.maxWidth = std::max(1, static_cast<int>(std::floor(rect->GetRect().width * scale)));
    }
  }
  return layout;
}

const Texture* Text::UpToDateTexture() {
  if (_text.empty() || _fontSize <= 0) {
    _texture.reset();
    _rendered = false;
    return nullptr;
  }
  TextLayout layout = CurrentLayout();
  if (_rendered && _renderedWith == g_rasterizerGeneration && _renderedText == _text &&
      SameLayout(_renderedLayout, layout)) {
    return _texture.get();
  }
  _texture = CurrentRasterizer()(_text, layout);
  _rendered = true;
  _renderedText = _text;
  _renderedLayout = layout;
  _renderedScale = static_cast<float>(layout.pixelSize) / static_cast<float>(_fontSize);
  _renderedWith = g_rasterizerGeneration;
  return _texture.get();
}

glm::vec2 Text::PreferredSize() {
  const Texture* texture = UpToDateTexture();
  if (!texture) return {0, 0};
  return glm::vec2(texture->Width(), texture->Height()) / _renderedScale;
}

void Text::BuildQuads(std::vector<UIQuad>& out) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Texture* texture = UpToDateTexture();
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
  Rect area = rect->GetRect();
  // The texture has screen resolution; its size on the canvas is in canvas units.
  glm::vec2 size = glm::vec2(texture->Width(), texture->Height()) / _renderedScale;
  int column = static_cast<int>(_alignment) % 3;
  int row = static_cast<int>(_alignment) / 3;  // 0 upper, 1 middle, 2 lower
  float x = column == 0   ? area.x
            : column == 1 ? area.x + (area.width - size.x) * 0.5f
                          : area.x + area.width - size.x;
  float y = row == 0   ? area.y + area.height - size.y
            : row == 1 ? area.y + (area.height - size.y) * 0.5f
                       : area.y;
  UIQuad quad = UIQuad::Of({x, y, size.x, size.y});
  quad.texture = texture;
  out.push_back(quad);
}

}  // namespace engine
