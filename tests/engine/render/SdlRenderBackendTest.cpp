/*
 * Draws quads through the SDL backend and checks the pixels read back from the captured frame, and
 * often which texture rectangles the backend reported as uploaded. Most tests run on a headless
 * 1920 × 1080 surface; one near the end uses a hidden window. Quads hold plain pointers to
 * textures and materials, so a test keeps those alive until its frame is drawn. The last tests
 * count GPU textures and uploads over several frames to pin down when textures are let go, made
 * again or uploaded ahead of their first drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/assets/ImageLoader.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TintOverMaskShader.h"

using namespace engine;
using namespace rendertest;

namespace {

// The backend is made anew for each test, so observers, budgets and idle limits set by one test do
// not reach the next.
class SdlRenderBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = SdlRenderBackend::CreateHeadless();
    ASSERT_TRUE(backend);
  }

  // One call is one whole frame. Idle times count in these frames, so tests call it with other
  // quads, or none, just to let time pass. It clears to opaque black, which is why kBlack in a
  // probe means that nothing was drawn there.
  std::unique_ptr<Texture> Frame(const DrawList& quads) {
    backend->BeginFrame(Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
    return backend->Capture();
  }

  // Outlives the locals of a test body, and upload observers capture those by reference. A frame
  // that uploads after the body has returned, say from a TearDown, would call into dead objects.
  std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SdlRenderBackendTest, HeadlessSurfaceIsFullHdAndClearsToTheColour) {
  EXPECT_EQ(backend->Width(), 1920);
  EXPECT_EQ(backend->Height(), 1080);
  backend->BeginFrame({0, 0, 1, 1});
  backend->EndFrame();
  auto frame = backend->Capture();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Width(), 1920);
  EXPECT_EQ(Probe(*frame, 5, 5), kBlue);
}

TEST_F(SdlRenderBackendTest, ATextureWriteShowsInTheNextFrame) {
  auto texture = std::make_shared<Texture>(4, 4);
  texture->Fill({255, 0, 0, 255});
  DrawList quads{QuadAround({300, 300}, 200, 0, texture.get())};
  EXPECT_EQ(Probe(*Frame(quads), 300, 300), kRed);

  // Writing to the texture is all the test does: the write itself has to mark the pixels as
  // changed for the next frame to pick them up.
  texture->Fill({0, 255, 0, 255});
  EXPECT_EQ(Probe(*Frame(quads), 300, 300), kGreen);
  texture->SetPixel(0, 3, {0, 0, 255, 255});  // bottom-left texel
  auto frame = Frame(quads);
  EXPECT_EQ(Probe(*frame, 220, 220), kBlue);
  EXPECT_EQ(Probe(*frame, 380, 380), kGreen);
  // Each of the four texels gets a quarter of the 200 pixels, the last ones included.
  EXPECT_EQ(Probe(*frame, 246, 246), kBlue);
  // The quad covers 200 to 400 on both axes, so a texel is 50 pixels wide and the blue one ends at
  // 250. The probes at 246 and 254 sit four pixels either side of that edge.
  EXPECT_EQ(Probe(*frame, 254, 230), kGreen);
  EXPECT_EQ(Probe(*frame, 230, 254), kGreen);
  EXPECT_EQ(Probe(*frame, 398, 398), kGreen);
  // The same when turned a quarter, where the quad is drawn as triangles: the bottom-left
  // texel now sits at the lower right.
  frame = Frame({QuadAround({300, 300}, 200, 90, texture.get())});
  // The quarter turn takes an offset (x, y) to (-y, x), so the blue texel moves to x 350 to 400
  // and y 200 to 250. The next two probes step just over its left and its top edge.
  EXPECT_EQ(Probe(*frame, 354, 246), kBlue);
  EXPECT_EQ(Probe(*frame, 346, 230), kGreen);
  EXPECT_EQ(Probe(*frame, 370, 254), kGreen);
  EXPECT_EQ(Probe(*frame, 202, 398), kGreen);
  // A part of the texture (a sprite of an atlas): its lower-left 2 × 2 texels.
  DrawQuad part = QuadAround({300, 300}, 200, 90, texture.get());
  // The corners run bottom-left, top-left, top-right, bottom-right, and v grows downwards. Each of
  // the 2 × 2 texels now covers 100 pixels, so after the turn blue fills x 300 to 400 and y 200 to
  // 300.
  part.uv = {glm::vec2(0, 1), glm::vec2(0, 0.5f), glm::vec2(0.5f, 0.5f), glm::vec2(0.5f, 1)};
  frame = Frame({part});
  EXPECT_EQ(Probe(*frame, 304, 204), kBlue);
  EXPECT_EQ(Probe(*frame, 396, 296), kBlue);
  EXPECT_EQ(Probe(*frame, 296, 250), kGreen);
  EXPECT_EQ(Probe(*frame, 350, 304), kGreen);
}

TEST_F(SdlRenderBackendTest, OnlyTheChangedRectanglesAreUploadedOnceAFrame) {
  std::vector<PixelRect> uploads;
  backend->SetUploadObserver(
      [&](const Texture&, const PixelRect& rect) { uploads.push_back(rect); });
  auto texture = std::make_shared<Texture>(64, 32);
  DrawQuad quad = QuadAround({500, 500}, 100, 0, texture.get());
  // The same texture twice in one list shows whether uploads are counted per texture or per quad.
  DrawList twice{quad, quad};

  Frame(twice);
  ASSERT_EQ(uploads.size(), 1u) << "drawn twice, uploaded once";
  EXPECT_EQ(uploads[0], (PixelRect{0, 0, 64, 32}));

  uploads.clear();
  Frame(twice);
  EXPECT_TRUE(uploads.empty()) << "unchanged textures are not uploaded";

  texture->SetPixel(10, 5, {1, 2, 3, 255});
  texture->SetPixel(11, 5, {1, 2, 3, 255});
  texture->SetPixel(40, 20, {1, 2, 3, 255});
  Frame(twice);
  ASSERT_EQ(uploads.size(), 2u) << "the pixels side by side go together, the far one alone";
  // The rectangles are x, y, width and height, expected in this order. One box around both places
  // would be 31 × 16, or 496 texels, where three changed.
  EXPECT_EQ(uploads[0], (PixelRect{10, 5, 2, 1}));
  EXPECT_EQ(uploads[1], (PixelRect{40, 20, 1, 1}));
}

TEST_F(SdlRenderBackendTest, RotatedAndMirroredQuadsLandWhereExpected) {
  auto texture = Quadrants();
  struct Case {
    const char* name;
    float degrees;
    bool mirrored;
    Color32 lowerLeft, upperLeft, upperRight, lowerRight;
  };
  // Colours are listed as seen on the screen after the turn. A quarter turn counter-clockwise
  // brings the picture's top-left, red, to the lower left, and its bottom-left, blue, to the lower
  // right.
  const Case cases[] = {
      {"upright", 0, false, kBlue, kRed, kGreen, kWhite},
      {"turned 90 counter-clockwise", 90, false, kRed, kGreen, kWhite, kBlue},
      {"turned 180", 180, false, kGreen, kWhite, kBlue, kRed},
      {"mirrored", 0, true, kWhite, kGreen, kRed, kBlue},
  };
  const glm::vec2 centre{960, 540};
  for (const Case& c : cases) {
    DrawQuad quad = QuadAround(centre, 400, c.degrees, texture.get());
    // Swaps u between the left and right corners while the corners stay put, so the picture flips
    // and the geometry does not.
    if (c.mirrored) quad.uv = {glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0), glm::vec2(0, 1)};
    auto frame = Frame({quad});
    EXPECT_EQ(Probe(*frame, centre.x - 100, centre.y - 100), c.lowerLeft) << c.name;
    EXPECT_EQ(Probe(*frame, centre.x - 100, centre.y + 100), c.upperLeft) << c.name;
    EXPECT_EQ(Probe(*frame, centre.x + 100, centre.y + 100), c.upperRight) << c.name;
    EXPECT_EQ(Probe(*frame, centre.x + 100, centre.y - 100), c.lowerRight) << c.name;
    EXPECT_EQ(Probe(*frame, centre.x + 250, centre.y), kBlack) << c.name << ": nothing outside";
  }

  // Turned by 45°, the quad's corners poke out along the axes and leave its box's corners.
  auto frame = Frame({QuadAround(centre, 400, 45, texture.get())});
  // Half the diagonal is 200 × √2, about 283, so 270 straight up is still inside. At (190, 190)
  // the offsets add up to 380, beyond the 283 where the turned edge runs.
  EXPECT_NE(Probe(*frame, centre.x, centre.y + 270), kBlack) << "a corner points up";
  EXPECT_EQ(Probe(*frame, centre.x + 190, centre.y + 190), kBlack) << "the box's corner is empty";
}

TEST_F(SdlRenderBackendTest, LargeTexturesOnLargeQuadsDrawWholeAndTurned) {
  struct Case {
    int textureSize;
    float quadSize, degrees;
  };
  // The sizes cover shrinking a texture and drawing it at nearly its own size, both upright and
  // turned. At 30 degrees the corners leave the screen, reaching about 683 pixels up from the
  // centre where 540 fit, but the probes stay within 354.
  const Case cases[] = {{1920, 1080, 0}, {1024, 1000, 90}, {2048, 1000, 30}, {1100, 1060, 180}};
  for (const Case& c : cases) {
    auto texture = Quadrants(c.textureSize);
    auto frame = Frame({QuadAround({960, 540}, c.quadSize, c.degrees, texture.get())});
    // Probes a quarter of the way in along the quad's own axes.
    float r = glm::radians(c.degrees), q = c.quadSize / 4;
    // Applies the same rotation as QuadAround, so the expected colours are the same for every
    // angle. For the 1000 pixel quad at 90 degrees q is 250, and probe(-1, 1) reads (710, 290),
    // where the turn has put red.
    auto probe = [&](float sx, float sy) {
      return Probe(*frame, 960 + (sx * std::cos(r) - sy * std::sin(r)) * q,
                   540 + (sx * std::sin(r) + sy * std::cos(r)) * q);
    };
    EXPECT_EQ(probe(-1, 1), kRed) << c.textureSize << " turned " << c.degrees;
    EXPECT_EQ(probe(1, 1), kGreen) << c.textureSize << " turned " << c.degrees;
    EXPECT_EQ(probe(-1, -1), kBlue) << c.textureSize << " turned " << c.degrees;
    EXPECT_EQ(probe(1, -1), kWhite) << c.textureSize << " turned " << c.degrees;
  }
}

TEST_F(SdlRenderBackendTest, AClippedQuadDrawsNothingOutsideTheClip) {
  // A quad without a texture is filled with its plain colour. This one covers 300 to 700 on both
  // axes, so with the clip below x 450 to 700 and y 600 to 700 remain.
  DrawQuad quad = QuadAround({500, 500}, 400, 0, nullptr);
  quad.color = {1, 1, 1, 1};
  quad.clipped = true;
  quad.clipMin = {450, 600};  // bottom-left origin: the upper part of the quad
  quad.clipMax = {800, 900};
  auto frame = Frame({quad});
  EXPECT_EQ(Probe(*frame, 500, 650), kWhite) << "inside the clip";
  EXPECT_EQ(Probe(*frame, 500, 550), kBlack) << "below the clip";
  EXPECT_EQ(Probe(*frame, 400, 650), kBlack) << "left of the clip";
  EXPECT_EQ(Probe(*frame, 650, 650), kWhite);
  EXPECT_EQ(Probe(*frame, 500, 710), kBlack) << "the quad ends before the clip does";

  quad.clipMax = quad.clipMin;  // an empty clip hides the quad (SDL would read it as none)
  // Drawn after the hidden quad in the same list, so a clip left set on the renderer would swallow
  // it. It keeps its default colour, which shows as white.
  DrawQuad unclipped = QuadAround({1500, 500}, 100, 0, nullptr);
  frame = Frame({quad, unclipped});
  EXPECT_EQ(Probe(*frame, 500, 500), kBlack);
  EXPECT_EQ(Probe(*frame, 1500, 500), kWhite) << "the clip does not leak into the next quad";
}

// The white texture lets a tint show unchanged, whether it comes from the quad's colour or from
// the material's _Color. Half-transparent green over the black clear colour gives about 128, with
// a tolerance of 2 for rounding.
TEST_F(SdlRenderBackendTest, ColoursAndMaterialsTintAndBlend) {
  auto white = std::make_shared<Texture>(2, 2);
  white->Fill(kWhite);
  DrawQuad tinted = QuadAround({300, 300}, 100, 0, white.get());
  tinted.color = {1, 0, 0, 1};
  Material blueish;
  blueish.SetColor("_Color", {0, 0, 1, 1});
  DrawQuad withMaterial = QuadAround({600, 300}, 100, 0, white.get());
  withMaterial.material = &blueish;
  DrawQuad halfGreen = QuadAround({900, 300}, 100, 0, nullptr);
  halfGreen.color = {0, 1, 0, 0.5f};
  auto frame = Frame({tinted, withMaterial, halfGreen});
  EXPECT_EQ(Probe(*frame, 300, 300), kRed);
  EXPECT_EQ(Probe(*frame, 600, 300), kBlue);
  Color32 blended = Probe(*frame, 900, 300);
  EXPECT_NEAR(blended.g, 128, 2);
  EXPECT_EQ(blended.r, 0);
}

TEST_F(SdlRenderBackendTest, ACompositingShaderIsWhatIsDrawn) {
  auto picture = std::make_shared<Texture>(8, 8);
  picture->Fill(kBlue);
  auto mask = std::make_shared<Texture>(8, 8);
  // A mask with alpha 0 leaves the picture as it is; where its alpha is 255 the material's colour
  // covers the picture.
  mask->Fill({0, 0, 0, 0});
  Material material(TintOverMaskShader::kName);
  material.SetColor("_Color", {1, 0, 0, 1});
  material.SetTexture("_MaskTex", mask);
  DrawQuad quad = QuadAround({400, 400}, 160, 0, picture.get());
  quad.material = &material;
  EXPECT_EQ(Probe(*Frame({quad}), 400, 400), kBlue);
  // The picture and the material stay untouched, so the change to the mask alone has to reach the
  // screen. A texel is 20 pixels wide here, so the last column covers x 460 to 480 and the probe
  // at 470 hits its middle.
  for (int y = 0; y < 8; ++y) mask->SetPixel(7, y, {0, 0, 0, 255});  // the right column
  auto frame = Frame({quad});
  EXPECT_EQ(Probe(*frame, 470, 400), kRed);
  EXPECT_EQ(Probe(*frame, 400, 400), kBlue);
}

// A picture under the tint-over-mask compositor, with fingers painting into its mask.
class PaintedMaskTest : public SdlRenderBackendTest {
 protected:
  static constexpr int kSize = 256, kBrush = 12;

  void SetUp() override {
    SdlRenderBackendTest::SetUp();
    picture->Fill(kBlue);
    mask->Fill({0, 0, 0, 0});
    material.SetColor("_Color", {1, 0, 0, 1});
    material.SetTexture("_MaskTex", mask);
    quad = QuadAround({400, 400}, kSize, 0, picture.get());
    quad.material = &material;
    backend->SetUploadObserver([&](const Texture& texture, const PixelRect& rect) {
      // Leaves out uploads of the mask itself and adds up the texels of all others, so what counts
      // is the cost of refreshing the composited picture.
      if (&texture != mask.get()) uploadedArea += static_cast<long>(rect.width) * rect.height;
    });
    // The first frame uploads the whole picture. Drawing it here and setting the count back to
    // zero leaves just what a test itself causes.
    Frame({quad});
    uploadedArea = 0;
  }

  // Paints an opaque square whose top-left texel is (x, y), with y growing downwards. The square
  // has to fit the mask, so neither x nor y may exceed 244.
  void Brush(int x, int y) {
    for (int dy = 0; dy < kBrush; ++dy)
      for (int dx = 0; dx < kBrush; ++dx) mask->SetPixel(x + dx, y + dy, {0, 0, 0, 255});
  }

  TexturePtr picture = std::make_shared<Texture>(kSize, kSize);
  TexturePtr mask = std::make_shared<Texture>(kSize, kSize);
  Material material{TintOverMaskShader::kName};
  // Points at the picture and the material of this fixture, so it can be drawn for as long as the
  // fixture lives.
  DrawQuad quad;
  long uploadedArea = 0;
};

TEST_F(PaintedMaskTest, FiveFingersFarApartUploadOnlyWhatTheyPainted) {
  const int fingers[5][2] = {{10, 10}, {230, 12}, {120, 120}, {8, 232}, {233, 234}};
  for (const auto& finger : fingers) Brush(finger[0], finger[1]);
  auto frame = Frame({quad});
  // The limit is 5 × 144 = 720 texels. A single rectangle around all five squares would be 237 ×
  // 236, or 55932.
  EXPECT_LE(uploadedArea, 5L * kBrush * kBrush) << "not the rectangle spanning all five";
  EXPECT_GT(uploadedArea, 0);
  // The quad is drawn one screen pixel per texel, its top-left texel at (272, 527).
  for (const auto& finger : fingers) {
    SCOPED_TRACE(finger[0]);
    // Texture rows run down and the screen's y runs up, hence the minus. The finger at (10, 10) is
    // probed at (287.5, 512.5), which is texel (15, 15), well inside its square.
    EXPECT_EQ(Probe(*frame, 272.5f + finger[0] + 5, 527.5f - finger[1] - 5), kRed);
    // Fourteen texels to the right is two past the end of the 12 wide square and still on the
    // picture, so the untouched blue has to show.
    EXPECT_EQ(Probe(*frame, 272.5f + finger[0] + 14, 527.5f - finger[1] - 5), kBlue);
  }
}

TEST_F(PaintedMaskTest, AColourFadeRecomputesAndUploadsNothing) {
  Brush(100, 100);
  Frame({quad});
  // The brush stroke's own upload is not part of the fade, so the count starts after the frame
  // that showed it.
  uploadedArea = 0;
  for (int step = 1; step <= 4; ++step) {
    // Only the alpha changes. At step 1 it is 0.75, so the painted spot reads about 191 red and 64
    // blue; at step 4 it is 0 and the picture shows through in full.
    material.SetColor("_Color", {1, 0, 0, 1.0f - step * 0.25f});
    auto frame = Frame({quad});
    Color32 painted = Probe(*frame, 272.5f + 105, 527.5f - 105);
    EXPECT_NEAR(painted.r, 255 * (1.0f - step * 0.25f), 2) << "the fade shows at once";
    EXPECT_NEAR(painted.b, 255 * step * 0.25f, 2);
  }
  EXPECT_EQ(uploadedArea, 0);
}

TEST_F(SdlRenderBackendTest, GpuTexturesOfTexturesThatAreGoneAreReleased) {
  auto kept = std::make_shared<Texture>(4, 4);
  auto dropped = std::make_shared<Texture>(4, 4);
  Frame({QuadAround({100, 100}, 50, 0, kept.get()), QuadAround({200, 100}, 50, 0, dropped.get())});
  EXPECT_EQ(backend->GpuTextureCount(), 2u);
  dropped.reset();
  // The count is read after another frame, since the backend is asked to notice a dead texture in
  // the course of drawing and not at the moment of the reset.
  Frame({QuadAround({100, 100}, 50, 0, kept.get())});
  EXPECT_EQ(backend->GpuTextureCount(), 1u);

  // A new texture (maybe at the old one's address) gets its own, fully uploaded.
  std::vector<PixelRect> uploads;
  backend->SetUploadObserver(
      [&](const Texture&, const PixelRect& rect) { uploads.push_back(rect); });
  auto fresh = std::make_shared<Texture>(4, 4);
  fresh->Fill(kGreen);
  auto frame = Frame({QuadAround({200, 100}, 50, 0, fresh.get())});
  EXPECT_EQ(Probe(*frame, 200, 100), kGreen);
  ASSERT_EQ(uploads.size(), 1u);
  // A GPU texture wrongly taken over from the dropped one would show up here as a missing or
  // partial upload.
  EXPECT_EQ(uploads[0], (PixelRect{0, 0, 4, 4}));
}

TEST_F(SdlRenderBackendTest, QuadsOffTheScreenOrOutsideTheirClipAreNeitherDrawnNorUploaded) {
  struct Case {
    const char* name;
    glm::vec2 centre;
    float size, degrees;
    bool clipped;
    glm::vec2 clipMin, clipMax;
    bool shows;
  };
  // The screen is 1920 × 1080 with the origin at the bottom-left.
  const Case cases[] = {
      {"inside", {960, 540}, 100, 0, false, {}, {}, true},
      {"left of the screen", {-60, 540}, 100, 0, false, {}, {}, false},
      {"right of the screen (a title screen the map scrolled past)", {1920 + 960, 540}, 1920, 0,
       false, {}, {}, false},
      {"above", {960, 1140}, 100, 0, false, {}, {}, false},
      {"below", {960, -51}, 100, 0, false, {}, {}, false},
      {"touching the left edge from outside", {-50, 300}, 100, 0, false, {}, {}, false},
      {"half over the right edge", {1920, 300}, 100, 0, false, {}, {}, true},
      {"turned, a corner reaching in", {-60, 540}, 100, 45, false, {}, {}, true},
      {"on the screen but outside its clip", {300, 300}, 100, 0, true, {500, 0}, {900, 1080},
       false},
      {"overlapping its clip", {480, 300}, 100, 0, true, {500, 0}, {900, 1080}, true},
  };
  // Keeps every texture alive until the frame is drawn, as the quads hold plain pointers.
  std::vector<std::shared_ptr<Texture>> textures;
  DrawList quads;
  size_t expectedDrawn = 0;
  for (const Case& c : cases) {
    // The case's name is also the texture's name, which is how an upload is matched to its case
    // below. Names in the table therefore have to be unique.
    textures.push_back(std::make_shared<Texture>(8, 8, c.name));
    textures.back()->Fill({255, 0, 0, 255});
    DrawQuad quad = QuadAround(c.centre, c.size, c.degrees, textures.back().get());
    quad.clipped = c.clipped;
    quad.clipMin = c.clipMin;
    quad.clipMax = c.clipMax;
    quads.push_back(quad);
    expectedDrawn += c.shows ? 1 : 0;
  }
  std::vector<std::string> uploaded;
  backend->SetUploadObserver(
      [&](const Texture& texture, const PixelRect&) { uploaded.push_back(texture.Name()); });
  auto frame = Frame(quads);
  // Four of the cases show. The count catches a hidden quad that is still drawn, which the pixels
  // could not reveal.
  EXPECT_EQ(backend->QuadsDrawn(), expectedDrawn);
  for (const Case& c : cases) {
    bool wasUploaded = std::find(uploaded.begin(), uploaded.end(), c.name) != uploaded.end();
    EXPECT_EQ(wasUploaded, c.shows) << c.name;
  }
  EXPECT_EQ(Probe(*frame, 1915, 300), kRed) << "the part of a quad on the screen still shows";
  EXPECT_EQ(Probe(*frame, 505, 300), kRed) << "the part inside the clip still shows";
}

TEST_F(SdlRenderBackendTest, AScreenshotSavesTheFrameAsPng) {
  auto texture = Quadrants();
  auto frame = Frame({QuadAround({960, 540}, 400, 0, texture.get())});
  auto path = std::filesystem::temp_directory_path() / "relicyard-render-screenshot.png";
  ASSERT_TRUE(SaveTexturePng(*frame, path.string()));
  std::string error;
  TexturePtr loaded = LoadImageFile(path.string(), 0, 0, &error);
  // The file goes before the assertion, so a failed load does not leave it in the temporary
  // folder.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->Width(), 1920);
  EXPECT_EQ(loaded->Height(), 1080);
  // The quad covers x 760 to 1160 and y 340 to 740, so this point lies in its upper left quarter
  // and the next in its lower right. An image saved upside down would swap the rows and fail both.
  EXPECT_EQ(Probe(*loaded, 860, 640), kRed);
  EXPECT_EQ(Probe(*loaded, 1060, 440), kWhite);

  // Starts listening just before the failing save, so the one error counted is that of the save.
  LogCapture log;
  EXPECT_FALSE(SaveTexturePng(*frame, "/nonexistent-folder/shot.png"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace

namespace {

TEST(SdlWindowBackendTest, DrawsOnAWindowAndKeepsTheFrameWhenAsked) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    // The inner block destroys the backend before the window it draws on is destroyed.
    auto backend = SdlRenderBackend::CreateForWindow(window);
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->Width(), 320);
    EXPECT_EQ(backend->Height(), 200);
    {
      LogCapture log;
      backend->BeginFrame(Color::Black());
      backend->EndFrame();
      EXPECT_EQ(backend->Capture(), nullptr) << "a window's frame is not kept unless asked";
      EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
    // Set before the frame begins, since this is the frame to be captured.
    backend->KeepLastFrame(true);
    auto texture = Quadrants();
    backend->BeginFrame(Color::Black());
    backend->Draw({QuadAround({160, 100}, 100, 0, texture.get())});
    backend->EndFrame();
    auto frame = backend->Capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), 320);
    EXPECT_EQ(Probe(*frame, 130, 130), kRed);
    EXPECT_EQ(Probe(*frame, 190, 70), kWhite);
    EXPECT_EQ(Probe(*frame, 20, 20), kBlack);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

namespace {

// A screen's pictures drawn, then not drawn for a while (the screen hidden), then drawn again:
// in between the shared picture's CPU copy and the SDL textures of both the picture and the
// screen's own writable texture were let go, and the frame looks the same. A texture drawn all
// along (another screen's) keeps its SDL texture.
TEST_F(SdlRenderBackendTest, APictureNotDrawnForAWhileIsLetGoAndLooksTheSameWhenShownAgain) {
  auto texture = Quadrants(64);
  // Copied while the texture still has its pixels; the source below hands them back once the
  // texture has let its own go.
  const std::vector<Color32> pixels(texture->Pixels().begin(), texture->Pixels().end());
  int madeAgain = 0;
  texture->SetPixelSource([&](std::vector<Color32>& out, int, int) {
    ++madeAgain;
    out = pixels;
    return true;
  });
  texture->MakeReadOnly();
  auto hiddenWritable = Quadrants(32);  // a writer's texture on the hidden screen
  // One odd pixel makes this texture differ from a plain Quadrants(32), so content lost on the way
  // would change the second frame.
  hiddenWritable->SetPixel(3, 3, Color32{9, 200, 40, 255});
  hiddenWritable->MarkAllChanged();
  auto shownWritable = Quadrants(16);  // on the screen that stays
  // The limit is three frames undrawn. The five frames of the other screen below go past it, while
  // the texture they draw never becomes idle.
  backend->SetPictureRelease(true, 3);
  std::map<const Texture*, int> uploads;
  backend->SetUploadObserver(
      [&](const Texture& uploaded, const PixelRect&) { ++uploads[&uploaded]; });
  const DrawList screen{QuadAround({300, 300}, 200, 0, texture.get()),
                        QuadAround({300, 700}, 120, 0, hiddenWritable.get()),
                        QuadAround({700, 300}, 100, 0, shownWritable.get())};
  const DrawList other{QuadAround({700, 300}, 100, 0, shownWritable.get())};

  const auto shown = Frame(screen);
  EXPECT_TRUE(texture->PixelsReleased()) << "the GPU has it";
  EXPECT_EQ(backend->GpuTextureCount(), 3u);
  for (int i = 0; i < 5; ++i) Frame(other);
  EXPECT_EQ(backend->GpuTextureCount(), 1u) << "the hidden screen's SDL textures went";
  EXPECT_FALSE(hiddenWritable->PixelsReleased()) << "a writer's texture keeps its CPU copy";

  const auto again = Frame(screen);
  EXPECT_EQ(uploads[texture.get()], 2) << "uploaded anew when shown again";
  EXPECT_EQ(uploads[hiddenWritable.get()], 2);
  EXPECT_EQ(uploads[shownWritable.get()], 1) << "drawn all along: never uploaded again";
  // The second upload needed the released pixels, so the source ran for it, and once was enough.
  EXPECT_EQ(madeAgain, 1);
  EXPECT_TRUE(texture->PixelsReleased());
  // std::equal takes its length from the first range alone, so different sizes have to stop the
  // test before it reads.
  ASSERT_EQ(shown->Pixels().size(), again->Pixels().size());
  EXPECT_TRUE(std::equal(shown->Pixels().begin(), shown->Pixels().end(), again->Pixels().begin()))
      << "the same frame";
}

// Over the budget, the textures a frame did not draw go at its end, the longest undrawn first,
// and only until the rest fits; the ones it drew stay, even over the budget.
TEST_F(SdlRenderBackendTest, OverTheBudgetTheLongestUndrawnTexturesGoFirst) {
  // All four have the same size, so the budget can be counted in whole textures.
  auto a = Quadrants(64), b = Quadrants(64), c = Quadrants(64), d = Quadrants(64);
  backend->SetPictureRelease(false, 0);  // no idle time: only the budget lets go
  std::map<const Texture*, int> uploads;
  backend->SetUploadObserver(
      [&](const Texture& uploaded, const PixelRect&) { ++uploads[&uploaded]; });
  auto quad = [](const std::shared_ptr<Texture>& texture, float x) {
    return QuadAround({x, 300}, 100, 0, texture.get());
  };
  Frame({quad(a, 200)});
  // Measured instead of calculated, so the test does not depend on how the backend counts the
  // bytes of a texture.
  const size_t oneTexture = backend->GpuBytes();
  backend->SetTextureBudget(3 * oneTexture);
  Frame({quad(b, 400)});
  // Now four textures exist and three fit. Undrawn in this frame are a, for two frames, and b, for
  // one, so a goes and b stays.
  Frame({quad(c, 600), quad(d, 800)});
  EXPECT_EQ(backend->GpuTextureCount(), 3u) << "one went, and only one";
  EXPECT_EQ(backend->GpuBytes(), 3 * oneTexture);

  // Draws a again, which costs it a second upload, and brings the total to four textures against a
  // budget of three.
  Frame({quad(a, 200), quad(b, 400), quad(c, 600), quad(d, 800)});
  EXPECT_EQ(uploads[a.get()], 2) << "the one undrawn longest went";
  EXPECT_EQ(uploads[b.get()], 1);
  EXPECT_EQ(backend->GpuTextureCount(), 4u) << "drawn this frame: kept over the budget";
}

TEST_F(SdlRenderBackendTest, HeadlessDrawingKeepsEveryPicture) {
  auto texture = Quadrants(64);
  // This source cannot give the pixels back. The picture is set up like one that may be released,
  // and the test expects that it is not.
  texture->SetPixelSource([](std::vector<Color32>&, int, int) { return false; });
  texture->MakeReadOnly();
  Frame({QuadAround({300, 300}, 200, 0, texture.get())});
  // No release settings are made here, so the long stretch of empty frames tests what a headless
  // backend does by default.
  for (int i = 0; i < 200; ++i) Frame({});
  EXPECT_FALSE(texture->PixelsReleased()) << "the software renderer's runs stay as they are";
  EXPECT_EQ(backend->GpuTextureCount(), 1u);
}

// Pictures made ahead go to the GPU a slice a call: whole textures until the budget is spent
// (one, however big, when it alone exceeds it), none that died meanwhile or was drawn already;
// and one uploaded so is not let go as idle before it is first drawn.
TEST_F(SdlRenderBackendTest, PicturesMadeAheadAreUploadedASliceAtATimeAndKeptUntilShown) {
  std::vector<std::shared_ptr<Texture>> textures;
  // The 100 wide picture has 10000 pixels, more than three times the budget of 3072, so it tests
  // the case of one that can never fit.
  for (int side : {32, 32, 32, 32, 100, 32}) textures.push_back(Quadrants(side));
  auto dies = Quadrants(32);
  auto drawn = Quadrants(32);
  for (auto& texture : textures) {
    texture->SetPixelSource([](std::vector<Color32>&, int, int) { return false; });
    texture->MakeReadOnly();
  }
  std::deque<std::weak_ptr<const Texture>> queue;
  for (size_t i = 0; i < textures.size(); ++i) {
    queue.push_back(textures[i]);
    if (i == 1) queue.push_back(dies);
    if (i == 2) queue.push_back(drawn);
  }
  // Its queue entry stays behind as an expired weak pointer, which has to be skipped without using
  // up the budget.
  dies.reset();
  Frame({QuadAround({300, 300}, 64, 0, drawn.get())});
  backend->SetPictureRelease(false, 2);
  std::vector<std::vector<int>> slices;
  backend->SetUploadObserver([&](const Texture& texture, const PixelRect& rect) {
    // Records the width of a texture when a full-width rectangle at its origin is uploaded. It
    // appends to the last slice, so one must have been opened before any upload.
    if (rect.x == 0 && rect.y == 0 && rect.width == texture.Width()) slices.back().push_back(texture.Width());
  });
  const long long budget = 3 * 32 * 32;
  // Ends only because UploadAhead takes entries off the queue, the dead and the already drawn ones
  // included.
  while (!queue.empty()) {
    slices.emplace_back();
    backend->UploadAhead(queue, budget);
    Frame({});
  }
  // The first slice spends exactly 3 × 1024 = 3072. The second has spent 1024 after its first
  // picture, so the big one still goes whole and overshoots; the last picture waits for a third
  // call.
  const std::vector<std::vector<int>> expected{{32, 32, 32}, {32, 100}, {32}};
  EXPECT_EQ(slices, expected);
  for (int i = 0; i < 10; ++i) Frame({});
  // The picture drawn before the slices went idle with the rest of the frame's textures.
  EXPECT_EQ(backend->GpuTextureCount(), textures.size())
      << "nothing uploaded ahead is let go before it is shown";
  // Being drawn once ends the protection of this picture. Four empty frames then exceed the idle
  // limit of two, and the other five stay.
  Frame({QuadAround({300, 300}, 64, 0, textures[0].get())});
  for (int i = 0; i < 4; ++i) Frame({});
  EXPECT_EQ(backend->GpuTextureCount(), textures.size() - 1)
      << "once shown and hidden again it is let go like any other picture";
}

}  // namespace
