#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/TextRasterizer.h"

using namespace engine;

namespace {

// Counts pixels with an alpha above 64, about a quarter of full, so faint smoothed edges are left
// out.
int GlyphPixels(const Texture& texture) {
  int count = 0;
  for (const Color32& pixel : texture.Pixels()) count += pixel.a > 64 ? 1 : 0;
  return count;
}

bool SamePixels(const Texture& a, const Texture& b) {
  // Sizes must match first, because the loop below indexes both pixel arrays by the length of one.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    if (!(a.Pixels()[i] == b.Pixels()[i])) return false;
  }
  return true;
}

TEST(TextRasterizerTest, ChineseAndEnglishGiveGlyphPixels) {
  TextLayout layout;
  layout.pixelSize = 32;
  struct Case {
    const char* text;
  };
  const Case cases[] = {{"Hello museum"}, {"修复古老的文物"}, {"修復古老的文物"}};
  for (const Case& c : cases) {
    TexturePtr texture = TextRasterizer::Render(c.text, layout);
    EXPECT_GT(texture->Width(), 60) << c.text;
    EXPECT_GE(texture->Height(), 32) << c.text;
    EXPECT_GT(GlyphPixels(*texture), 150) << c.text;
    EXPECT_EQ(texture->GetPixel(0, 0).r, 255) << "white glyphs, tinted when drawn";
  }
  // Real glyphs, not one missing-glyph box repeated: different characters look different.
  TexturePtr simplified = TextRasterizer::Render("体", layout);
  TexturePtr traditional = TextRasterizer::Render("體", layout);
  EXPECT_GT(GlyphPixels(*simplified), 20);
  EXPECT_FALSE(SamePixels(*simplified, *traditional));
  EXPECT_GT(GlyphPixels(*traditional), GlyphPixels(*simplified)) << "體 has far more strokes";
}

// Pinyin's third tone: the Chinese font has empty glyphs for ǎ ǐ ǒ ǔ, so such a line is drawn
// with the Latin font, marks and all, while a Chinese line stays with the Chinese font.
TEST(TextRasterizerTest, PinyinVowelsWithACaronAreDrawn) {
  TextLayout layout;
  layout.pixelSize = 40;
  struct Case {
    const char* marked;
    const char* bare;
  };
  for (Case c : {Case{"ǎ", "a"}, Case{"ǐ", "i"}, Case{"ǒ", "o"}, Case{"ǔ", "u"}}) {
    const int marked = GlyphPixels(*TextRasterizer::Render(c.marked, layout));
    const int bare = GlyphPixels(*TextRasterizer::Render(c.bare, layout));
    // An empty glyph would give fewer pixels than the bare letter, and a dropped mark about as
    // many, so more than 10 extra means the mark was drawn.
    EXPECT_GT(marked, bare + 10) << c.marked << " shows its caron over the letter";
  }
  EXPECT_GT(GlyphPixels(*TextRasterizer::Render("qīng tóng dǐng", layout)), 400);
  EXPECT_GT(GlyphPixels(*TextRasterizer::Render("青铜鼎", layout)), 400);
}

// A line in the Latin script takes the Latin font, so its curly quotes hug the words; in a Chinese
// line they keep the Chinese font's full width. The width the quotes add, in ems:
TEST(TextRasterizerTest, QuotesAreNarrowInLatinLinesAndFullWidthInChineseOnes) {
  TextLayout layout;
  layout.pixelSize = 40;
  auto width = [&](const char* text) { return TextRasterizer::Render(text, layout)->Width(); };
  struct Case {
    const char* quoted;
    const char* bare;
    float least, most;
  };
  const Case cases[] = {
      {"\u201CHello\u201D", "Hello", 0.2f, 1.3f},
      {"It\u2019s a jar", "Its a jar", 0.05f, 0.6f},
      {"\u201C\u9F0E\u201D", "\u9F0E", 1.2f, 2.2f},
  };
  for (const Case& c : cases) {
    const float added = static_cast<float>(width(c.quoted) - width(c.bare)) / layout.pixelSize;
    EXPECT_GE(added, c.least) << c.quoted;
    EXPECT_LE(added, c.most) << c.quoted;
  }
}

TEST(TextRasterizerTest, WrappingMakesANarrowerTallerTexture) {
  TextLayout layout;
  layout.pixelSize = 28;
  const std::string texts[] = {"小朋友们一起来修复古老的文物吧",
                               "Little friends restore old relics"};
  for (const std::string& text : texts) {
    TexturePtr oneLine = TextRasterizer::Render(text, layout);
    TextLayout wrapped = layout;
    // Half the width of one line forces at least two lines, hence the doubled height below.
    wrapped.maxWidth = oneLine->Width() / 2;
    TexturePtr block = TextRasterizer::Render(text, wrapped);
    EXPECT_LE(block->Width(), wrapped.maxWidth) << text;
    EXPECT_GE(block->Height(), oneLine->Height() * 2) << text;
    EXPECT_GT(GlyphPixels(*block), GlyphPixels(*oneLine) * 9 / 10) << text << ": nothing lost";
  }
}

TEST(TextRasterizerTest, LinesBreakBetweenChineseCharactersAndAtSpaces) {
  TextLayout layout;
  layout.pixelSize = 20;
  // At 20 pixels a character, four take 80 and a fifth would need 100, so 84 holds four. In the
  // row with the comma, 四 moves down too, since the comma would otherwise come first on the second
  // line.
  layout.maxWidth = 20 * 4 + 4;  // about four Chinese characters
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"一二三四五六七八", {"一二三四", "五六七八"}},
      {"一二三四，五六", {"一二三", "四，五六"}},  // a comma never starts a line
      {"「一二」三四五", {"「一二」", "三四五"}},
      {"ab cd ef", {"ab cd ef"}},
      {"one\ntwo", {"one", "two"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextRasterizer::WrapLines(c.text, layout), c.lines) << c.text;
  }

  // Latin text breaks at spaces, and a word wider than the line is cut.
  layout.maxWidth = 60;
  for (const std::string& line : TextRasterizer::WrapLines("a relic found underground", layout)) {
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
  }
  auto cut = TextRasterizer::WrapLines("abcdefghijklmnopqrstuvwxyz", layout);
  EXPECT_GT(cut.size(), 1u);
  // Joining the pieces gives back the whole alphabet, so cutting neither drops nor doubles a
  // letter and adds no hyphen.
  std::string joined;
  for (const std::string& line : cut) joined += line;
  EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
}

TEST(TextRasterizerTest, AMissingFontIsLoggedAndGivesEmptyText) {
  LogCapture log;
  TextRasterizer::OverrideFontPath("/no/such/font.ttf");
  TexturePtr texture = TextRasterizer::Render("Hello", TextLayout{});
  TextRasterizer::Render("Hello again", TextLayout{});
  TextRasterizer::OverrideFontPath("");
  EXPECT_EQ(GlyphPixels(*texture), 0);
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  // rfind with position 0 can match only at the start, so this tests for the prefix.
  EXPECT_EQ(log.Entries()[0].text.rfind("TEXT: ", 0), 0u);
  EXPECT_GT(GlyphPixels(*TextRasterizer::Render("Hello", TextLayout{})), 50) << "back to normal";
}

}  // namespace
