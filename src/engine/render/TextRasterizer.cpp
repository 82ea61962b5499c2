/*
 * Text becomes a texture in two stages: WrapLines splits it into lines by measured width, then
 * Render draws each line to its own SDL surface and merges the alpha into one white texture.
 * Wrapping decodes UTF-8 to code points for the break rules but keeps byte offsets, so pieces are
 * cut from the original string. Each line may use its own font, while line spacing and total
 * height come from the base font of the requested size, which keeps the lines evenly spaced.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

struct Glyph {
  char32_t code;
  size_t begin;  // byte offsets in the paragraph
  size_t end;
};

// The high bits of the lead byte give the length. For E4 BD A0 the length is 3, the lead keeps its
// low four bits (4), and two steps of six bits give 0x13D and then 0x4F60. A stray or invalid byte
// becomes a glyph of its own, so each byte belongs to exactly one glyph and the loop moves on.
std::vector<Glyph> Decode(const std::string& text) {
  std::vector<Glyph> glyphs;
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    size_t length = byte < 0x80           ? 1
                    : (byte >> 5) == 0x6  ? 2
                    : (byte >> 4) == 0xE  ? 3
                    : (byte >> 3) == 0x1E ? 4
                                          : 1;
    if (i + length > text.size()) length = 1;  // a cut sequence: one byte a glyph
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (text[i + k] & 0x3F);
    glyphs.push_back({code, i, i + length});
    i += length;
  }
  return glyphs;
}

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool ClosesPhrase(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U",.!?;:)]}%\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
      U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\u30FC";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool OpensPhrase(char32_t c) {
  static constexpr std::u32string_view kOpening =
      U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
  return kOpening.find(c) != std::u32string_view::npos;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// May a line end between glyphs a and b?
bool CanBreakBetween(char32_t a, char32_t b) {
  // Must come first: CJK punctuation also lies within the IsWide ranges, so the test below would
  // allow a break before "，".
  if (ClosesPhrase(b) || OpensPhrase(a)) return false;
  return IsSpace(a) || IsWide(a) || IsWide(b);
}

int TextWidth(TTF_Font* font, const std::string& text) {
  if (text.empty()) return 0;
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

// Trailing space then neither counts against the width limit nor shifts centred and right-aligned
// lines.
std::string TrimEnd(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  if (text.size() >= 3 && text.compare(text.size() - 3, 3, "\u3000") == 0)
    text.resize(text.size() - 3);
  return text;
}

// Greedy filling: each line takes pieces while its trimmed width fits. With a limit of 100, where
// "one two" measures 90 and "one two three" 170, the lines are "one two" and "three".
void WrapParagraph(TTF_Font* font, const std::string& paragraph, int maxWidth,
                   std::vector<std::string>* lines) {
  std::vector<Glyph> glyphs = Decode(paragraph);
  // Pieces that stay together: a break may only fall between pieces.
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i + 1 <= glyphs.size(); ++i) {
    bool last = i + 1 == glyphs.size();
    // The last glyph closes the final piece. "再见, ok go" gives "再", "见, ", "ok " and "go": a space
    // stays with the piece before it.
    if (last || CanBreakBetween(glyphs[i].code, glyphs[i + 1].code)) {
      size_t end = glyphs[i].end;
      pieces.push_back(paragraph.substr(start, end - start));
      start = end;
    }
  }

  std::string line;
  auto flush = [&] {
    lines->push_back(TrimEnd(line));
    line.clear();
  };
  for (const std::string& piece : pieces) {
    std::string candidate = line + piece;
    if (line.empty() || TextWidth(font, TrimEnd(candidate)) <= maxWidth) {
      line = std::move(candidate);
    } else {
      flush();
      line = piece;
    }
    // A piece wider than a whole line (a long word) is cut between characters.
    while (TextWidth(font, TrimEnd(line)) > maxWidth) {
      std::vector<Glyph> chars = Decode(line);
      // At least one character is taken even if it is wider than the limit, so each cut shortens
      // the line. Ten letters of 10 pixels with a limit of 35 give lines of 3, 3, 3 and 1; the
      // last stays open for the next piece.
      size_t fit = 1;
      while (fit < chars.size() && TextWidth(font, line.substr(0, chars[fit].end)) <= maxWidth) {
        ++fit;
      }
      // A single glyph wider than the limit cannot be cut, so it stays as it is; without this the
      // loop would never end.
      if (fit >= chars.size()) break;
      std::string rest = line.substr(chars[fit].begin);
      line.resize(chars[fit].begin);
      flush();
      line = std::move(rest);
    }
  }
  flush();
}

TexturePtr EmptyText() {
  auto texture = std::make_shared<Texture>(1, 1, "text");
  texture->Fill({255, 255, 255, 0});
  return texture;
}

}  // namespace

std::vector<std::string> TextRasterizer::WrapLines(const std::string& utf8,
                                                   const TextLayout& layout) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The comparison includes the size, so "a\n" gives "a" and an empty line, and an empty string
  // gives one empty line.
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    std::string paragraph = utf8.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    // Measured in the font its lines are drawn in.
    TTF_Font* font = FontLibrary::Shared().FontForLine(paragraph, layout.pixelSize);
    if (layout.maxWidth > 0 && font && !paragraph.empty()) {
      WrapParagraph(font, paragraph, layout.maxWidth, &lines);
    } else {
      lines.push_back(paragraph);
    }
    start = end + 1;
  }
  return lines;
}

void TextRasterizer::OverrideFontPath(const std::string& path) {
  FontLibrary::Shared().OverridePath(path);
}

TexturePtr TextRasterizer::Render(const std::string& utf8, const TextLayout& layout) {
  TTF_Font* font = FontLibrary::Shared().Font(layout.pixelSize);
  if (!font || utf8.empty()) return EmptyText();

  std::vector<std::string> lines = WrapLines(utf8, layout);
  std::vector<SDL_Surface*> rendered;
  int width = 0;
  for (const std::string& line : lines) {
    SDL_Surface* surface = nullptr;
    if (!line.empty()) {
      TTF_Font* lineFont = FontLibrary::Shared().FontForLine(line, layout.pixelSize);
      SDL_Surface* blended =
          TTF_RenderUTF8_Blended(lineFont, line.c_str(), SDL_Color{255, 255, 255, 255});
      if (blended) {
        // Copied below as Color32, so the bytes must be in R, G, B, A order whatever the machine's
        // byte order.
        surface = SDL_ConvertSurfaceFormat(blended, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(blended);
      }
    }
    if (surface) width = std::max(width, surface->w);
    // A null is kept for an empty or failed line, so that the index still gives the line's
    // vertical position.
    rendered.push_back(surface);
  }
  const int lineSkip =
      std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * layout.lineSpacing)));
  // The last line adds the font's height instead of a skip: 3 lines with a skip of 40 and a height
  // of 38 need 118 pixels.
  const int height = static_cast<int>(lines.size() - 1) * lineSkip + TTF_FontHeight(font);

  auto texture = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1),
                                           "text: " + utf8.substr(0, 32));
  // White even where transparent, so filtering at the edges does not darken the glyphs.
  texture->Fill({255, 255, 255, 0});
  for (size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* surface = rendered[i];
    if (!surface) continue;
    int left = 0;
    // Aligned within the widest rendered line, not within maxWidth.
    if (layout.alignment == HorizontalAlignment::Center) left = (width - surface->w) / 2;
    if (layout.alignment == HorizontalAlignment::Right) left = width - surface->w;
    int top = static_cast<int>(i) * lineSkip;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < surface->h && top + y < texture->Height(); ++y) {
      // Surface rows may be padded, so rows are stepped in bytes by the pitch rather than by the
      // width.
      const auto* source = reinterpret_cast<const Color32*>(
          static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      Color32* row = texture->Row(top + y);
      for (int x = 0; x < surface->w && left + x < texture->Width(); ++x) {
        // Lines can overlap when the spacing is tight: keep the stronger coverage.
        row[left + x].a = std::max(row[left + x].a, source[x].a);
      }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
  }
  // Writes through Row leave no change record, so the whole texture is marked once at the end.
  texture->MarkAllChanged();
  return texture;
}

}  // namespace engine
