#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Text::Rasterizer& CurrentRasterizer() {
  static Text::Rasterizer rasterizer{&TextRasterizer::WrapLines, &TextRasterizer::Render};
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

// Everything of a layout but the wrap width, which matters only through the lines.
bool SameGlyphs(const TextLayout& a, const TextLayout& b) {
  return a.pixelSize == b.pixelSize && a.alignment == b.alignment && a.lineSpacing == b.lineSpacing;
}

}  // namespace

void Text::SetRasterizer(Rasterizer rasterizer) {
  // Without one given, the fonts of the system draw the glyphs.
  if (!rasterizer.wrap) rasterizer.wrap = &TextRasterizer::WrapLines;
  if (!rasterizer.render) rasterizer.render = &TextRasterizer::Render;
  CurrentRasterizer() = std::move(rasterizer);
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
  const long long frame = Time::FrameCount();
  if (_rendered && _renderedWith == g_rasterizerGeneration && _renderedText == _text &&
      SameGlyphs(_renderedLayout, layout)) {
    if (layout.maxWidth == _renderedLayout.maxWidth) return _texture.get();
    // Only the wrap width moved (a tweened rectangle, unless wrapping was switched): the lines
    // are looked at once a frame, and the glyphs drawn again only if a line break moved.
    bool bothWrapped = layout.maxWidth > 0 && _renderedLayout.maxWidth > 0;
    if (bothWrapped && _wrappedInFrame == frame) return _texture.get();
    _wrappedInFrame = frame;
    _renderedLayout.maxWidth = layout.maxWidth;
    std::vector<std::string> lines = CurrentRasterizer().wrap(_text, layout);
    if (lines != _renderedLines) Render(std::move(lines), layout);
    return _texture.get();
  }
  _wrappedInFrame = frame;
  Render(CurrentRasterizer().wrap(_text, layout), layout);
  return _texture.get();
}

void Text::Render(std::vector<std::string> lines, const TextLayout& layout) {
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  TextLayout unwrapped = layout;
  unwrapped.maxWidth = 0;  // the lines are broken already
  _texture = CurrentRasterizer().render(joined, unwrapped);
  _rendered = true;
  _renderedText = _text;
  _renderedLayout = layout;
  _renderedLines = std::move(lines);
  _renderedScale = static_cast<float>(layout.pixelSize) / static_cast<float>(_fontSize);
  _renderedWith = g_rasterizerGeneration;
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
