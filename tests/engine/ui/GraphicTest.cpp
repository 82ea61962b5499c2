/*
 * Checks the quads that images and labels produce, and how often a label has its glyphs rendered.
 * Image tests call BuildQuads and read rectangles relative to the element's pivot, while most text
 * tests go through Canvas::BuildDrawList, whose quads are in screen pixels. Text uses one
 * rasterizer for the whole class, made of a callback that breaks lines and one that renders them,
 * so a test that replaces it must clear it again with an empty one. FakeRasterizer does so in its
 * destructor and counts its calls, which makes the label's caching visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"

using engine::Image;
using engine::Text;
using engine::TextAnchor;
using engine::UIQuad;
using ui_testing::RectOf;
using ui_testing::UIFixture;

namespace {

// Compares two opposite corners, 0 at the bottom left and 2 at the top right, which is enough for
// an upright quad. {-100, -50, 200, 100} expects (-100, -50) and (100, 50).
void ExpectRect(const UIQuad& quad, engine::Rect expected) {
  EXPECT_FLOAT_EQ(quad.corners[0].x, expected.x);
  EXPECT_FLOAT_EQ(quad.corners[0].y, expected.y);
  EXPECT_FLOAT_EQ(quad.corners[2].x, expected.x + expected.width);
  EXPECT_FLOAT_EQ(quad.corners[2].y, expected.y + expected.height);
}

engine::SpritePtr SpriteOnSheet() {
  // A 20 x 10 picture at (10, 5) of a 100 x 50 sheet.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = std::make_shared<engine::Texture>(100, 50, "sheet");
  sprite->rect = {10, 5, 20, 10};
  return sprite;
}

TEST(ImageTest, ASpriteOnASheetDrawsItsOwnPartOfTheTexture) {
  UIFixture ui;
  Image& image = ui.AddImage("image", {0, 0}, {200, 200});
  image.SetSprite(SpriteOnSheet());
  std::vector<UIQuad> quads;
  image.BuildQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  ExpectRect(quads[0], {-100, -100, 200, 200});
  EXPECT_EQ(quads[0].texture, image.GetSprite()->texture.get());
  // The sprite's rect is measured from the top of the sheet, so v grows downwards: the bottom edge
  // is (5 + 10) / 50 = 0.3 and the top edge 5 / 50 = 0.1. In u the edges are 10 / 100 and 30 /
  // 100.
  EXPECT_FLOAT_EQ(quads[0].uv[0].x, 0.1f);  // bottom-left
  EXPECT_FLOAT_EQ(quads[0].uv[0].y, 0.3f);
  EXPECT_FLOAT_EQ(quads[0].uv[2].x, 0.3f);  // top-right
  EXPECT_FLOAT_EQ(quads[0].uv[2].y, 0.1f);

  image.SetNativeSize();
  EXPECT_EQ(RectOf(image.GetObject()).GetRect().Size(), glm::vec2(20, 10));
}

TEST(ImageTest, PreserveAspectFitsThePictureAndSlidesItByThePivot) {
  UIFixture ui;
  Image& image = ui.AddImage("image", {0, 0}, {200, 200});
  image.SetSprite(SpriteOnSheet());
  image.SetPreserveAspect(true);
  std::vector<UIQuad> quads;
  image.BuildQuads(quads);
  // A 2:1 picture in a 200 x 200 square becomes 200 x 100. The 100 units left over in height are
  // shared out by the pivot, here 0.5, which puts the bottom at -100 + 50 = -50.
  ExpectRect(quads[0], {-100, -50, 200, 100});

  RectOf(image.GetObject()).SetPivot({0, 0});
  RectOf(image.GetObject()).SetSizeDelta({100, 300});
  // Emptied so that quads[0] can only come from the next build. With the pivot at 0 the 100 x 50
  // picture sits at the bottom of the 300 high rectangle, with all 250 spare units above it.
  quads.clear();
  image.BuildQuads(quads);
  ExpectRect(quads[0], {0, 0, 100, 50});
}

TEST(ImageTest, AFilledImageShowsItsShareFromTheChosenSide) {
  UIFixture ui;
  Image& image = ui.AddImage("bar", {0, 0}, {200, 20});
  image.SetType(Image::Type::Filled);
  image.SetFillAmount(0.25f);
  std::vector<UIQuad> quads;
  image.BuildQuads(quads);
  // A quarter of 200 is 50 units from the left, and u stops at 0.25 too, so the picture is cut off
  // and not squeezed.
  ExpectRect(quads[0], {-100, -10, 50, 20});
  EXPECT_FLOAT_EQ(quads[0].uv[2].x, 0.25f);

  image.SetFillOrigin(Image::FillOrigin::End);
  quads.clear();
  image.BuildQuads(quads);
  ExpectRect(quads[0], {50, -10, 50, 20});
  EXPECT_FLOAT_EQ(quads[0].uv[0].x, 0.75f);

  // An amount below zero gives no quad at all, not one of negative width.
  image.SetFillAmount(-3);
  quads.clear();
  image.BuildQuads(quads);
  EXPECT_TRUE(quads.empty());
}

// Stands in for the font back end: 10 pixels per character, one line per "\n", words moved to
// the next line when they would pass the wrap width; counts how often it is asked.
struct FakeRasterizer {
  int calls = 0;  // renderings
  int wraps = 0;
  // Set by the line-breaking callback only, since the rendering one is given a layout whose wrap
  // width is already 0.
  engine::TextLayout lastLayout;  // as the lines were broken

  static std::vector<std::string> Wrap(const std::string& text, int maxWidth) {
    std::vector<std::string> lines{""};
    std::string word;
    auto place = [&] {
      std::string& line = lines.back();
      std::string joined = line.empty() ? word : line + " " + word;
      // A maxWidth of 0 turns wrapping off, and a word too long for an empty line stays there
      // whole. "aaaa bbbb" is 90 pixels, so it fits at 90 and breaks at 89.
      if (maxWidth > 0 && !line.empty() && static_cast<int>(joined.size()) * 10 > maxWidth) {
        // push_back may move the strings and leave the reference line dangling, so it is not used
        // after this.
        lines.push_back(word);
      } else {
        line = joined;
      }
      word.clear();
    };
    for (char c : text) {
      if (c == ' ' || c == '\n') {
        place();
        if (c == '\n') lines.push_back("");
      } else {
        word += c;
      }
    }
    // The last word has no separator after it and would be lost without this call.
    place();
    return lines;
  }

  void Install() {
    // The callbacks hold this, so the fake must stay alive and in place while it is installed.
    Text::SetRasterizer(
        {[this](const std::string& text, const engine::TextLayout& layout) {
           ++wraps;
           lastLayout = layout;
           return Wrap(text, layout.maxWidth);
         },
         [this](const std::string& text, const engine::TextLayout& layout) {
           ++calls;
           EXPECT_EQ(layout.maxWidth, 0) << "lines come broken already";
           int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
           int widest = 0, current = 0;
           for (char c : text) {
             current = c == '\n' ? 0 : current + 10;
             widest = std::max(widest, current);
           }
           return std::make_shared<engine::Texture>(widest, lines * layout.pixelSize, text);
         }});
  }
  ~FakeRasterizer() { Text::SetRasterizer({}); }
};

TEST(TextTest, GlyphsAreRasterizedAgainOnlyWhenTheTextOrItsLayoutChanges) {
  UIFixture ui;
  FakeRasterizer fake;
  fake.Install();
  Text& label = ui.Element("label", {0, 0}, {300, 100}).AddComponent<Text>();
  label.SetText("Hello");
  label.SetFontSize(40);

  engine::DrawList list;
  // Three builds with nothing changed must share one rendering.
  for (int frame = 0; frame < 3; ++frame) engine::Canvas::BuildDrawList(ui.scene, list);
  EXPECT_EQ(fake.calls, 1);
  EXPECT_EQ(fake.lastLayout.pixelSize, 40);
  EXPECT_EQ(fake.lastLayout.maxWidth, 300);

  label.SetColor({0, 0, 1, 1});  // a colour is a tint, not new glyphs
  engine::Canvas::BuildDrawList(ui.scene, list);
  EXPECT_EQ(fake.calls, 1);

  struct Change {
    const char* name;
    void (*apply)(Text&);
  };
  const Change changes[] = {
      {"text", [](Text& t) { t.SetText("Hello again"); }},
      {"size", [](Text& t) { t.SetFontSize(48); }},
      {"width that moves a line break",
       [](Text& t) {
         // "Hello again" is 110 pixels wide in the fake, so at 60 it breaks into two lines.
         RectOf(t.GetObject()).SetSizeDelta({60, 100});
       }},
  };
  int expected = 1;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // A label looks at its line breaks for a moved width once a frame, so a width change needs a
    // new frame to be noticed.
    engine::Time::BeginFrame(1.0f / 60);
    change.apply(label);
    engine::Canvas::BuildDrawList(ui.scene, list);
    list.clear();
    // The second build must find the glyphs of the first, so each change costs exactly one
    // rendering.
    engine::Canvas::BuildDrawList(ui.scene, list);
    EXPECT_EQ(fake.calls, ++expected);
  }
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NEAR(list[0].corners[1].y - list[0].corners[0].y, 2 * 48, 1e-3) << "two lines now";
  // Without wrapping the width does not matter to the glyphs.
  label.SetWrap(false);
  engine::Canvas::BuildDrawList(ui.scene, list);
  // The two lines become one again, which needs new glyphs; the later change to 500 does not, as
  // maxWidth stays 0.
  EXPECT_EQ(fake.calls, ++expected);
  EXPECT_EQ(fake.lastLayout.maxWidth, 0);
  RectOf(label.GetObject()).SetSizeDelta({500, 100});
  engine::Canvas::BuildDrawList(ui.scene, list);
  EXPECT_EQ(fake.calls, expected);
}

TEST(TextTest, AWrappedLabelWhoseWidthTweensIsDrawnAgainOnlyWhenALineBreakMoves) {
  engine::Time::Reset();
  UIFixture ui;
  FakeRasterizer fake;
  fake.Install();
  Text& label = ui.Element("label", {0, 0}, {100, 100}).AddComponent<Text>();
  label.SetText("aaaa bbbb cccc dddd");  // words of 40 pixels, 10 between them
  label.SetFontSize(20);
  engine::DrawList list;
  engine::Canvas::BuildDrawList(ui.scene, list);
  ASSERT_EQ(fake.calls, 1);
  // Taken as a baseline, so that only looks made during the tween are counted.
  int wraps = fake.wraps;

  // From 100 to 200 wide, 1.5 units a frame: the lines change at 140 and at 190 only.
  std::vector<float> breaksMovedAt;
  int frames = 0;
  // Steps of 1.5 are exact in binary, so the widths can be compared with == below. Three words
  // take 140 pixels and first fit at 140.5; all four take 190 and fit at 190.0.
  for (float width = 101.5f; width <= 200; width += 1.5f) {
    engine::Time::BeginFrame(1.0f / 60);
    ++frames;
    int before = fake.calls;
    RectOf(label.GetObject()).SetSizeDelta({width, 100});
    engine::Canvas::BuildDrawList(ui.scene, list);
    // A layout pass later in the frame moves the width again: no second look this frame.
    RectOf(label.GetObject()).SetSizeDelta({width + 0.75f, 100});
    // Asks for the size while the width has just changed, which would cause a second look if the
    // label did not limit itself to one a frame.
    label.PreferredSize();
    if (fake.calls > before) breaksMovedAt.push_back(width);
  }
  EXPECT_EQ(breaksMovedAt, (std::vector<float>{140.5f, 190.0f}));
  EXPECT_EQ(fake.wraps - wraps, frames) << "one look at the lines a frame, as the width moved";
}

TEST(TextTest, LinesBrokenAheadAreDrawnAsTheFontsWouldWrapThem) {
  UIFixture ui;
  Text& label = ui.Element("label", {0, 0}, {260, 300}).AddComponent<Text>();
  label.SetText("小朋友们一起来修复古老的文物吧！Let us restore  the old relics.\nNew line");
  label.SetFontSize(32);
  label.SetAlignment(TextAnchor::UpperCenter);
  engine::DrawList list;
  engine::Canvas::BuildDrawList(ui.scene, list);
  ASSERT_EQ(list.size(), 1u);
  ASSERT_NE(list[0].texture, nullptr);
  // No fake here: the real rasterizer wraps the whole text itself, and its pixels must equal those
  // of the label, which breaks the lines first. The text mixes Chinese without spaces, a double
  // space and a line feed to try different kinds of break.
  engine::TexturePtr wrapped =
      engine::TextRasterizer::Render(label.GetText(), label.CurrentLayout());
  ASSERT_GT(wrapped->Height(), 3 * 32) << "several lines";
  // The sizes are asserted first because std::equal below reads as many pixels from the second
  // texture as the first one has.
  ASSERT_EQ(list[0].texture->Width(), wrapped->Width());
  ASSERT_EQ(list[0].texture->Height(), wrapped->Height());
  EXPECT_TRUE(std::equal(wrapped->Pixels().begin(), wrapped->Pixels().end(),
                         list[0].texture->Pixels().begin()));
}

TEST(TextTest, TheTextSitsInItsRectangleByItsAlignment) {
  UIFixture ui;
  FakeRasterizer fake;
  fake.Install();
  Text& label = ui.Element("label", {0, 0}, {300, 100}).AddComponent<Text>();
  label.SetText("abcdefghij");  // 100 x 20
  label.SetFontSize(20);
  struct Case {
    TextAnchor anchor;
    glm::vec2 bottomLeft;
    engine::HorizontalAlignment lines;
  };
  // The rectangle spans -150 to 150 and -50 to 50. Upper puts the bottom of the 20 high text at 50
  // - 20 = 30, and Right puts its left edge at 150 - 100 = 50.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {-150, 30}, engine::HorizontalAlignment::Left},
      {TextAnchor::UpperCenter, {-50, 30}, engine::HorizontalAlignment::Center},
      {TextAnchor::MiddleCenter, {-50, -10}, engine::HorizontalAlignment::Center},
      {TextAnchor::MiddleRight, {50, -10}, engine::HorizontalAlignment::Right},
      {TextAnchor::LowerLeft, {-150, -50}, engine::HorizontalAlignment::Left},
      {TextAnchor::LowerRight, {50, -50}, engine::HorizontalAlignment::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    label.SetAlignment(c.anchor);
    std::vector<UIQuad> quads;
    label.BuildQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    ExpectRect(quads[0], {c.bottomLeft.x, c.bottomLeft.y, 100, 20});
    EXPECT_EQ(fake.lastLayout.alignment, c.lines);
  }
}

TEST(TextTest, GlyphsFollowTheScreenResolutionWhileTheLabelKeepsItsCanvasSize) {
  struct Case {
    glm::vec2 screen;
    int pixelSize;
    int maxWidth;
  };
  // The scale is the screen width over 1920, so at 3840 a font size of 40 is rendered at 80 pixels
  // and a width of 300 wraps at 600.
  const Case cases[] = {{{1920, 1080}, 40, 300}, {{3840, 2160}, 80, 600}, {{960, 540}, 20, 150}};
  for (const Case& c : cases) {
    UIFixture ui(c.screen);
    // Like a font: each letter a quarter as wide as the font size, a line as tall.
    engine::TextLayout asked;
    Text::SetRasterizer({[&asked](const std::string& text, const engine::TextLayout& layout) {
                           asked = layout;
                           return std::vector<std::string>{text};
                         },
                         [](const std::string& text, const engine::TextLayout& layout) {
                           return std::make_shared<engine::Texture>(
                               static_cast<int>(text.size()) * layout.pixelSize / 4,
                               layout.pixelSize, text);
                         }});
    Text& label = ui.Element("label", {0, 0}, {300, 100}).AddComponent<Text>();
    label.SetText("Hi");
    label.SetFontSize(40);
    engine::DrawList list;
    engine::Canvas::BuildDrawList(ui.scene, list);
    EXPECT_EQ(asked.pixelSize, c.pixelSize) << c.screen.x;
    EXPECT_EQ(asked.maxWidth, c.maxWidth) << c.screen.x;
    // At 3840 the texture is 2 * 80 / 4 = 40 pixels wide and 80 high; divided by the scale of 2
    // that is 20 x 40 again.
    EXPECT_EQ(label.PreferredSize(), glm::vec2(20, 40)) << "canvas units at " << c.screen.x;
    ASSERT_EQ(list.size(), 1u);
    // On the screen the two letters take 20 canvas units times the screen's scale.
    float scale = c.screen.x / 1920.0f;
    EXPECT_NEAR(list[0].corners[2].x - list[0].corners[0].x, 20 * scale, 1e-3) << c.screen.x;
    // The callback refers to asked, which ends with this pass of the loop, so it has to be removed
    // here.
    Text::SetRasterizer({});
  }
}

TEST(TextTest, WithoutGlyphsOrTextNothingIsDrawn) {
  UIFixture ui;
  Text& label = ui.Element("label", {0, 0}, {300, 100}).AddComponent<Text>();
  label.SetText("Hello");
  // A font that cannot be found gives no texture.
  Text::SetRasterizer({nullptr, [](const std::string&, const engine::TextLayout&) {
                         return engine::TexturePtr();
                       }});
  engine::DrawList list;
  engine::Canvas::BuildDrawList(ui.scene, list);
  EXPECT_TRUE(list.empty());
  Text::SetRasterizer({});

  FakeRasterizer fake;
  fake.Install();
  label.SetText("");
  engine::Canvas::BuildDrawList(ui.scene, list);
  EXPECT_TRUE(list.empty());
  // Empty text is settled before the rasterizer is asked to render, so not even an empty texture
  // is made.
  EXPECT_EQ(fake.calls, 0);
}

}  // namespace
