#include "engine/ui/Text.h"

#include <cmath>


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

TextLayout Text::CurrentLayout() const {
  TextLayout layout;
  layout.pixelSize = _fontSize;
  layout.alignment = HorizontalOf(_alignment);
  layout.lineSpacing = _lineSpacing;
  if (_wrap) {
    if (RectTransform* rect = GetRectTransform()) {
      layout.maxWidth = std::max(1, static_cast<int>(std::floor(rect->GetRect().width)));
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
  _renderedWith = g_rasterizerGeneration;
  return _texture.get();
}

glm::vec2 Text::PreferredSize() {
  const Texture* texture = UpToDateTexture();
  if (!texture) return {0, 0};
  return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

void Text::BuildQuads(std::vector<UIQuad>& out) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Texture* texture = UpToDateTexture();
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
  Rect area = rect->GetRect();
  glm::vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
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
