/*
 * Checks how a posed skeleton turns into textured quads on a UI canvas. The fixture puts a
 * SkeletonAnimation, which holds the pose, and a SkeletonGraphic, which draws it, on one element;
 * Canvas::BuildDrawList then turns the scene into quads that the tests compare with hand-worked
 * corners, colours and textures. Pose changes go through the animation state and need a Tick
 * before the next draw list shows them. The last fixture renders the same draw list headless and
 * probes pixels, stepping an App to move time.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonTestSupport.h"
#include "engine/skeleton/SkeletonTypes.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UITypes.h"

namespace engine {
namespace {

using ui_testing::RectOf;
using ui_testing::UIFixture;

// The waver's pictures, read from the content folder wherever the tests run.
std::string WaverImages() { return testing::ContentSkeleton("").lexically_normal().string(); }

// The tolerance is a thousandth of a canvas unit or pixel, enough for the rounding of a rotation
// through sine and cosine. The whole point goes into the message because one wrong axis is hard to
// read alone.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << "x of (" << actual.x << ", " << actual.y << ")";
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << "y of (" << actual.x << ", " << actual.y << ")";
}

class SkeletonGraphicTest : public ::testing::Test {
 protected:
  // A skeleton on an element centred at a canvas point, drawn by a SkeletonGraphic.
  Object& Figure(std::shared_ptr<const SkeletonData> data, glm::vec2 center, float scale) {
    // The element belongs to the fixture's scene, so the returned reference stays good for the
    // whole test. Its 200 x 300 size matters to touch tests; the skeleton is drawn from its own
    // units.
    Object& object = ui.Element("figure", center, {200, 300});
    RectOf(object).SetLocalScale({scale, scale, 1});
    object.AddComponent<SkeletonAnimation>().SetSkeletonData(std::move(data));
    object.AddComponent<SkeletonGraphic>().SetImageFolder(WaverImages());
    return object;
  }
  Object& Waver(glm::vec2 center, float scale) {
    // Goes through the real loader and shipped file, so these tests also depend on the slot count,
    // slot order and animation names in waver.json. EXPECT_TRUE doesn't stop the test: a failed
    // load carries on with null data.
    SkeletonLoadResult loaded = SkeletonJson::ReadFile(testing::ContentSkeleton("waver.json"));
    EXPECT_TRUE(loaded) << loaded.error;
    return Figure(loaded.data, center, scale);
  }
  // Builds the list anew at each call from the scene as it stands, so two calls compare two
  // moments. Nothing here advances time.
  DrawList Draw() {
    DrawList quads;
    Canvas::BuildDrawList(ui.scene, quads);
    return quads;
  }

  UIFixture ui;
};

// Works one skeleton through by hand. The plate's corner (-20, -10) is doubled by the element's
// scale to (-40, -20) and lands at (1060, 590) + (-40, -20) = (1020, 570).
TEST_F(SkeletonGraphicTest, EachVisibleSlotIsAQuadThroughTheBoneAndTheElement) {
  // Slot order back to front; the middle slot shows nothing and is left out.
  auto data = testing::ParseSkeleton(R"({
    "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 10, "y": 5, "rotation": 90 } ],
    "slots": [ { "name": "back", "bone": "root", "attachment": "plate", "color": "ff000080" },
               { "name": "empty", "bone": "root" },
               { "name": "front", "bone": "arm", "attachment": "stick" } ],
    "skins": { "default": {
      "back": { "plate": { "image": "waver/torso", "width": 40, "height": 20 } },
      "front": { "stick": { "image": "waver/arm", "x": 10, "width": 20, "height": 4 } } } }
  })");
  Object& figure = Figure(data, {100, 50}, 2);
  figure.GetComponent<SkeletonGraphic>()->SetColor({0.5f, 1, 1, 1});

  DrawList quads = Draw();
  // Fatal, because the lines below index both quads.
  ASSERT_EQ(quads.size(), 2u);
  // The canvas is unscaled on a 1920 x 1080 screen: a canvas point p shows at (960, 540) + p.
  const glm::vec2 origin = glm::vec2(960, 540) + glm::vec2(100, 50);
  // Corner order is bottom-left, top-left, top-right, bottom-right in the picture's own space. For
  // the stick, the bottom-left is (0, -2) in arm space; a quarter turn makes it (2, 0), and the
  // arm's position (10, 5) brings it to (12, 5).
  const std::array<glm::vec2, 4> plate = {glm::vec2(-20, -10), glm::vec2(-20, 10),
                                          glm::vec2(20, 10), glm::vec2(20, -10)};
  // The stick lies along the arm bone, which points up from (10, 5): 20 long, 4 across.
  const std::array<glm::vec2, 4> stick = {glm::vec2(12, 5), glm::vec2(8, 5), glm::vec2(8, 25),
                                          glm::vec2(12, 25)};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(quads[0].corners[i], origin + plate[i] * 2.0f);
    ExpectNear(quads[1].corners[i], origin + stick[i] * 2.0f);
  }
  // v runs downwards while y runs up, so the bottom-left corner takes (0, 1). Swapping v would
  // draw the pictures upside down.
  EXPECT_EQ(quads[0].uv, (std::array<glm::vec2, 4>{glm::vec2(0, 1), glm::vec2(0, 0),
                                                   glm::vec2(1, 0), glm::vec2(1, 1)}));
  // Slot colour times the graphic's.
  EXPECT_FLOAT_EQ(quads[0].color.r, 0.5f);
  // Green shows that the colours multiply: the slot's 0 times the graphic's 1 stays 0. The second
  // slot names no colour and counts as white, so its quad has exactly the graphic's colour.
  EXPECT_FLOAT_EQ(quads[0].color.g, 0.0f);
  EXPECT_NEAR(quads[0].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(quads[1].color, (Color{0.5f, 1, 1, 1}));

  // The pictures come from the cache, drawn at the attachment's size times two pixels a unit.
  const std::string folder = WaverImages();
  const std::string arm = (std::filesystem::path(folder) / "waver/arm.svg").string();
  ASSERT_NE(quads[1].texture, nullptr);
  // The stick is 20 x 4 units, so 40 x 8 pixels are asked for. Comparing pointers works because
  // the shared cache hands back the same texture for the same path and size; another size would
  // not prove the match.
  EXPECT_EQ(quads[1].texture, AssetCache::Shared().LoadTexture(arm, 40, 8).get());
  EXPECT_FALSE(AssetCache::Shared().IsPlaceholder(*quads[1].texture));
  // The picture keeps its own shape inside the size asked; the quad stretches it to the stick.
  const Texture& texture = *quads[1].texture;
  // One side must fill its limit and the other must not pass its own, whichever way the picture's
  // proportions fall.
  EXPECT_TRUE((texture.Width() == 40 && texture.Height() <= 8) ||
              (texture.Height() == 8 && texture.Width() <= 40))
      << texture.Width() << " x " << texture.Height();
}

TEST_F(SkeletonGraphicTest, ThePoseAndTheSlotsOfTheMomentAreDrawn) {
  Object& figure = Waver({0, 0}, 1);
  auto& animation = *figure.GetComponent<SkeletonAnimation>();
  EXPECT_EQ(Draw().size(), 6u);

  // Tick(0) applies the new animation's first keys without moving time on; setting the animation
  // alone would not change the pose.
  animation.GetAnimationState()->SetAnimation(0, "hide-hat", false);
  animation.Tick(0);
  EXPECT_EQ(Draw().size(), 5u) << "a hidden slot draws nothing";

  // Halfway to yellow, the hat is tinted; its quad follows the skeleton's colour too.
  animation.GetAnimationState()->SetAnimation(0, "wave", false);
  // The hat's blue falls from 1 to 0x40 / 255 = 0.251, so halfway it is 0.6255. The sixth quad is
  // back too: the earlier hide-hat animation leaves no trace once wave runs.
  animation.Tick(0.375f);
  // Set after the Tick and with no further one, so the colour has to be read while the draw list
  // is built. The hat is the last slot and therefore the last quad.
  animation.GetSkeleton()->SetColor({1, 1, 1, 0.5f});
  DrawList quads = Draw();
  ASSERT_EQ(quads.size(), 6u);
  const Color hat = quads.back().color;
  EXPECT_NEAR(hat.r, 1.0f, 1e-3f);
  EXPECT_NEAR(hat.b, (1.0f + 0x40 / 255.0f) / 2, 1e-3f);
  EXPECT_NEAR(hat.a, 0.5f, 1e-3f);
}

TEST_F(SkeletonGraphicTest, PictureNamesMapToFilesInTheImageFolder) {
  struct Case {
    const char* folder;
    const char* image;
    const char* path;
  };
  // A name without an extension gets ".svg"; one that has an extension keeps it, letter case
  // included. A trailing slash on the folder isn't doubled, and an empty folder leaves a relative
  // path with no leading slash.
  const Case cases[] = {
      {"skeletons", "waver/torso", "skeletons/waver/torso.svg"},
      {"skeletons/", "waver/torso", "skeletons/waver/torso.svg"},
      {"skeletons", "waver/photo.png", "skeletons/waver/photo.png"},
      {"skeletons", "waver/Badge.SVG", "skeletons/waver/Badge.SVG"},
      {"", "art/torso", "art/torso.svg"},
  };
  Object& object = ui.Element("figure", {0, 0}, {10, 10});
  auto& graphic = object.AddComponent<SkeletonGraphic>();
  EXPECT_EQ(graphic.ImageFolder(), "skeletons") << "the content folder's skeletons by default";
  for (const Case& each : cases) {
    graphic.SetImageFolder(each.folder);
    EXPECT_EQ(graphic.ImagePath(each.image), each.path) << each.folder << " + " << each.image;
  }
}

TEST_F(SkeletonGraphicTest, AMissingPictureShowsThePlaceholderAndIsReportedOnce) {
  LogCapture log;
  Object& figure = Waver({0, 0}, 1);
  // Changed before the first Draw, so no real picture has been requested by this graphic yet.
  figure.GetComponent<SkeletonGraphic>()->SetImageFolder(WaverImages() + "/no-such-folder");
  DrawList first = Draw();
  DrawList second = Draw();
  ASSERT_EQ(first.size(), 6u);
  EXPECT_TRUE(AssetCache::Shared().IsPlaceholder(*first[0].texture));
  // Six pictures at their sizes (the arm's at two): each is reported once, not every frame.
  EXPECT_EQ(log.Count(LogLevel::Error), 6u);
  // The failed lookup is remembered: the second frame reuses the very same placeholder instead of
  // trying the file again.
  EXPECT_EQ(second[0].texture, first[0].texture);
}

// The element is 200 x 300 at scale 2, so around (0, -100) it covers x from -200 to 200 and y from
// -400 to 200. The touched point (0, 0) lies inside it, and only the target flag can decide the
// result.
TEST_F(SkeletonGraphicTest, ASkeletonIsNoTouchTargetUnlessAskedToBe) {
  Image& backdrop = ui.AddImage("backdrop", {0, 0}, {1920, 1080});
  Object& figure = Waver({0, -100}, 2);
  auto& graphic = *figure.GetComponent<SkeletonGraphic>();
  const glm::vec2 onFigure = ui.Screen({0, 0});

  EXPECT_FALSE(graphic.RaycastTarget());
  std::vector<RaycastResult> hits = ui.events->RaycastAll(onFigure);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic, &backdrop);

  graphic.SetRaycastTarget(true);
  hits = ui.events->RaycastAll(onFigure);
  ASSERT_EQ(hits.size(), 2u);
  // Hits come front to back, and the figure was added after the backdrop, so it comes first once
  // it takes part.
  EXPECT_EQ(hits[0].graphic, &graphic);
}

TEST(SkeletonGraphicContentTest, AFigureComesFromAContentFile) {
  // Both registrations must come before the load, since the text names its components by type and
  // the loader has to know those names.
  RegisterUITypes();
  RegisterSkeletonTypes();
  ContentLoader loader(RELICYARD_SOURCE_DIR "/content");
  Scene scene;
  const std::string text = R"({"objects": [
    {"name": "Canvas", "rect": true, "components": [{"type": "Canvas"}], "children": [
      {"name": "Waver", "rect": true,
       "components": [{"type": "SkeletonAnimation", "_skeletonDataFile": ")" +
                           testing::ContentSkeleton("waver.json").string() +
                           R"(", "_initialSkin": "party", "_initialAnimation": "idle"},
                      {"type": "SkeletonGraphic", "_imageFolder": ")" +
                           WaverImages() +
                           R"(", "_pixelsPerUnit": 1}]}
    ]}
  ]})";
  ASSERT_TRUE(loader.LoadSceneText("waver.scene.json", text, scene));
  Object* waver = scene.Roots()[0]->Find("Waver");
  ASSERT_NE(waver, nullptr);
  auto* graphic = waver->GetComponent<SkeletonGraphic>();
  ASSERT_NE(graphic, nullptr);
  EXPECT_FALSE(graphic->RaycastTarget());
  EXPECT_FLOAT_EQ(graphic->PixelsPerUnit(), 1);
  DrawList quads;
  Canvas::BuildDrawList(scene, quads);
  ASSERT_EQ(quads.size(), 6u);
  // The party skin's hat, drawn from its own picture at one pixel a unit.
  const std::string partyHat =
      (std::filesystem::path(WaverImages()) / "waver/party-hat.svg").string();
  // At one pixel a unit the request is the hat's own 26 x 34; at two it would be 52 x 68 and a
  // different cache entry. The draw list was built with no Tick after the load, so the initial
  // skin must already be in place.
  EXPECT_EQ(quads.back().texture, AssetCache::Shared().LoadTexture(partyHat, 26, 34).get());
  EXPECT_FALSE(AssetCache::Shared().IsPlaceholder(*quads.back().texture));
}

// The headless frame: the figure three times its size on a sky-blue backdrop.
class SkeletonScreenshotTest : public SkeletonGraphicTest {
 protected:
  // Time is global and would carry over between tests, hence the reset here and in TearDown. The
  // hook makes the app's frames tick the skeleton animations; without it StepHeadless would leave
  // the pose still.
  void SetUp() override {
    backend = SdlRenderBackend::CreateHeadless();
    ASSERT_TRUE(backend);
    Time::Reset();
    SkeletonAnimation::InstallFrameHook(app);
  }
  void TearDown() override { Time::Reset(); }

  std::unique_ptr<Texture> Capture(const std::string& file) {
    backend->BeginFrame({0.75f, 0.9f, 1.0f, 1.0f});
    // The inner Draw() is the fixture's and builds the list from the current pose; the backend
    // must be given it between BeginFrame and EndFrame, and the pixels are read after the frame
    // has ended.
    backend->Draw(Draw());
    backend->EndFrame();
    std::unique_ptr<Texture> frame = backend->Capture();
    EXPECT_TRUE(SaveTexturePng(*frame, file));
    return frame;
  }
  // Where a point in a bone's space shows on the screen now.
  glm::vec2 OnScreen(Object& figure, const char* bone, glm::vec2 local) {
    // Goes from bone space to skeleton space, through the element's transform and then the camera.
    // The answer holds for the pose at the time of the call, so it must be taken before time moves
    // on.
    const Bone& posed = *figure.GetComponent<SkeletonAnimation>()->GetSkeleton()->FindBone(bone);
    glm::vec3 world = RectOf(figure).TransformPoint(glm::vec3(posed.LocalToWorld(local), 0));
    return ui.canvas->Camera().WorldToScreenPoint(world);
  }
  static Color32 Probe(const Texture& frame, glm::vec2 point) {
    // Screen points count y from the bottom and pixel rows count from the top: in a frame 1080
    // high, y = 0 is row 1079.
    return frame.GetPixel(static_cast<int>(point.x),
                          frame.Height() - 1 - static_cast<int>(point.y));
  }
  // The ranges keep the backdrop out: its red is 0.75 * 255, about 191, too low for the sleeve's
  // 220 and too high for the shirt's 100.
  static bool IsSleeveOrange(Color32 c) { return c.r > 220 && c.g > 100 && c.g < 170 && c.b < 80; }
  static bool IsShirtBlue(Color32 c) { return c.b > 200 && c.r < 100 && c.g > 100 && c.g < 170; }

  // The base fixture is built first, so ui.scene exists by the time the app takes it.
  App app{ui.scene};
  std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SkeletonScreenshotTest, TheWaveRaisesTheArm) {
  Object& figure = Waver({0, -250}, 3);
  auto& animation = *figure.GetComponent<SkeletonAnimation>();
  animation.GetAnimationState()->SetAnimation(0, "wave", false);
  animation.Tick(0);

  const glm::vec2 forearmDown = OnScreen(figure, "forearm", {13, 0});
  const glm::vec2 shirt = OnScreen(figure, "torso", {-16, 20});
  auto down = Capture("skeleton-wave-0.00s.png");

  for (int frame = 0; frame < 33; ++frame) app.StepHeadless();  // 0.55 s: arm up, forearm out
  ASSERT_NEAR(animation.GetAnimationState()->GetCurrent(0)->TrackTime(), 0.55f, 1e-4f);
  const glm::vec2 forearmUp = OnScreen(figure, "forearm", {13, 0});
  // The probes below mean something only if the two spots lie well apart; if the pose itself were
  // wrong, this stops the test before any pixel is blamed.
  ASSERT_GT(forearmUp.y, forearmDown.y + 150) << "the pose itself has the arm raised";
  auto up = Capture("skeleton-wave-0.55s.png");

  EXPECT_TRUE(IsSleeveOrange(Probe(*down, forearmDown)));
  // Each frame is also probed where the arm should not be, which catches an arm drawn in both
  // places or a second frame that repeats the first.
  EXPECT_FALSE(IsSleeveOrange(Probe(*down, forearmUp)));
  EXPECT_TRUE(IsSleeveOrange(Probe(*up, forearmUp)));
  EXPECT_FALSE(IsSleeveOrange(Probe(*up, forearmDown)));
  // The body stays where it was.
  EXPECT_TRUE(IsShirtBlue(Probe(*down, shirt)));
  EXPECT_TRUE(IsShirtBlue(Probe(*up, shirt)));
}

}  // namespace
}  // namespace engine
