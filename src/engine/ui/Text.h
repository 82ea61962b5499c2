#pragma once

#include <functional>
#include <string>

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
// a texture only when the text or its layout changes, not every frame.
class Text : public Graphic {
 public:
  using Rasterizer = std::function<TexturePtr(const std::string& utf8, const TextLayout& layout)>;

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
  // set (tests put a fake here); null puts the fonts back.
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
  // Rasterizes again when the text or its layout changed since the last time.
  const Texture* UpToDateTexture();

  std::string _text;
  int _fontSize = 32;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wrap = true;
  float _lineSpacing = 1.0f;

  TexturePtr _texture;
  bool _rendered = false;
  std::string _renderedText;
  TextLayout _renderedLayout;
  unsigned _renderedWith = 0;
  float _renderedScale = 1.0f;  // texture pixels per canvas unit of the last rendering
};

}  // namespace engine
