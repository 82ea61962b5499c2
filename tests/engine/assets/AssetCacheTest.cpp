/*
 * Checks how AssetCache turns SVG and PNG paths into shared textures and sprites: at what size,
 * under which key, at what moment, and for how long they are kept. The fixture's tests load a
 * two-coloured SVG from the source tree, or files they write to a scratch folder, and compare
 * pixels, entry counts and pointers. The later ones follow a waiting sprite further, from Image
 * through the canvas's draw list and in places into a headless back end, because being drawn is
 * what makes its picture. The closing test takes the same path from a scene text and looks into
 * the shared cache instead of one of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ImageLoader.h"
#include "engine/core/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"

using namespace engine;

namespace {

// Red and blue are the halves of the SVG fixture; magenta is what a placeholder's first pixel must
// be.
constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kMagenta{255, 0, 255, 255};

// GoogleTest builds a new fixture object for each test, so every cache starts empty and the exact
// entry counts below hold whatever ran before.
class AssetCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Relative names such as halves.svg resolve against this folder; files written to scratch are
    // asked for by their full path.
    cache.SetRoot(std::string(RELICYARD_SOURCE_DIR) + "/tests/engine/assets/fixtures");
    // One folder a test: ctest runs this fixture's tests side by side, each removing its own.
    scratch =
        std::filesystem::temp_directory_path() /
        ("relicyard-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(scratch);
  }
  // Runs after a failed ASSERT as well, so a failing test leaves no folder behind.
  void TearDown() override { std::filesystem::remove_all(scratch); }

  AssetCache cache;
  std::filesystem::path scratch;
};

TEST_F(AssetCacheTest, SvgIsRasterisedAtTheRequestedSize) {
  struct Case {
    int width, height;
    int expectedWidth, expectedHeight;
  };
  // The fixture is 100 × 50: red on the left half, blue on the right.
  const Case cases[] = {{200, 100, 200, 100}, {40, 20, 40, 20}, {80, 0, 80, 40}};
  // A side of 0 is left open and follows the file's 2:1 shape: 80 × 0 becomes 80 × 40.
  for (const Case& c : cases) {
    TexturePtr texture = cache.LoadTexture("halves.svg", c.width, c.height);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(cache.IsPlaceholder(*texture));
    EXPECT_EQ(texture->Width(), c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(texture->Height(), c.expectedHeight) << c.width << "x" << c.height;
    // The samples lie in the middle of each half, away from the seam where the colours may blend:
    // for 40 × 20 they are at (10, 10) and (30, 10).
    int w = texture->Width(), h = texture->Height();
    EXPECT_EQ(texture->GetPixel(w / 4, h / 2), kRed) << c.width << "x" << c.height;
    EXPECT_EQ(texture->GetPixel(w * 3 / 4, h / 2), kBlue) << c.width << "x" << c.height;
  }
  EXPECT_EQ(cache.Count(), 3u) << "each size is its own entry";
  // Compares pointers, not pixels: a repeated request must hand out the very same texture.
  EXPECT_EQ(cache.LoadTexture("halves.svg", 40, 20), cache.LoadTexture("halves.svg", 40, 20));
}

TEST_F(AssetCacheTest, PngLoadsAtItsOwnSizeWhateverIsAsked) {
  Texture source(6, 3, "strip");
  source.Fill(kBlue);
  // One half-transparent pixel in the last corner shows whether alpha is kept apart from colour;
  // multiplied in, its red of 10 would come back as about 5. Being at (5, 2), it also catches a
  // flipped picture.
  source.SetPixel(5, 2, {10, 20, 30, 128});
  std::string path = (scratch / "strip.png").string();
  ASSERT_TRUE(SaveTexturePng(source, path));

  TexturePtr a = cache.LoadTexture(path);
  // The 50 × 50 must neither stretch the PNG nor become part of its key, or there would be two
  // entries with the same pixels.
  TexturePtr b = cache.LoadTexture(path, 50, 50);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b) << "one entry for every request of a PNG";
  EXPECT_EQ(a->Width(), 6);
  EXPECT_EQ(a->Height(), 3);
  EXPECT_EQ(a->GetPixel(0, 0), kBlue);
  EXPECT_EQ(a->GetPixel(5, 2), (Color32{10, 20, 30, 128})) << "straight alpha kept";

  // The sprite has to wrap the texture already cached rather than decode the file a second time.
  SpritePtr sprite = cache.LoadSprite(path);
  EXPECT_EQ(sprite->texture, a);
  EXPECT_EQ(sprite->NativeSize(), glm::vec2(6, 3));
  EXPECT_EQ(cache.LoadSprite(path), sprite);
}

TEST_F(AssetCacheTest, MissingOrBrokenPicturesGiveAPlaceholderAndOneLogLine) {
  std::string broken = (scratch / "broken.png").string();
  std::ofstream(broken) << "this is not a picture";
  // SDL_image leaks a little of each SVG it cannot parse: such files must not reach it.
  std::string brokenSvg = (scratch / "broken.svg").string();
  std::ofstream(brokenSvg) << "this is not a picture";
  struct Case {
    std::string path;
    int width, height;
  };
  // Covers a missing file and an unreadable one, for both formats, with and without a size asked
  // for.
  const Case cases[] = {
      {"no-such-picture.svg", 30, 30}, {broken, 0, 0}, {brokenSvg, 0, 0}, {"missing.png", 0, 0}};
  for (const Case& c : cases) {
    // A new capture for each case, so the count of one below belongs to this path alone.
    LogCapture log;
    TexturePtr texture = cache.LoadTexture(c.path, c.width, c.height);
    ASSERT_TRUE(texture) << c.path;
    EXPECT_TRUE(cache.IsPlaceholder(*texture)) << c.path;
    EXPECT_EQ(texture->GetPixel(0, 0), kMagenta) << c.path;
    // With no size asked and no readable file there is no size to hold the placeholder to.
    if (c.width > 0) {
      EXPECT_EQ(texture->Width(), c.width) << "the size asked for";
    }
    ASSERT_EQ(log.Entries().size(), 1u) << c.path;
    // rfind with a start of 0 can only match at the beginning, so a result of 0 means the line
    // starts with the prefix.
    EXPECT_EQ(log.Entries()[0].text.rfind("ASSETS: ", 0), 0u) << log.Entries()[0].text;
    EXPECT_NE(log.Entries()[0].text.find(c.path), std::string::npos) << log.Entries()[0].text;

    // The failed texture stays cached, so the sprite request for the same path and size finds the
    // placeholder instead of trying the file again.
    cache.LoadSprite(c.path, c.width, c.height);
    EXPECT_EQ(log.Entries().size(), 1u) << "asking again does not log again";
  }
}

TEST_F(AssetCacheTest, SizesBeyondTheLimitGiveASmallPlaceholderWithoutRasterising) {
  std::string big = (scratch / "big.svg").string();
  // Here the excessive size comes from the file itself, so a check of the requested numbers alone
  // would miss it.
  std::ofstream(big)
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"/>)";
  struct Case {
    std::string path;
    int width, height;
  };
  // The open side counts too: a height of 100000 implies a width of 200000 for the 2:1 fixture.
  // The first case is the largest int, where careless size arithmetic would overflow.
  const Case cases[] = {{"halves.svg", 2147483647, 0},
                        {"halves.svg", 0, 100000},
                        {big, 0, 0},
                        {"halves.svg", 16000, 0}};
  for (const Case& c : cases) {
    LogCapture log;
    TexturePtr texture = cache.LoadTexture(c.path, c.width, c.height);
    ASSERT_TRUE(texture) << c.path;
    EXPECT_TRUE(cache.IsPlaceholder(*texture)) << c.path << " " << c.width << "x" << c.height;
    // Elsewhere a placeholder takes the size asked for; here that would itself be the huge
    // allocation the limit prevents.
    EXPECT_LE(texture->Width(), kMaxPictureSide);
    EXPECT_LE(texture->Height(), kMaxPictureSide);
    EXPECT_EQ(log.Entries().size(), 1u) << c.path;
  }
}

TEST_F(AssetCacheTest, UnloadUnusedAssetsDropsOnlyWhatNobodyHolds) {
  // Five entries, each with a different owner: a held texture, a held sprite, two results dropped
  // at once, and a sprite that is dropped while its texture is held.
  TexturePtr heldTexture = cache.LoadTexture("halves.svg", 10, 5);
  SpritePtr heldSprite = cache.LoadSprite("halves.svg", 20, 10);
  cache.LoadSprite("halves.svg", 30, 15);
  cache.LoadTexture("halves.svg", 40, 20);
  TexturePtr textureOfSprite = cache.LoadSprite("halves.svg", 50, 25)->texture;
  ASSERT_EQ(cache.Count(), 5u);

  // Only the 30 × 15 and 40 × 20 entries go. Holding either the sprite or just its texture is
  // enough to keep an entry.
  EXPECT_EQ(cache.UnloadUnusedAssets(), 2u);
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 10, 5)) << "its texture is held";
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 20, 10)) << "its sprite is held";
  EXPECT_FALSE(cache.IsLoaded("halves.svg", 30, 15));
  EXPECT_FALSE(cache.IsLoaded("halves.svg", 40, 20));
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 50, 25)) << "the sprite's texture is held";

  // A second handle to the same texture; the entry is free only when both are reset.
  TexturePtr before = heldTexture;
  heldTexture.reset();
  before.reset();
  heldSprite.reset();
  textureOfSprite.reset();
  EXPECT_EQ(cache.UnloadUnusedAssets(), 3u);
  EXPECT_EQ(cache.Count(), 0u);
}

TEST_F(AssetCacheTest, APictureForWhenItIsShownIsDrawnOnlyThen) {
  // Both sides are given, which is what lets the sprite know its size without opening the file.
  SpritePtr sprite = cache.LoadSpriteWhenShown("halves.svg", 60, 30);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->NativeSize(), glm::vec2(60, 30)) << "its size is known before it is drawn";
  EXPECT_EQ(sprite->texture, nullptr);
  EXPECT_FALSE(cache.IsLoaded("halves.svg", 60, 30));
  EXPECT_EQ(cache.LoadSpriteWhenShown("halves.svg", 60, 30), sprite) << "one entry";

  // A copy (one with a pivot of its own) draws it for both.
  Sprite copy = *sprite;
  // Changing the pivot makes the copy a different sprite, yet it must still share the one picture
  // with the original.
  copy.pivot = {0, 0};
  // Asking through the copy fills the cache entry and the original sprite as well, so neither
  // rasterises the file again.
  const TexturePtr& texture = copy.EnsureTexture();
  ASSERT_TRUE(texture);
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 60, 30));
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(sprite->EnsureTexture(), texture);
  // A plain load now finds the entry that began as a waiting one; both ways of loading use the
  // same key.
  EXPECT_EQ(cache.LoadSprite("halves.svg", 60, 30), sprite);
  EXPECT_EQ(texture->GetPixel(10, 15), kRed);
  EXPECT_EQ(texture->GetPixel(50, 15), kBlue);
  // The rasteriser rounds 100 × 0.6 up to 61: the sprites take the size drawn, as a sprite
  // loaded at once would have.
  EXPECT_EQ(cache.LoadTexture("halves.svg", 60, 30)->Width(), texture->Width());
  EXPECT_EQ(sprite->NativeSize(), glm::vec2(texture->Width(), texture->Height()));
  EXPECT_EQ(copy.NativeSize(), sprite->NativeSize());
}

// A screen shown for the first time makes all its pictures in the one frame that builds its
// draw list: each goes to a window's back end as it is made and lets its CPU copy go there and
// then, so the frame never holds every new picture's pixels at once; one the frame then leaves
// undrawn (off the screen) gives its SDL texture back at the frame's end. A picture loaded to
// be read is not handed over.
TEST_F(AssetCacheTest, APictureMadeForDrawingIsUploadedAtOnceAndLetsItsCopyGo) {
  auto backend = SdlRenderBackend::CreateHeadless(200, 200);
  ASSERT_TRUE(backend);
  backend->SetPictureRelease(true, 2);
  // Plays one whole frame. What the list leaves out counts as undrawn when the frame ends, which
  // is when its SDL texture can go.
  auto frame = [&](const DrawList& quads) {
    backend->BeginFrame(Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
  };
  for (int i = 0; i < 3; ++i) frame({});  // past the first idle frames
  std::vector<const Texture*> handed;
  // Stands in for the window: the cache calls this for each picture made for drawing, and the
  // upload lets the CPU copy go at once. The recorded addresses show how often it was called.
  cache.SetMadeForDrawing([&](const Texture& texture) {
    handed.push_back(&texture);
    backend->UploadNow(texture);
  });
  SpritePtr shown = cache.LoadSpriteWhenShown("halves.svg", 60, 30);
  SpritePtr offScreen = cache.LoadSpriteWhenShown("halves.svg", 40, 20);

  shown->EnsureTexture();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_TRUE(shown->texture->PixelsReleased()) << "gone before the next picture is made";
  EXPECT_EQ(backend->GpuTextureCount(), 1u);
  offScreen->EnsureTexture();
  EXPECT_EQ(handed.size(), 2u);
  EXPECT_TRUE(offScreen->texture->PixelsReleased());
  EXPECT_EQ(backend->GpuTextureCount(), 2u);

  // The quad holds a bare texture pointer; the shown sprite keeps the texture alive for both
  // frames. offScreen is uploaded but never put in a list.
  const auto drawn = rendertest::QuadAround({100, 100}, 80, 0, shown->texture.get());
  frame({drawn});
  EXPECT_EQ(backend->GpuTextureCount(), 1u) << "the picture left undrawn went at the frame's end";
  frame({drawn});
  EXPECT_EQ(backend->GpuTextureCount(), 1u) << "the one drawn stays";

  // A size not used before, so this really makes a picture; loaded for reading, it must not reach
  // the callback and keeps its pixels.
  TexturePtr read = cache.LoadTexture("halves.svg", 80, 40);
  EXPECT_EQ(handed.size(), 2u);
  EXPECT_FALSE(read->PixelsReleased());
  // This picture has lost both its CPU copy and its SDL texture by now, so reading a pixel has to
  // bring the contents back.
  EXPECT_EQ(offScreen->texture->GetPixel(5, 10), kRed) << "a reader gets the same pixels back";
  // The callback refers to the local backend and list, while the cache belongs to the fixture and
  // outlives them, so it is taken off before they go.
  cache.SetMadeForDrawing(nullptr);
}

TEST_F(AssetCacheTest, PicturesWhoseSizeOnlyTheFileTellsLoadAtOnce) {
  Texture source(6, 3, "strip");
  source.Fill(kBlue);
  std::string png = (scratch / "strip.png").string();
  ASSERT_TRUE(SaveTexturePng(source, png));
  struct Case {
    std::string path;
    int width, height;
  };
  // A PNG ignores the size asked for, and an SVG with an open side needs the file's proportions.
  // In these cases the true size cannot be promised beforehand, so the sprite arrives with its
  // texture.
  const Case cases[] = {{png, 6, 3}, {"halves.svg", 80, 0}, {"halves.svg", 0, 0}};
  for (const Case& c : cases) {
    SpritePtr sprite = cache.LoadSpriteWhenShown(c.path, c.width, c.height);
    ASSERT_TRUE(sprite && sprite->texture) << c.path << " " << c.width << "x" << c.height;
    EXPECT_EQ(sprite->NativeSize(),
              glm::vec2(sprite->texture->Width(), sprite->texture->Height()));
  }
}

TEST_F(AssetCacheTest, PicturesWaitingToBeShownAreUnloadedLikeOthers) {
  SpritePtr held = cache.LoadSpriteWhenShown("halves.svg", 20, 10);
  cache.LoadSpriteWhenShown("halves.svg", 30, 15);
  SpritePtr shown = cache.LoadSpriteWhenShown("halves.svg", 40, 20);
  shown->EnsureTexture();
  cache.LoadSpriteWhenShown("halves.svg", 50, 25)->EnsureTexture();
  // Waiting entries count like drawn ones: two of the four have no texture yet.
  ASSERT_EQ(cache.Count(), 4u);
  // The two nobody holds go, one still waiting (30 × 15) and one already drawn (50 × 25).
  EXPECT_EQ(cache.UnloadUnusedAssets(), 2u);
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 40, 20));
  EXPECT_EQ(cache.LoadSpriteWhenShown("halves.svg", 20, 10), held) << "kept while held";
  held.reset();
  shown.reset();
  EXPECT_EQ(cache.UnloadUnusedAssets(), 2u);
  EXPECT_EQ(cache.Count(), 0u);
}

TEST_F(AssetCacheTest, OnlyImagesThatAreDrawnMakeTheirPictures) {
  Scene scene;
  Object& root = scene.CreateObject("Canvas", TransformKind::Rect);
  root.AddComponent<Canvas>();
  Object& shown = root.CreateChild("shown", TransformKind::Rect);
  shown.AddComponent<Image>().SetSprite(cache.LoadSpriteWhenShown("halves.svg", 64, 32));
  Object& panel = root.CreateChild("hidden panel", TransformKind::Rect);
  panel.AddComponent<Image>().SetSprite(cache.LoadSpriteWhenShown("halves.svg", 128, 64));
  // Hidden only after its sprite was set, so assigning a sprite must not make the picture either.
  panel.SetActive(false);

  DrawList list;
  // Building the list is the step that makes pictures; no back end is needed for it.
  Canvas::BuildDrawList(scene, list);
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 64, 32));
  EXPECT_FALSE(cache.IsLoaded("halves.svg", 128, 64)) << "a hidden panel's picture waits";
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].texture, cache.LoadTexture("halves.svg", 64, 32).get());

  panel.SetActive(true);
  // Emptied before reuse, so the count below is of this build alone.
  list.clear();
  Canvas::BuildDrawList(scene, list);
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 128, 64)) << "drawn once it is shown";
  EXPECT_EQ(list.size(), 2u);
}

// A strip's far panel lies off the screen: its picture waits until it scrolls into view, so
// a long map opening makes only what shows. A picture already made is built as ever.
TEST_F(AssetCacheTest, AnImageOffTheScreenMakesItsPictureWhenItComesIntoView) {
  Scene scene;
  Object& root = scene.CreateObject("Canvas", TransformKind::Rect);
  root.AddComponent<Canvas>();
  Object& near = root.CreateChild("near panel", TransformKind::Rect);
  near.AddComponent<Image>().SetSprite(cache.LoadSpriteWhenShown("halves.svg", 64, 32));
  Object& far = root.CreateChild("far panel", TransformKind::Rect);
  far.AddComponent<Image>().SetSprite(cache.LoadSpriteWhenShown("halves.svg", 128, 64));
  // The cast holds because the child was created with TransformKind::Rect.
  auto& farRect = static_cast<RectTransform&>(far.GetTransform());
  farRect.SetSizeDelta({128, 64});
  // Moves the whole 128-unit-wide panel out of view while it stays active, unlike the hidden panel
  // in the test before.
  farRect.SetAnchoredPosition({5000, 0});

  DrawList list;
  Canvas::BuildDrawList(scene, list);
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 64, 32));
  EXPECT_FALSE(cache.IsLoaded("halves.svg", 128, 64)) << "off the screen: not made yet";
  EXPECT_EQ(list.size(), 1u);

  farRect.SetAnchoredPosition({0, 0});
  list.clear();
  Canvas::BuildDrawList(scene, list);
  EXPECT_TRUE(cache.IsLoaded("halves.svg", 128, 64)) << "made once it shows";
  EXPECT_EQ(list.size(), 2u);

  farRect.SetAnchoredPosition({-5000, 0});
  list.clear();
  Canvas::BuildDrawList(scene, list);
  EXPECT_EQ(list.size(), 2u) << "made already: built off the screen too";
}

// Every colour of a frame outside the clear colour: how many pixels of each, and the box
// around them all.
struct FrameShapes {
  int red = 0, blue = 0;
  // Left and top start very high and right and bottom at -1, so the first coloured pixel sets all
  // four. A frame with none gives a negative width rather than a believable box.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

// Sorts the pixels of a captured frame into red and blue. Green is not looked at, so it suits only
// frames drawn from the red and blue fixture on black.
FrameShapes ShapesOf(const Texture& frame) {
  FrameShapes shapes;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Color32 pixel = frame.GetPixel(x, y);
      if (pixel.r < 128 && pixel.b < 128) continue;  // the black clear colour
      // A blended pixel on an edge or the seam can widen the box yet count as neither colour,
      // which is why the callers compare with a tolerance.
      shapes.red += pixel.r > 200 && pixel.b < 55 ? 1 : 0;
      shapes.blue += pixel.b > 200 && pixel.r < 55 ? 1 : 0;
      shapes.left = std::min(shapes.left, x), shapes.right = std::max(shapes.right, x);
      shapes.top = std::min(shapes.top, y), shapes.bottom = std::max(shapes.bottom, y);
    }
  }
  return shapes;
}

TEST_F(AssetCacheTest, APictureRasterisedAtAScaleHasFewerPixelsAndCoversTheSameCanvas) {
  // A 1280 × 720 window shows the 1920 × 1080 canvas at 2/3; pictures drawn at 1, at that scale
  // or below it must all land on the same part of the screen in the same colours.
  Canvas::SetScreenSize({1280, 720});
  auto backend = SdlRenderBackend::CreateHeadless(1280, 720);
  ASSERT_TRUE(backend);
  struct Case {
    float scale;
    int pixelWidth, pixelHeight;
  };
  const Case cases[] = {{1.0f, 600, 300}, {2.0f / 3.0f, 400, 200}, {0.5f, 300, 150}};
  // The first case, at scale 1, fills this in and is the reference for the box of the smaller
  // scales.
  std::optional<FrameShapes> authored;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    // A cache for each scale, so every case makes its own picture.
    AssetCache scaled;
    scaled.SetRoot(cache.Root());
    scaled.SetPictureScale(c.scale);
    SpritePtr sprite = scaled.LoadSpriteWhenShown("halves.svg", 600, 300);
    EXPECT_EQ(sprite->NativeSize(), glm::vec2(600, 300)) << "before it is drawn";

    Scene scene;
    Object& root = scene.CreateObject("Canvas", TransformKind::Rect);
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    Object& picture = root.CreateChild("picture", TransformKind::Rect);
    // Off the centre on both axes, so a picture that is placed wrongly because of its scale shows
    // up as a shifted box.
    static_cast<RectTransform&>(picture.GetTransform()).SetAnchoredPosition({-300, 100});
    Image& image = picture.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetNativeSize();
    ASSERT_TRUE(sprite->texture);
    // The scale changes the pixels only: 600 × 300 at 2/3 is rasterised as 400 × 200, while the
    // sprite and its rectangle stay 600 units wide.
    EXPECT_EQ(sprite->texture->Width(), c.pixelWidth);
    EXPECT_EQ(sprite->texture->Height(), c.pixelHeight);
    EXPECT_EQ(sprite->NativeSize(), glm::vec2(600, 300)) << "once drawn";
    EXPECT_EQ(static_cast<RectTransform&>(picture.GetTransform()).GetRect().width, 600.0f);

    DrawList quads;
    Canvas::BuildDrawList(scene, quads);
    backend->BeginFrame(Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
    const FrameShapes shapes = ShapesOf(*backend->Capture());
    // 600 × 300 canvas units are 400 × 200 screen pixels, half red and half blue.
    EXPECT_NEAR(shapes.right - shapes.left + 1, 400, 1);
    EXPECT_NEAR(shapes.bottom - shapes.top + 1, 200, 1);
    // Each half is 200 × 200 = 40000 pixels; the 400 allowed either way are two columns of 200,
    // room for a blended seam and outer edge.
    EXPECT_NEAR(shapes.red, 200 * 200, 400);
    EXPECT_NEAR(shapes.blue, 200 * 200, 400);
    if (!authored) {
      authored = shapes;
      continue;
    }
    EXPECT_NEAR(shapes.left, authored->left, 1);
    EXPECT_NEAR(shapes.top, authored->top, 1);
    EXPECT_NEAR(shapes.right, authored->right, 1);
    EXPECT_NEAR(shapes.bottom, authored->bottom, 1);
  }
  // The screen size is shared by all canvases, so it is put back for the tests that follow.
  Canvas::SetScreenSize({1920, 1080});
}

TEST_F(AssetCacheTest, ThePictureScaleKeysEntriesAndStaysWithinItsRange) {
  // A scale asked for after a picture was made gives another entry; the first keeps its pixels.
  SpritePtr authored = cache.LoadSprite("halves.svg", 300, 150);
  cache.SetPictureScale(0.5f);
  SpritePtr half = cache.LoadSprite("halves.svg", 300, 150);
  EXPECT_NE(half, authored);
  EXPECT_EQ(authored->texture->Width(), 300);
  EXPECT_EQ(half->texture->Width(), 150);
  // The texture's 150 pixels at 0.5 pixels per unit make 300 units, the same native size as the
  // unscaled sprite.
  EXPECT_FLOAT_EQ(half->pixelsPerUnit, 0.5f);
  EXPECT_EQ(half->NativeSize(), authored->NativeSize());
  // A side that rounds below a pixel keeps one; a side left open follows the other.
  EXPECT_EQ(cache.LoadTexture("halves.svg", 1, 1)->Width(), 1);
  // The width of 80 becomes 40 pixels at half scale, and the open height follows the 2:1 shape to
  // 20.
  EXPECT_EQ(cache.LoadTexture("halves.svg", 80, 0)->Height(), 20);
  // A file's own declared size is not scaled: only a size asked in canvas units is.
  EXPECT_EQ(cache.LoadSprite("halves.svg")->NativeSize(), glm::vec2(100, 50));
  EXPECT_EQ(cache.LoadTexture("halves.svg")->Width(), 100);

  struct Range {
    float asked, kept;
  };
  // Above 1 is cut to 1, a tiny positive scale is raised to 0.05, and zero, negative and NaN fall
  // back to 1. NaN needs a case of its own because it compares false with everything and can slip
  // through a plain clamp.
  const Range ranges[] = {{2.0f, 1.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}, {0.01f, 0.05f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
  for (const Range& range : ranges) {
    cache.SetPictureScale(range.asked);
    EXPECT_FLOAT_EQ(cache.PictureScale(), range.kept) << range.asked;
  }
}

TEST(AssetContentTest, PicturesOfAHiddenPanelInAContentFileWaitUntilItIsShown) {
  // Has to come before the load, so that the type names in the text can be turned into components.
  RegisterUITypes();
  const std::string root = std::string(RELICYARD_SOURCE_DIR) + "/tests/engine/assets/fixtures";
  ContentLoader loader(root);
  Scene scene;
  // The two images use one file at different sizes, which lets the cache tell below which of them
  // was made.
  const char* text = R"({"objects": [
    {"name": "Canvas", "rect": true, "components": [{"type": "Canvas"}], "children": [
      {"name": "Title", "rect": true,
       "components": [{"type": "Image", "_sprite": {"path": "halves.svg", "width": 70, "height": 35}}]},
      {"name": "Panel", "rect": true, "active": false,
       "components": [{"type": "Image", "_sprite": {"path": "halves.svg", "width": 90, "height": 45}}]}
    ]}
  ]})";
  ASSERT_TRUE(loader.LoadSceneText("panels.scene.json", text, scene));
  // The test sets no root on the shared cache, so it asks by full path.
  const std::string file = root + "/halves.svg";
  AssetCache& shared = AssetCache::Shared();
  EXPECT_FALSE(shared.IsLoaded(file, 90, 45)) << "nothing is drawn for a hidden panel";
  DrawList quads;
  Canvas::BuildDrawList(scene, quads);
  EXPECT_TRUE(shared.IsLoaded(file, 70, 35)) << "the title is drawn when first shown";
  EXPECT_FALSE(shared.IsLoaded(file, 90, 45));
  // The search starts at the Canvas object and must find the panel although it is inactive.
  Object* panel = scene.Roots()[0]->Find("Panel");
  ASSERT_NE(panel, nullptr);
  // The size written in the content is already known, so a hidden panel can be laid out before its
  // picture exists.
  EXPECT_EQ(panel->GetComponent<Image>()->GetSprite()->NativeSize(), glm::vec2(90, 45));
}

}  // namespace
