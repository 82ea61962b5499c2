/*
 * Lays out small UI trees for a given screen size and compares point conversions and the flattened
 * draw list with pixels worked out by hand. A canvas point lands at the screen's centre plus the
 * point times the scale, with y pointing up. UIFixture supplies the scene, the canvas and the
 * events object, and its default screen has its centre at (960, 540). Canvas::BuildDrawList turns
 * the scene into quads in drawing order, back to front; a list that is used again is cleared
 * before each rebuild.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIFixture.h"

using engine::Canvas;
using engine::DrawList;
using engine::Image;
using engine::Object;
using engine::RectTransformUtility;
using ui_testing::RectOf;
using ui_testing::UIFixture;

namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of (" << actual.x << ", " << actual.y << ")";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of (" << actual.x << ", " << actual.y << ")";
}

// Corners go bottom-left, top-left, top-right, bottom-right, as seen before any turning or
// mirroring. The trace names the index of the corner that is off.
void ExpectCorners(const engine::DrawQuad& quad, std::array<glm::vec2, 4> expected) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(quad.corners[i], expected[i]);
  }
}

struct ScreenCase {
  const char* name;
  glm::vec2 size;
  float scale;        // screen pixels per canvas unit
  glm::vec2 barSize;  // the empty band on each side
};

// The scale is the smaller of width / 1920 and height / 1080, and what is left over is split
// between two bars. For 1024 × 768 the scale is 0.5333, the canvas is 576 pixels high, and (768 -
// 576) / 2 = 96.
const ScreenCase kScreens[] = {
    {"reference 16:9", {1920, 1080}, 1.0f, {0, 0}},
    {"smaller 16:9", {1280, 720}, 2.0f / 3.0f, {0, 0}},
    {"4:3 letterboxed", {1024, 768}, 1024.0f / 1920.0f, {0, 96}},
    {"21:9 pillarboxed", {2520, 1080}, 1.0f, {300, 0}},
};

TEST(CanvasTest, TheScalerFitsTheReferenceCanvasInsideAnyScreen) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    UIFixture ui(screen.size);
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), screen.scale);
    engine::Rect pixels = ui.canvas->PixelRect();
    ExpectNear(pixels.Min(), screen.barSize);
    ExpectNear(pixels.Size(), glm::vec2(1920, 1080) * screen.scale);
    // In its own units the canvas keeps the reference size on every screen; only the scale factor
    // changes.
    EXPECT_EQ(RectOf(*ui.canvasObject).GetRect().Size(), glm::vec2(1920, 1080));
    // The canvas's corners land on the corners of the screen's used part.
    ExpectNear(ui.Screen({-960, -540}), screen.barSize);
    ExpectNear(ui.Screen({960, 540}), screen.size - screen.barSize);
  }
}

TEST(CanvasTest, ScreenAndLocalPointsConvertExactlyUnderTheScaler) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    UIFixture ui(screen.size);
    // A rectangle under a rotated, mirrored, offset parent, with an off-centre pivot.
    Object& parent = ui.Element("parent", {300, -200}, {500, 300});
    // Turning, mirroring, uneven scale and a top-left pivot are combined so that a step missed or
    // undone in the wrong order shows up in the result.
    RectOf(parent).SetLocalEulerAngles({0, 0, 30});
    RectOf(parent).SetLocalScale({-2, 1, 1});
    Object& target = ui.Element("target", {40, 25}, {120, 80}, &parent);
    RectOf(target).SetPivot({0, 1});

    const glm::vec2 local(12.5f, -7.25f);
    // The world point is in canvas units, so one scale and one offset are enough to turn it into
    // pixels.
    glm::vec3 world = RectOf(target).TransformPoint(glm::vec3(local, 0));
    // Worked out by hand: the canvas sits at the world origin, centred on the screen.
    glm::vec2 expectedScreen = screen.size * 0.5f + glm::vec2(world) * screen.scale;

    ExpectNear(RectTransformUtility::WorldToScreenPoint(RectOf(target), world), expectedScreen);
    glm::vec2 back;
    // The way back starts from the hand-worked pixel, not from WorldToScreenPoint's result, so an
    // error shared by both directions cannot cancel out.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(target),
                                                                         expectedScreen, &back));
    ExpectNear(back, local);
    glm::vec3 worldBack;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(
        RectOf(target), expectedScreen, &worldBack));
    ExpectNear(glm::vec2(worldBack), glm::vec2(world));

    // A point on the bars lies outside the canvas.
    glm::vec2 canvasLocal;
    // Success only means that the plane has a point there; it may lie outside the rectangle. Pixel
    // (1, 1) gives x = 1 - 1260 = -1259 on the 21:9 screen, left of -960, but (-959, -539) on the
    // reference screen, just inside.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(*ui.canvasObject),
                                                                         {1, 1}, &canvasLocal));
    bool onBar = screen.barSize != glm::vec2(0);
    EXPECT_EQ(canvasLocal.x < -960 || canvasLocal.y < -540, onBar);
  }
}

TEST(CanvasTest, APlaneSeenEdgeOnHasNoLocalPoint) {
  UIFixture ui;
  Object& card = ui.Element("card", {0, 0}, {100, 100});
  // A quarter turn about y leaves the card's plane along the line of sight, so a pixel cannot pick
  // out one point on it.
  RectOf(card).SetLocalEulerAngles({0, 90, 0});
  glm::vec2 local;
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(card), {960, 540}, &local));
  // This rectangle stands under no canvas, and the conversion has to fail for it too.
  Object loose("loose", engine::TransformKind::Rect);
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(loose), {0, 0}, &local));
}

// A rectangle squashed to nothing (zero scale on an axis) has no inverse: no point is on it, so
// no touch hits it, rather than a point of NaNs that every comparison lets through.
TEST(CanvasTest, ASquashedPlaneHasNoLocalPoint) {
  // The squash is set on the parent while the card keeps its own scale, so the check has to look
  // at the combined transform. Pixel (960, 540) is where the card is centred, so a miss cannot
  // come from aiming beside it.
  const glm::vec3 squashes[] = {{0, 1, 1}, {1, 0, 1}, {0, 0, 1}};
  for (const glm::vec3& scale : squashes) {
    SCOPED_TRACE(testing::Message() << scale.x << " " << scale.y);
    UIFixture ui;
    Object& parent = ui.Element("parent", {0, 0}, {100, 100});
    RectOf(parent).SetLocalScale(scale);
    Object& card = ui.Element("card", {0, 0}, {100, 100}, &parent);
    glm::vec2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(card),
                                                                          {960, 540}, &local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RectOf(card), {960, 540}));
  }
}

// Reduces the list to texture pointers in drawing order. A quad without a texture shows up as
// null.
std::vector<const engine::Texture*> TexturesOf(const DrawList& list) {
  std::vector<const engine::Texture*> textures;
  for (const auto& quad : list) textures.push_back(quad.texture);
  return textures;
}

TEST(CanvasTest, TheDrawListPutsChildrenOverParentsAndSortingCanvasesByLayerThenOrder) {
  UIFixture ui;
  // Each element gets its own texture, so the list's order can be read off.
  auto textured = [&](Image& image) {
    // Each call makes a new texture, so the pointers differ even though the pictures are alike.
    // The image's sprite keeps the texture alive, which keeps the raw pointer valid.
    image.SetSprite(
        engine::Sprite::WholeTexture(std::make_shared<engine::Texture>(2, 2, image.Name())));
    return image.GetSprite()->texture.get();
  };
  Image& parent = ui.AddImage("parent", {0, 0}, {400, 400});
  Image& child = ui.AddImage("child", {0, 0}, {100, 100}, &parent.GetObject());
  Image& sibling = ui.AddImage("sibling", {100, 0}, {400, 400});
  Image& last = ui.AddImage("last", {200, 0}, {400, 400});
  auto* p = textured(parent);
  auto* c = textured(child);
  auto* s = textured(sibling);
  auto* l = textured(last);

  using Order = std::vector<const engine::Texture*>;
  DrawList list;
  Canvas::BuildDrawList(ui.scene, list);
  // A parent comes before its child, and the whole branch before the next sibling.
  EXPECT_EQ(TexturesOf(list), (Order{p, c, s, l}));

  // The parent and the sibling get canvases of their own, while last stays with the root canvas
  // and is now drawn first. The child moves along with its parent to order 2.
  ui.SortingCanvas(parent.GetObject(), "Default", 2);
  ui.SortingCanvas(sibling.GetObject(), "Default", 1);
  list.clear();
  Canvas::BuildDrawList(ui.scene, list);
  EXPECT_EQ(TexturesOf(list), (Order{l, s, p, c}));

  // The layer counts before the order: sibling's 1 is below parent's 2, yet it is now drawn on
  // top.
  sibling.GetObject().GetComponent<Canvas>()->SetSortingLayerName("UI");
  list.clear();
  Canvas::BuildDrawList(ui.scene, list);
  EXPECT_EQ(TexturesOf(list), (Order{l, p, c, s}));

  // Disabling the component and deactivating the object both take the quad out of the list.
  child.SetEnabled(false);
  last.GetObject().SetActive(false);
  list.clear();
  Canvas::BuildDrawList(ui.scene, list);
  EXPECT_EQ(TexturesOf(list), (Order{p, s}));
}

TEST(CanvasTest, QuadCornersFollowPlacementRotationAndMirroring) {
  UIFixture ui;
  Image& image = ui.AddImage("image", {100, 50}, {200, 100});
  image.SetColor({1, 0, 0, 0.5f});
  RectOf(image.GetObject()).SetPivot({0, 0});
  DrawList list;
  Canvas::BuildDrawList(ui.scene, list);
  ASSERT_EQ(list.size(), 1u);
  // The anchored position places the pivot, here the bottom-left corner: (960 + 100, 540 + 50) =
  // (1060, 590). The other corners follow from the size of 200 × 100.
  ExpectCorners(list[0], {glm::vec2(1060, 590), glm::vec2(1060, 690), glm::vec2(1260, 690),
                          glm::vec2(1260, 590)});
  EXPECT_EQ(list[0].color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(list[0].texture, nullptr);
  EXPECT_TRUE(list[0].clipped);  // to the canvas's part of the screen

  struct Case {
    const char* name;
    glm::vec3 euler;
    glm::vec3 scale;
    std::array<glm::vec2, 4> corners;
  };
  // All turn about the screen's centre. In the first, the bottom-left offset (-100, -50) turns to
  // (50, -100), giving (1010, 440).
  const Case cases[] = {
      {"turned a quarter to the left",
       {0, 0, 90},
       {1, 1, 1},
       {glm::vec2(1010, 440), glm::vec2(910, 440), glm::vec2(910, 640), glm::vec2(1010, 640)}},
      {"mirrored left to right",
       {0, 0, 0},
       {-1, 1, 1},
       {glm::vec2(1060, 490), glm::vec2(1060, 590), glm::vec2(860, 590), glm::vec2(860, 490)}},
      {"mirrored upside down and doubled",
       {0, 0, 0},
       {2, -2, 1},
       {glm::vec2(760, 640), glm::vec2(760, 440), glm::vec2(1160, 440), glm::vec2(1160, 640)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same image serves every case, so everything that places it is set again.
    RectOf(image.GetObject()).SetPivot({0.5f, 0.5f});
    RectOf(image.GetObject()).SetAnchoredPosition({0, 0});
    RectOf(image.GetObject()).SetLocalEulerAngles(c.euler);
    RectOf(image.GetObject()).SetLocalScale(c.scale);
    list.clear();
    Canvas::BuildDrawList(ui.scene, list);
    ASSERT_EQ(list.size(), 1u);
    ExpectCorners(list[0], c.corners);
    // The picture's corners travel with the quad's corners, so mirroring shows mirrored.
    EXPECT_EQ(list[0].uv, (engine::DrawQuad{}.uv));
  }
}

TEST(CanvasTest, QuadsScaleWithTheScreenAndMasksClipTheirContent) {
  UIFixture ui({1024, 768});
  Object& viewport = ui.Element("viewport", {0, 0}, {960, 540});
  viewport.AddComponent<engine::RectMask>();
  ui.AddImage("content", {0, 0}, {3000, 100}, &viewport);
  DrawList list;
  Canvas::BuildDrawList(ui.scene, list);
  ASSERT_EQ(list.size(), 1u);
  float scale = 1024.0f / 1920.0f;
  // The quad keeps its full width and starts at 512 - 800 = -288, off the screen. The mask does
  // not trim corners; it only sets the clip rectangle.
  ExpectNear(list[0].corners[0], glm::vec2(512 - 1500 * scale, 384 - 50 * scale));
  ASSERT_TRUE(list[0].clipped);
  // The viewport is 512 × 288 pixels here, so the clip runs from (256, 240) to (768, 528), well
  // inside the canvas's part of the screen.
  ExpectNear(list[0].clipMin, glm::vec2(512 - 480 * scale, 384 - 270 * scale));
  ExpectNear(list[0].clipMax, glm::vec2(512 + 480 * scale, 384 + 270 * scale));
}

TEST(CanvasTest, ADisabledCanvasDrawsNothingOfItsTree) {
  UIFixture ui;
  ui.AddImage("image", {0, 0}, {10, 10});
  ui.canvas->SetEnabled(false);
  DrawList list;
  Canvas::BuildDrawList(ui.scene, list);
  EXPECT_TRUE(list.empty());
  // The ray goes through the middle of the image, so only the disabled canvas can explain the
  // empty result.
  EXPECT_TRUE(ui.events->RaycastAll(ui.Screen({0, 0})).empty());
}

}  // namespace

// What lies under a picture that hides the whole screen is neither drawn nor are its pictures
// made (the road map waits under the title unrasterised); anything less than a full, opaque,
// upright cover leaves it drawn.
TEST(CanvasTest, ElementsUnderAnOpaquePictureOverTheWholeScreenAreSkipped) {
  struct Case {
    const char* name;
    glm::vec2 coverSize;
    float coverAlpha;
    bool coverHasAHole;
    float coverTurn;
    bool underDrawn;
  };
  // Each later case breaks one condition of the first. The turned cover is large enough to hide
  // the screen even at 30°, so it is its turn, not a gap, that keeps the element below drawn.
  const Case cases[] = {
      {"a full opaque cover", {1920, 1080}, 1.0f, false, 0.0f, false},
      {"a cover a little short", {1900, 1080}, 1.0f, false, 0.0f, true},
      {"a half-transparent cover", {1920, 1080}, 0.5f, false, 0.0f, true},
      {"a cover with a see-through pixel", {1920, 1080}, 1.0f, true, 0.0f, true},
      {"a turned cover", {2400, 2400}, 1.0f, false, 30.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIFixture ui;
    // At this size the scale is 1, so a 1920 × 1080 cover fits the screen exactly.
    Canvas::SetScreenSize({1920, 1080});
    int made = 0;
    Image& under = ui.AddImage("under", {0, 0}, {400, 400});
    auto waiting = std::make_shared<engine::Sprite>();
    // The sprite has no texture yet, so its rectangle is given by hand. The counter shows whether
    // building the list asked for the picture.
    waiting->rect = {0, 0, 4, 4};
    waiting->makeTexture = [&made] {
      ++made;
      auto texture = std::make_shared<engine::Texture>(4, 4, "under");
      texture->MakeReadOnly();
      return texture;
    };
    under.SetSprite(waiting);
    Image& cover = ui.AddImage("cover", {0, 0}, c.coverSize);
    auto picture = std::make_shared<engine::Texture>(8, 8, "cover");
    picture->Fill({10, 20, 30, 255});
    // One see-through pixel out of 64 is enough to keep the element below drawn.
    if (c.coverHasAHole) picture->SetPixel(3, 3, {10, 20, 30, 0});
    picture->MakeReadOnly();
    cover.SetSprite(engine::Sprite::WholeTexture(picture));
    cover.SetColor({1, 1, 1, c.coverAlpha});
    cover.GetTransform().SetLocalEulerAngles({0, 0, c.coverTurn});
    Image& above = ui.AddImage("above", {0, 0}, {100, 100});

    DrawList list;
    Canvas::BuildDrawList(ui.scene, list);
    // Cover and above are expected in every case; stopping here also keeps back() off an empty
    // list.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.size(), c.underDrawn ? 3u : 2u);
    EXPECT_EQ(made, c.underDrawn ? 1 : 0) << "the hidden picture is made only when drawn";
    // above has no sprite, so its quad carries no texture, which tells it apart from the cover's.
    EXPECT_EQ(list.back().texture, above.GetSprite() ? above.GetSprite()->texture.get() : nullptr)
        << "what lies above the cover is drawn";
  }
}
