#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text label: UTF-8 text drawn in its rectangle at a font size (canvas units), aligned to one
// of nine places, wrapped at the rectangle's width when asked. The glyphs are rasterized into
// a texture only when the text, the font size or the lines change, not every frame: while the
// rectangle's width tweens the lines are broken again at most once a frame (when the width in
// whole pixels moved), and drawn again only when a line break moved.
class Text : public Graphic {
 public:
  // What turns text into glyphs: `wrap` breaks it into the lines of the layout's width,
  // `render` draws lines (broken at "\n", never wrapped: its layout's maxWidth is 0).
  struct Rasterizer {
    std::function<std::vector<std::string>(const std::string& utf8, const TextLayout& layout)> wrap;
    std::function<TexturePtr(const std::string& utf8, const TextLayout& layout)> render;
  };

  static constexpr const char* kTypeName = "Text";
  static void Describe(TypeBuilder<Text>& type) {
    type.Inherit<Graphic>()
        .Field("_text", &Text::_text)
        .Field("_fontSize", &Text::_fontSize)
        .Field("_alignment", &Text::_alignment)
        .Field("_wrap", &Text::_wrap)
        .Field("_lineSpacing", &Text::_lineSpacing);
  }

  // What turns text into glyph textures for every label: the system's fonts unless another is
  // set (tests put a fake here); a part left empty is the fonts' own.
  static void SetRasterizer(Rasterizer rasterizer);

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
  bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap) { _wrap = wrap; }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

  // The size the rasterized text takes, in canvas units (zero for empty text).
  glm::vec2 PreferredSize();
  // The layout the rasterizer is asked for, from the fields and the rectangle.
  TextLayout CurrentLayout() const;
  // Screen pixels per canvas unit where the label is drawn.
  float PixelsPerUnit() const;

  void BuildQuads(std::vector<UIQuad>& out) override;

 private:
  // Rasterizes again when the text, its layout or its lines changed since the last time.
  const Texture* UpToDateTexture();
  void Render(std::vector<std::string> lines, const TextLayout& layout);

  std::string _text;
  int _fontSize = 32;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wrap = true;
  float _lineSpacing = 1.0f;

  TexturePtr _texture;
  bool _rendered = false;
  std::string _renderedText;
  TextLayout _renderedLayout;
  std::vector<std::string> _renderedLines;
  long long _wrappedInFrame = -1;
  unsigned _renderedWith = 0;
  float _renderedScale = 1.0f;  // texture pixels per canvas unit of the last rendering
};

}  // namespace engine
