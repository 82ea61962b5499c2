/*
 * Loads pictures from the art folder at their natural size and reads single pixels, strips or
 * whole areas back, to check that the drawn parts lie where they are expected. Each test gets its
 * textures through the fixture's Art and judges them with the tolerant helpers Near, Transparent,
 * Opaque and HasInk, so that soft edges and slight shading do not fail it. Coordinates are pixels
 * from the top-left, with y growing downward, and they are tied to the present drawings: moving a
 * part within a picture means moving its point here too. Most checks are EXPECTs, so one run
 * reports many faults; ASSERTs guard the sizes that later reads depend on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ArtSupport.h"

using namespace engine;
using namespace arttest;

namespace {

// Names the suite and inherits the cache and Art unchanged. GoogleTest builds a new fixture for
// each test, so no test relies on pictures that another one loaded.
class ArtProbes : public ArtPictures {};

// kClear marks a point that must be see-through; the probe loop recognises it by its zero alpha.
constexpr Color32 kClear{0, 0, 0, 0}, kWhite{255, 255, 255, 255};

// Writes the channels in decimal for failure messages, while the tables below are mostly in hex:
// {0x4E, 0xBC, 0x52, 255} reads "(78, 188, 82, 255)".
std::string Describe(Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

// What the child sees where: the symbol in the middle of a button, the button's own colour
// around it, nothing in the corners of round pictures.
TEST_F(ArtProbes, PicturesShowTheirPartsWhereTheyBelong) {
  // One point of one picture; what only goes into the failure message, to say which part was
  // missed.
  struct Probe {
    const char* path;
    int x, y;
    Color32 expected;
    const char* what;
  };
  // Points should sit well inside a flat part, since a pixel on an antialiased edge blends two
  // colours and can fall outside the tolerance.
  const Probe probes[] = {
      {"start/start_button.svg", 164, 156, kWhite, "the play triangle in the middle"},
      {"start/start_button.svg", 28, 156, {0x4E, 0xBC, 0x52, 255}, "the green face near the edge"},
      {"start/start_button.svg", 160, 311, {0x23, 0x80, 0x3A, 255}, "the dark rim below"},
      {"start/start_button.svg", 3, 3, kClear, "a corner"},
      {"start/settings_button.svg", 80, 80, {0x4A, 0x90, 0xE2, 255}, "the gear's hole"},
      {"start/settings_button.svg", 80, 58, kWhite, "the gear's body"},
      {"start/settings_button.svg", 3, 3, kClear, "a corner"},
      {"start/cross_promotion_button.svg", 58, 108, {0xFF, 0xD2, 0x3F, 255}, "the gift box"},
      {"start/cross_promotion_button.svg", 80, 108, {0xFF, 0x5A, 0x5F, 255}, "the ribbon"},
      {"start/cross_promotion_button.svg", 132, 100, {0xF0, 0x6E, 0xAA, 255}, "the pink button"},
      {"start/cross_promotion_button.svg", 3, 156, kClear, "a corner"},
      {"settings/back_button.svg", 92, 80, kWhite, "the arrow's shaft"},
      {"settings/back_button.svg", 52, 80, kWhite, "the arrow's point"},
      {"settings/back_button.svg", 80, 130, {0xFF, 0xD2, 0x3F, 255}, "the yellow button"},
      {"settings/back_button.svg", 156, 3, kClear, "a corner"},
      {"settings/privacy_button.svg", 76, 60, {0x5B, 0xC8, 0x5B, 255}, "the shield"},
      {"settings/privacy_button.svg", 76, 26, kWhite, "the icon's disc"},
      {"settings/support_button.svg", 76, 77, kWhite, "a dot of the speech bubble"},
      {"settings/support_button.svg", 66, 77, {0x3A, 0x86, 0xFF, 255}, "the speech bubble"},
      {"gate/exit_button.svg", 60, 60, kWhite, "the middle of the cross"},
      {"gate/exit_button.svg", 60, 30, {0xFF, 0x5A, 0x5F, 255}, "red between the arms"},
      {"gate/exit_button.svg", 2, 2, kClear, "a corner"},
      {"gate/answer_button.svg", 80, 76, kWhite, "the plain middle a digit sits on"},
      {"gate/answer_button.svg", 6, 76, {0x8E, 0x6C, 0xEF, 255}, "the border"},
      {"gate/answer_button.svg", 1, 1, kClear, "a corner"},
      {"gate/panel.svg", 600, 600, {0xF3, 0xEE, 0xFF, 255}, "the light card"},
      {"gate/panel.svg", 600, 320, kWhite, "the question's slot"},
      {"gate/panel.svg", 4, 4, kClear, "a corner"},
      {"settings/panel.svg", 930, 700, {0xFF, 0xF6, 0xE0, 255}, "the cream card"},
      {"settings/panel.svg", 350, 640, {0xE3, 0xF1, 0xFF, 255}, "the sound and paintings card"},
      {"settings/panel.svg", 1510, 500, {0xE8, 0xF8, 0xE4, 255}, "the language card"},
      {"settings/panel.svg", 930, 232, {0xFF, 0xD9, 0x8A, 255}, "the heading's ribbon"},
      {"settings/panel.svg", 1856, 1036, kClear, "a corner"},
      {"common/frame.svg", 600, 400, kClear, "the open middle"},
      {"common/frame.svg", 16, 400, {0xF4, 0xA2, 0x59, 255}, "the rim"},
  };
  for (const Probe& probe : probes) {
    TexturePtr art = Art(probe.path);
    Color32 seen = art->GetPixel(probe.x, probe.y);
    // A clear point is judged by alpha alone, below 16, because Near would also compare the red,
    // green and blue of a pixel nobody can see. Other points may differ by up to 24 in each
    // channel, alpha included.
    bool matches = probe.expected.a == 0 ? Transparent(seen) : Near(seen, probe.expected);
    EXPECT_TRUE(matches) << probe.path << " at (" << probe.x << ", " << probe.y << "), "
                         << probe.what << ": " << Describe(seen) << ", expected "
                         << Describe(probe.expected);
  }
}

// The gear has teeth: around the ring outside its body, white teeth alternate with the
// button's blue, rather than a plain disc or nothing.
TEST_F(ArtProbes, SettingsGearHasTeeth) {
  TexturePtr gear = Art("start/settings_button.svg");
  int teeth = 0, gaps = 0, changes = 0;
  bool previous = false;
  // Walks the circle of radius 45 around the centre (80, 80) degree by degree. Step 360 lands on
  // the same pixel as step 0, which closes the ring, so a change between the last degree and the
  // first is counted too.
  for (int step = 0; step <= 360; ++step) {
    const double angle = step * 3.14159265358979 / 180;
    // Rounding picks the nearest pixel, where a plain cast would pull points towards the centre:
    // at 45 degrees the offset is 31.8, which becomes 32 and not 31.
    Color32 c = gear->GetPixel(80 + static_cast<int>(std::lround(45 * std::cos(angle))),
                               80 + static_cast<int>(std::lround(45 * std::sin(angle))));
    // Whatever is not close to white counts as a gap, including the blended pixels on a tooth's
    // edge.
    const bool tooth = Near(c, kWhite, 30);
    (tooth ? teeth : gaps)++;
    // Step 0 has no predecessor, and previous is still its initial false, so a ring starting on a
    // tooth would otherwise gain a change.
    if (step > 0 && tooth != previous) ++changes;
    previous = tooth;
  }
  // Of 361 samples, teeth and gaps must each take more than 90, about a quarter, so a few specks
  // cannot pass as teeth.
  EXPECT_GT(teeth, 90);
  EXPECT_GT(gaps, 90);
  // Each tooth is entered once and left once, so six teeth give twelve changes.
  EXPECT_GE(changes, 12) << "at least six teeth";
}

// Each banner keeps a plain field of one colour where the title label is laid, so the
// lettering reads on every language's banner, and each language's banner looks its own.
TEST_F(ArtProbes, TitleBannersAndLabelledButtonsHaveAPlainFieldForTheirLabel) {
  // The area runs from (x0, y0) up to but not including (x1, y1).
  struct Field {
    const char* path;
    int x0, y0, x1, y1;
  };
  const Field fields[] = {
      {"start/title_banner_cn.svg", 220, 68, 780, 212},
      {"start/title_banner_cnt.svg", 300, 104, 700, 206},
      {"start/title_banner_en.svg", 260, 92, 740, 164},
      {"settings/privacy_button.svg", 160, 44, 520, 112},
      {"settings/support_button.svg", 160, 44, 520, 112},
      {"common/button.svg", 60, 40, 340, 100},
  };
  for (const Field& field : fields) {
    TexturePtr art = Art(field.path);
    // The centre pixel sets the reference colour, so a banner can be recoloured without touching
    // the table.
    const Color32 middle = art->GetPixel((field.x0 + field.x1) / 2, (field.y0 + field.y1) / 2);
    EXPECT_TRUE(Opaque(middle)) << field.path;
    // Strays are counted and checked once per picture; an EXPECT on each pixel could print
    // thousands of failures for one bad field.
    int stray = 0;
    for (int y = field.y0; y < field.y1; ++y) {
      for (int x = field.x0; x < field.x1; ++x) {
        if (!Near(art->GetPixel(x, y), middle, 6)) ++stray;
      }
    }
    EXPECT_EQ(stray, 0) << field.path << ": pixels in the label's field differ from "
                        << Describe(middle);
    EXPECT_TRUE(Transparent(art->GetPixel(1, 1))) << field.path << " is shaped, not a box";
  }
  // These points are the centres of the three fields above, for example (220 + 780) / 2 = 500 and
  // (68 + 212) / 2 = 140, so each stands for its whole field. Keep them in step with the table.
  const Color32 cn = Art("start/title_banner_cn.svg")->GetPixel(500, 140);
  const Color32 cnt = Art("start/title_banner_cnt.svg")->GetPixel(500, 155);
  const Color32 en = Art("start/title_banner_en.svg")->GetPixel(500, 128);
  // Two banners count as different once any single channel is more than 60 apart.
  EXPECT_FALSE(Near(cn, cnt, 60)) << Describe(cn) << " " << Describe(cnt);
  EXPECT_FALSE(Near(cn, en, 60)) << Describe(cn) << " " << Describe(en);
  EXPECT_FALSE(Near(cnt, en, 60)) << Describe(cnt) << " " << Describe(en);
}

// The gate shows its question with these: each has ink in its middle and none in its
// corners, and no two look alike.
TEST_F(ArtProbes, DigitAndSignPicturesAreDistinctShapes) {
  std::vector<std::pair<std::string, TexturePtr>> glyphs;
  for (int d = 1; d <= 9; ++d) {
    const std::string path = "gate/digit_" + std::to_string(d) + ".svg";
    glyphs.emplace_back(path, Art(path));
  }
  glyphs.emplace_back("gate/plus.svg", Art("gate/plus.svg"));
  glyphs.emplace_back("gate/minus.svg", Art("gate/minus.svg"));

  for (const auto& [path, art] : glyphs) {
    // The sizes must be settled before the pairs are compared: MaskDifference walks the first
    // picture's size and reads the second at the same coordinates.
    ASSERT_EQ(art->Width(), 120) << path << ": the question lays them out in equal cells";
    ASSERT_EQ(art->Height(), 160) << path;
    const int w = art->Width(), h = art->Height();
    // For 120 × 160 this is x from 40 to 79 and y from 60 to 99.
    EXPECT_TRUE(HasInk(*art, w / 3, h * 3 / 8, w * 2 / 3, h * 5 / 8)) << path;
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it take the same type.
    for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}}) {
      EXPECT_TRUE(Transparent(art->GetPixel(x, y))) << path << " at " << x << ", " << y;
    }
  }
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a picture with itself. The limit of 0.05
    // means more than 960 of the 19200 pixels must differ in coverage; colour plays no part.
    for (size_t j = i + 1; j < glyphs.size(); ++j) {
      EXPECT_GT(MaskDifference(*glyphs[i].second, *glyphs[j].second), 0.05)
          << glyphs[i].first << " and " << glyphs[j].first << " look alike";
    }
  }
  // Plus has its upright stroke; minus has none.
  EXPECT_TRUE(Opaque(Art("gate/plus.svg")->GetPixel(60, 52)));
  EXPECT_TRUE(Transparent(Art("gate/minus.svg")->GetPixel(60, 52)));
}

// The title background fills the whole screen: sky above, the sandy yard below.
TEST_F(ArtProbes, TitleBackgroundCoversTheScreen) {
  TexturePtr background = Art("start/title_background.svg");
  ASSERT_EQ(background->Width(), 1920);
  ASSERT_EQ(background->Height(), 1080);
  int holes = 0;
  for (Color32 c : background->Pixels()) {
    // Stricter than Opaque, which accepts alpha from 241: here even a slightly see-through pixel
    // is a hole.
    if (c.a != 255) ++holes;
  }
  EXPECT_EQ(holes, 0);
  const Color32 sky = background->GetPixel(960, 20), yard = background->GetPixel(960, 1070);
  // Sky and yard are told apart by the balance of blue and red, not by an exact shade, so the
  // palette may shift a little.
  EXPECT_GT(sky.b, sky.r + 60) << Describe(sky);
  EXPECT_GT(yard.r, yard.b + 60) << Describe(yard);
}

}  // namespace

namespace {

// A paint swatch is seen as big as it is hit: its blob fills its square, each side with ink within
// a few units of the edge.
TEST_F(ArtProbes, PaintSwatchesFillTheSquareTheyAreHitIn) {
  for (const char* colour : {"red", "orange", "yellow", "green", "teal", "blue", "purple", "pink",
                             "brown", "grey"}) {
    const std::string path = std::string("colouring/swatch_") + colour + ".svg";
    engine::TexturePtr swatch = Art(path);
    const int w = swatch->Width(), h = swatch->Height();
    ASSERT_EQ(w, 150) << path;
    // HasInk leaves out the far bounds, so at width 150 the left strip is x 0 to 5 and the right
    // one 144 to 149. One nearly opaque pixel is enough for a strip, which lets a rounded blob
    // pass by touching each side.
    constexpr int kEdge = 6;
    EXPECT_TRUE(HasInk(*swatch, 0, 0, kEdge, h)) << path << ": left";
    EXPECT_TRUE(HasInk(*swatch, w - kEdge, 0, w, h)) << path << ": right";
    EXPECT_TRUE(HasInk(*swatch, 0, 0, w, kEdge)) << path << ": top";
    EXPECT_TRUE(HasInk(*swatch, 0, h - kEdge, w, h)) << path << ": bottom";
  }
}

}  // namespace
