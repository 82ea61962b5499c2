// The dirt mask: the brush under the finger, the running count of clear pixels, the share test
// and the stepping through the dirt layers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "MaskFixture.h"
#include "engine/ui/Image.h"

using engine::Color32;
using pieces_test::BorderedPicture;
using pieces_test::CountClearPixels;
using pieces_test::DirtMaterial;
using pieces_test::MaskWorld;

namespace {

// Exercises the dirt mask in two ways: by calling Brush with mask pixels, and by pressing a finger
// on the canvas and running frames so that the touch is mapped to a pixel first. Clear pixels are
// counted as strokes land, and CleanPercentage compares their share with a threshold on every
// tenth frame, which is why the tests step to such a frame before asking. A passed test finishes
// the current dirt layer. With a material the mask feeds that layer; without one the picture's own
// copy is erased.
engine::Image& ImageOf(MaskPicture& mask) { return *mask.GetObject().GetComponent<engine::Image>(); }

// The mask keeps its clear count as it paints instead of scanning the texture, so a pixel counted
// twice or missed would stay wrong from then on. Comparing with a full scan after each stroke pins
// an error to the stroke that caused it.
TEST(MaskPictureTest, RunningClearCountMatchesAFullRecountAfterEveryStroke) {
  struct Case {
    const char* name;
    bool layerMode;
    int border;
    int brush;
  };
  const Case cases[] = {
      {"layer mode, clear border", true, 12, 9},
      {"erase mode, clear border", false, 12, 9},
      {"layer mode, no border, big brush", true, 0, 30},
      {"erase mode, brush of one pixel", false, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaskWorld world;
    MaskPicture& mask = world.Picture(BorderedPicture(97, 61, c.border), {97, 61},
                                      c.layerMode ? DirtMaterial(true, true, true) : nullptr,
                                      c.brush);
    ASSERT_NE(mask.MaskTexture(), nullptr);
    EXPECT_EQ(mask.ClearPixels(), CountClearPixels(*mask.MaskTexture())) << "after Init";
    // A fixed seed repeats the same strokes from run to run, so the stroke number in a failure
    // message can be reproduced.
    std::mt19937 random(7);
    // Centres beyond every edge as well as inside, so discs are cut by the mask's edges and
    // overlap earlier ones.
    std::uniform_int_distribution<int> x(-c.brush - 5, 97 + c.brush + 5);
    // With a brush of 9 the rows run from -14 to 75, while the mask has rows 0 to 60. A disc
    // centred at 75 reaches up only to 66 and misses the mask altogether, which must count as
    // nothing cleared.
    std::uniform_int_distribution<int> y(-c.brush - 5, 61 + c.brush + 5);
    for (int stroke = 0; stroke < 300; ++stroke) {
      int64_t before = mask.ClearPixels();
      int64_t cleared = mask.Brush({x(random), y(random)});
      ASSERT_EQ(mask.ClearPixels(), CountClearPixels(*mask.MaskTexture())) << "stroke " << stroke;
      // Brush returns the pixels it has newly cleared, not the area of its disc: pixels that were
      // already clear, in the border or under an earlier stroke, add nothing.
      ASSERT_EQ(mask.ClearPixels() - before, cleared);
    }
    // The texture is fetched again below because ReInit may replace it; a pointer kept from before
    // could refer to the old mask.
    mask.ReInit();
    EXPECT_EQ(mask.ClearPixels(), CountClearPixels(*mask.MaskTexture())) << "after ReInit";
  }
}

TEST(MaskPictureTest, RubbingWithAFingerKeepsTheCountExactOnEveryFrame) {
  MaskWorld world;
  MaskPicture& mask = world.Picture(BorderedPicture(200, 120, 20), {200, 120},
                                    DirtMaterial(true, false, false), 25);
  world.Press({-90, -50});
  for (int frame = 0; frame < 60; ++frame) {
    // The finger goes from x -90 to 87 and zigzags between y -50 and 49, so it stays on the 200 ×
    // 120 picture while crossing both its clear border and its opaque middle.
    world.MoveTo({-90.0f + frame * 3.0f, -50.0f + (frame % 12) * 9.0f});
    world.Frame();
    ASSERT_EQ(mask.ClearPixels(), CountClearPixels(*mask.MaskTexture())) << "frame " << frame;
  }
  // Compared with an untouched picture's border, to show that the strokes did clear something and
  // the equal counts above were not just those of an idle mask.
  EXPECT_GT(mask.ClearPixels(), CountClearPixels(*BorderedPicture(200, 120, 20)));
}

TEST(MaskPictureTest, TheShareMustBeAboveTheThresholdAndIsAskedOnlyEveryTenthFrame) {
  MaskWorld world;
  // 10 × 10 opaque pixels and a brush of one pixel: each stroke clears exactly one.
  MaskPicture& mask = world.Picture(BorderedPicture(10, 10, 0), {10, 10},
                                    DirtMaterial(false, false, true), 0);
  // Goes row by row and leaves only pixel (9, 9) opaque: 99 of 100 are clear.
  for (int i = 0; i < 99; ++i) mask.Brush({i % 10, i / 10});
  world.FramesToShareTest();
  EXPECT_FALSE(mask.CleanPercentage(0.99f)) << "exactly 0.99 clear is not above 0.99";
  EXPECT_TRUE(mask.IsActive());

  mask.Brush({9, 9});
  // One frame past a multiple of ten. The whole picture is clear by now, so the refusal can only
  // come from the frame number.
  world.Frame();
  EXPECT_FALSE(mask.CleanPercentage(0.99f)) << "frame " << engine::Time::FrameCount();
  world.FramesToShareTest();
  // A passing call is more than a question: it also ends the painting, so asking changes the
  // state.
  EXPECT_TRUE(mask.CleanPercentage(0.99f));
  EXPECT_FALSE(mask.IsActive()) << "painting stops until the next level's ReInit";
}

TEST(MaskPictureTest, OnlyTheDirtLayerSetIsCleanedAndThenNothingIsLeft) {
  MaskWorld world;
  MaskPicture& mask = world.Picture(BorderedPicture(40, 40, 0), {40, 40},
                                    DirtMaterial(false, false, true), 100);
  // Taken after Init has run, because Init gives the image its own copy of the material. The
  // authored one would show none of the changes checked below.
  engine::Material& material = *ImageOf(mask).GetMaterial();
  // No layer is chosen until the first stroke, which picks it from the factors set in the material
  // and binds the mask to that layer's texture slot.
  EXPECT_EQ(mask.Mask(), MaskPicture::EMask::Unknown);
  mask.Brush({20, 20});  // the brush covers the whole picture
  EXPECT_EQ(mask.Mask(), MaskPicture::EMask::Dirty);
  EXPECT_EQ(material.GetTexture("_DirtyTexFactor").get(), mask.MaskTexture());
  EXPECT_FALSE(material.HasTexture("_DustTexFactor"));
  EXPECT_FALSE(material.HasTexture("_RockTexFactor"));

  world.FramesToShareTest();
  ASSERT_TRUE(mask.CleanPercentage(mask.NeedCleanPercentage()));
  // A finished layer is switched off by setting its factor to 0, and with dust and rock already at
  // 0 there is no layer to go on to.
  EXPECT_EQ(material.GetFloat("_DirtyFactor"), 0.0f);
  EXPECT_EQ(mask.Mask(), MaskPicture::EMask::Finished);
}

TEST(MaskPictureTest, TheMaterialIsTheImagesOwnCopyTintedLikeTheImage) {
  MaskWorld world;
  engine::MaterialPtr authored = DirtMaterial(true, true, true);
  engine::Image& image = world.ui.AddImage("Piece", {0, 0}, {30, 30});
  image.SetSprite(engine::Sprite::WholeTexture(BorderedPicture(30, 30, 0)));
  // Colour and material are both set before Init, since Init makes the copy and gives it the
  // image's tint.
  image.SetColor({0.5f, 0.8f, 1.0f, 1.0f});
  MaskPicture& mask = image.GetObject().AddComponent<MaskPicture>();
  MaskWorld::SetMaterial(mask, authored);
  mask.Init();
  ASSERT_NE(image.GetMaterial(), nullptr);
  EXPECT_NE(image.GetMaterial(), authored);
  EXPECT_EQ(image.GetMaterial()->GetColor("_Color"), image.GetColor());
  mask.Brush({15, 15});
  // Finishes the current layer without waiting for a tenth frame or for enough clear pixels. The
  // single stroke before it has made dust the current layer.
  mask.CleanImmediate();
  EXPECT_EQ(image.GetMaterial()->GetFloat("_DustFactor"), 0.0f);
  EXPECT_EQ(authored->GetFloat("_DustFactor"), 1.0f) << "the authored material is left alone";
}

TEST(MaskPictureTest, AutoActiveGoesThroughEveryLayerAndReportsTheEndOnceMore) {
  MaskWorld world;
  MaskPicture& mask = world.Picture(BorderedPicture(20, 20, 0), {20, 20},
                                    DirtMaterial(true, true, false), 50);
  // With this flag on, CleanPercentage itself moves to the next layer and answers false while
  // doing so. Here three full rubs are needed: one for dust, one for rock, and one that returns
  // true.
  testsupport::SetField(mask, "_autoActive", true);
  engine::Material& material = *ImageOf(mask).GetMaterial();
  const engine::Texture* firstMask = mask.MaskTexture();

  mask.Brush({10, 10});
  world.FramesToShareTest();
  EXPECT_FALSE(mask.CleanPercentage(0.5f)) << "the rock is still there";
  EXPECT_EQ(material.GetFloat("_DustFactor"), 0.0f);
  EXPECT_NE(mask.MaskTexture(), firstMask) << "a fresh mask for the rock";
  // The fresh mask comes from a picture without a border, so the count goes from 400 back to 0; a
  // count left over would pass the next share test without any rubbing.
  EXPECT_EQ(mask.ClearPixels(), 0);
  EXPECT_EQ(mask.Mask(), MaskPicture::EMask::Rock);

  mask.Brush({10, 10});
  // Checked after a stroke: the layer's slot must hold the new mask, or the rubbing would not show
  // on the rock.
  EXPECT_EQ(material.GetTexture("_RockTexFactor").get(), mask.MaskTexture());
  world.FramesToShareTest();
  EXPECT_FALSE(mask.CleanPercentage(0.5f));
  EXPECT_EQ(material.GetFloat("_RockFactor"), 0.0f);

  mask.Brush({10, 10});
  EXPECT_EQ(mask.Mask(), MaskPicture::EMask::Finished);
  world.FramesToShareTest();
  EXPECT_TRUE(mask.CleanPercentage(0.5f)) << "one more full rub with nothing left";
}

TEST(MaskPictureTest, ReInitRightAfterInitKeepsTheFirstMask) {
  MaskWorld world;
  MaskPicture& mask = world.Picture(BorderedPicture(30, 30, 5), {30, 30},
                                    DirtMaterial(true, true, true));
  const engine::Texture* first = mask.MaskTexture();
  // Nothing has been rubbed yet, so the mask is still fresh and is kept rather than built again.
  mask.ReInit();
  EXPECT_EQ(mask.MaskTexture(), first);
  mask.Brush({15, 15});
  mask.ReInit();
  EXPECT_NE(mask.MaskTexture(), first) << "after a stroke the next layer gets a fresh mask";
  // The border alone is 30 × 30 - 20 × 20 = 500 clear pixels. The stroke had cleared all 900, so
  // the count must start over with the new mask.
  EXPECT_EQ(mask.ClearPixels(), CountClearPixels(*BorderedPicture(30, 30, 5)));
}

TEST(MaskPictureTest, ForceStopSuspendsTheBrushUnderAHeldFinger) {
  MaskWorld world;
  MaskPicture& mask =
      world.Picture(BorderedPicture(100, 100, 0), {100, 100}, DirtMaterial(true, true, true), 10);
  mask.SetForceStop(true);
  world.Press({0, 0});
  for (int i = 0; i < 5; ++i) world.Frame();
  EXPECT_EQ(mask.ClearPixels(), 0);
  // The finger has stayed down throughout, so painting must resume on the next frame without a new
  // press.
  mask.SetForceStop(false);
  world.Frame();
  EXPECT_GT(mask.ClearPixels(), 0);
  EXPECT_EQ(mask.MaskTexture()->GetPixel(50, 50).a, 0);
}

TEST(MaskPictureTest, AThumbRestingAtTheEdgeLeavesTheRubbingToTheOtherFinger) {
  MaskWorld world;
  MaskPicture& mask =
      world.Picture(BorderedPicture(200, 100, 0), {200, 100}, DirtMaterial(true, true, true), 10);
  world.ui.fingers.Press(0, world.ui.Screen({-945, -300}));  // holding the tablet
  world.Frame();
  world.Frame();
  world.ui.fingers.Press(1, world.ui.Screen({-80, 0}));
  // Moves 10 units a frame from -80 to 80, so discs of radius 10 overlap and leave no gap at the
  // picture's centre, pixel (100, 50).
  for (int step = 0; step <= 16; ++step) {
    world.ui.fingers.MoveTo(1, world.ui.Screen({-80.0f + 10 * step, 0}));
    world.Frame();
  }
  EXPECT_GT(mask.ClearPixels(), 0) << "the rubbing finger cleans";
  EXPECT_EQ(mask.MaskTexture()->GetPixel(100, 50).a, 0) << "along its path";
  // Lifting the finger leaves the thumb alone on the glass: it rests off the picture.
  world.ui.fingers.Lift(1);
  world.Frame();
  // Read one frame after the lift, so that whatever the rubbing finger still painted is already in
  // the count and a later rise could only come from the thumb.
  const int64_t cleared = mask.ClearPixels();
  for (int i = 0; i < 5; ++i) world.Frame();
  EXPECT_EQ(mask.ClearPixels(), cleared);
}

// The point under the finger must itself lie on the picture. Brush called directly is different:
// it accepts centres outside the mask and clears the part of the disc that reaches in.
TEST(MaskPictureTest, AFingerOffThePictureNeverPaints) {
  MaskWorld world;
  MaskPicture& mask =
      world.Picture(BorderedPicture(100, 100, 0), {100, 100}, DirtMaterial(true, true, true), 30);
  world.Press({80, 0});  // 30 units right of the picture: the brush would reach into it
  for (int i = 0; i < 5; ++i) world.Frame();
  EXPECT_EQ(mask.ClearPixels(), 0);
}

// Points no int can hold (far off screen, or through a squashed picture) are no mask pixel;
// cast to int they would be undefined and the brush's sums would overflow.
TEST(MaskPictureTest, APointNoPixelCanHoldIsOffTheMask) {
  MaskWorld world;
  MaskPicture& mask =
      world.Picture(BorderedPicture(100, 100, 0), {100, 100}, DirtMaterial(true, true, true), 30);
  glm::ivec2 pixel;
  // 3e9 is above the largest 32-bit int, about 2.1e9. NaN makes every ordered comparison false, so
  // a check that only looks for values too small or too large would let it through.
  for (glm::vec2 screen : {glm::vec2(3e9f, 0), glm::vec2(0, -3e9f), glm::vec2(1e38f, 1e38f),
                           glm::vec2(INFINITY, 0), glm::vec2(NAN, NAN)}) {
    SCOPED_TRACE(testing::Message() << screen.x << ", " << screen.y);
    EXPECT_FALSE(mask.ScreenToMaskPixel(screen, pixel));
  }
  // A finger far off screen (a touch the window reports outside itself) rubs nothing.
  for (glm::vec2 canvas : {glm::vec2(3e9f, 0), glm::vec2(0, -3e9f)}) {
    world.Press(canvas);
    world.Frame();
    world.Lift();
    world.Frame();
  }
  EXPECT_EQ(mask.ClearPixels(), 0);
}

TEST(MaskPictureTest, TheBrushClearsUnderTheFingerAtAnyDisplaySize) {
  struct Case {
    const char* name;
    glm::vec2 shown;
  };
  for (const Case& c : {Case{"native size", {200, 100}}, Case{"half size", {100, 50}},
                        Case{"double size", {400, 200}}}) {
    SCOPED_TRACE(c.name);
    MaskWorld world;
    // The picture sits off the canvas centre, so a mapping that forgot its position would clear
    // the wrong pixel.
    MaskPicture& mask = world.Picture(BorderedPicture(200, 100, 0), c.shown,
                                      DirtMaterial(true, true, true), 8, {100, -40});
    // Three quarters across and a quarter up from the bottom: mask pixel (150, 75).
    world.Press(glm::vec2(100, -40) + glm::vec2(0.25f, -0.25f) * c.shown);
    world.Frame();
    world.Frame();
    EXPECT_EQ(mask.MaskTexture()->GetPixel(150, 75).a, 0);
    // Ten rows from the centre of a brush of 8. It stays opaque at every display size because the
    // brush is measured in mask pixels, not in the units shown.
    EXPECT_EQ(mask.MaskTexture()->GetPixel(150, 75 + 10).a, 255);
    EXPECT_EQ(mask.MaskTexture()->GetPixel(50, 25).a, 255) << "the mirror point stays dirty";
    glm::ivec2 pixel;
    ASSERT_TRUE(mask.ScreenToMaskPixel(mask.MaskPixelToScreen({150, 75}), pixel));
    EXPECT_EQ(pixel, glm::ivec2(150, 75)) << "screen and mask pixels map both ways";
  }
}

TEST(MaskPictureTest, APictureWithFewerPixelsIsTouchedAndCleanedLikeTheAuthoredOne) {
  // A 1280 × 720 window: the picture is rasterised at 1, at the window's 2/3 or at a half, a
  // 300 × 200 picture with a clear border of 30 canvas units, and one stroke rubs across it.
  struct Case {
    float scale;
  };
  const glm::vec2 shown{300, 200};
  const glm::vec2 centre{100, -40};
  // The picture reaches 150 units to each side and its border takes the outer 30, so -140 is in
  // the clear part and -100 in the opaque part.
  const glm::vec2 clearBorder = centre + glm::vec2(-140, 0), opaque = centre + glm::vec2(-100, 0);
  const glm::vec2 onStroke = centre + glm::vec2(0, 20), offStroke = centre + glm::vec2(0, -60);
  std::optional<double> authoredShare;
  for (const Case c : {Case{1.0f}, Case{2.0f / 3.0f}, Case{0.5f}}) {
    SCOPED_TRACE(c.scale);
    MaskWorld world({1280, 720});
    // Canvas units to picture pixels. At 2/3 the picture is 200 × 133 with a border of 20, and the
    // brush of 20 becomes 13.
    auto pixels = [&](float units) { return static_cast<int>(std::lround(units * c.scale)); };
    MaskPicture& mask = world.Picture(BorderedPicture(pixels(shown.x), pixels(shown.y), pixels(30)),
                                      shown, DirtMaterial(true, true, true), 20, centre, c.scale);
    EXPECT_EQ(mask.BrushPixels(), pixels(20));
    auto alphaUnder = [&](glm::vec2 canvasPoint) {
      glm::ivec2 pixel;
      EXPECT_TRUE(mask.ScreenToMaskPixel(world.ui.Screen(canvasPoint), pixel));
      return static_cast<int>(mask.MaskTexture()->GetPixel(pixel.x, pixel.y).a);
    };
    EXPECT_EQ(alphaUnder(clearBorder), 0) << "a touch on the clear border";
    EXPECT_EQ(alphaUnder(opaque), 255) << "a touch on the picture";
    // The clear border is already 26,400 of the 60,000 pixels at full scale, so it is subtracted
    // to leave what the stroke cleaned.
    const int64_t clearBefore = mask.ClearPixels();

    world.Press(centre + glm::vec2(-90, 20));
    for (int step = 0; step <= 18; ++step) {
      world.MoveTo(centre + glm::vec2(-90.0f + 10.0f * step, 20));
      world.Frame();
    }
    world.Lift();
    world.Frame();
    EXPECT_EQ(alphaUnder(onStroke), 0) << "cleaned under the stroke";
    EXPECT_EQ(alphaUnder(offStroke), 255) << "a brush's width below it is still dirty";
    // The share of the picture the stroke cleaned, whatever its pixels.
    const engine::Texture& texture = *mask.MaskTexture();
    const double total = static_cast<double>(texture.Width()) * texture.Height();
    const double share = static_cast<double>(mask.ClearPixels() - clearBefore) / total;
    // A stroke 180 long and 40 wide with round ends covers about 0.14 of the picture, so 0.05
    // shows that it really painted along its path.
    EXPECT_GT(share, 0.05);
    // The first case, at scale 1, sets the reference, so it has to stay first. The 8% margin
    // leaves room for rounding: 13 pixels at 2/3 are 19.5 units instead of 20.
    if (!authoredShare) {
      authoredShare = share;
    } else {
      EXPECT_NEAR(share, *authoredShare, *authoredShare * 0.08);
    }
  }
}

TEST(MaskPictureTest, EraseModeRubsThePictureItselfAndLeavesTheCachedOneAlone) {
  MaskWorld world;
  engine::TexturePtr cached = BorderedPicture(60, 60, 0);
  MaskPicture& mask = world.Picture(cached, {60, 60}, nullptr, 6);
  engine::Image& image = ImageOf(mask);
  // The sprite shows the mask's own copy of the picture. The cached texture is read-only and may
  // be shared, so strokes must not reach it.
  EXPECT_EQ(image.GetSprite()->texture.get(), mask.MaskTexture());
  EXPECT_EQ(image.GetMaterial(), nullptr);
  mask.Brush({30, 30});
  EXPECT_EQ(image.GetSprite()->texture->GetPixel(30, 30).a, 0);
  EXPECT_EQ(cached->GetPixel(30, 30).a, 255);
  EXPECT_EQ(mask.Mask(), MaskPicture::EMask::Unknown) << "erase mode has no layers";
  // Centres 4 pixels apart with a radius of 6 leave no gap. The worst pixel is the corner (59,
  // 59), about 4.2 from the last centre at (56, 56).
  for (int y = 0; y < 60; y += 4)
    for (int x = 0; x < 60; x += 4) mask.Brush({x, y});
  world.FramesToShareTest();
  EXPECT_TRUE(mask.CleanPercentage(0.99f)) << "the cover is gone";
  EXPECT_FALSE(mask.IsActive());
}

TEST(MaskPictureTest, WithoutAPictureNothingIsMadeAndTheShareTestSaysNo) {
  MaskWorld world;
  engine::Image& image = world.ui.AddImage("Empty", {0, 0}, {50, 50});
  MaskPicture& mask = image.GetObject().AddComponent<MaskPicture>();
  mask.Init();
  EXPECT_FALSE(mask.IsActive());
  EXPECT_EQ(mask.MaskTexture(), nullptr);
  world.FramesToShareTest();
  // Asked on a tenth frame with a threshold of 0, so neither the frame nor the threshold explains
  // the refusal: there is no mask to measure.
  EXPECT_FALSE(mask.CleanPercentage(0.0f));
  EXPECT_EQ(mask.Brush({1, 1}), 0);
}

}  // namespace
