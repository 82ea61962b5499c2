#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };

struct TextLayout {
  int pixelSize = 32;   // font size in pixels
  int maxWidth = 0;     // wrap lines at this width in pixels; 0: no wrapping
  HorizontalAlignment alignment = HorizontalAlignment::Left;  // of the lines within the block
  float lineSpacing = 1.0f;
};

// Turns UTF-8 text (simplified and traditional Chinese and Latin alike) into a texture of
// white glyphs on transparent pixels; the caller tints it with a colour when drawing.
// The texture is as wide as the widest line and as tall as the lines.
class TextRasterizer {
 public:
  static TexturePtr Render(const std::string& utf8, const TextLayout& layout);
  // The lines Render draws: broken at "\n", and when wrapping at spaces and between CJK
  // characters (never before closing punctuation such as "，" or after opening "「");
  // a word wider than the line is cut between characters.
  static std::vector<std::string> WrapLines(const std::string& utf8, const TextLayout& layout);
  // Uses this font file instead of the one fontconfig finds (a setting; tests).
  static void OverrideFontPath(const std::string& path);
};

}  // namespace engine
