/*
 * Checks how a ParticleGraphic turns the particles of the ParticleSystem on its object into quads
 * on a UI canvas. Particles are emitted and simulated by hand, Canvas::BuildDrawList collects the
 * quads, and their corners, colours, textures and order are compared. Further cases load an
 * emitter from content text, cast a ray at it, and render frames without a window to count pixels.
 * The fixture seeds Random before each of its tests, so chance gives the same particles on every
 * run. Quad corners have y growing upwards, while rows of a captured frame count from the top.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UITypes.h"

namespace engine {
namespace {

using ui_testing::RectOf;
using ui_testing::UIFixture;

// Checks each axis by itself but prints the whole point, so a failure in x also shows y. The
// default tolerance takes up the float rounding of turning and scaling.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of (" << actual.x << ", " << actual.y << ")";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of (" << actual.x << ", " << actual.y << ")";
}

// The mean of the four corners is the centre however the square is turned, so positions can be
// compared without regard to rotation.
glm::vec2 Centre(const DrawQuad& quad) {
  return (quad.corners[0] + quad.corners[1] + quad.corners[2] + quad.corners[3]) * 0.25f;
}

class ParticleGraphicTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::Seed(11); }

  // An emitter on an element at a canvas point, drawn by a ParticleGraphic; it emits nothing
  // until asked.
  ParticleSystem& Emitter(glm::vec2 center, Object* parent = nullptr) {
    Object& object = ui.Element("fx", center, {100, 100}, parent);
    auto& emitter = object.AddComponent<ParticleSystem>();
    // With a rate of 0 the particles come from the test's own Emit or bursts. Ranges with equal
    // ends leave nothing to chance: each particle gets the same life, speed and size.
    emitter._emissionRate = 0;
    emitter._startLifetime = {10, 10};
    emitter._startSpeed = {0, 0};
    emitter._startSize = {20, 20};
    object.AddComponent<ParticleGraphic>();
    return emitter;
  }
  // Collects the quads of the scene as it stands. No time passes here, so a test that needs older
  // particles calls Simulate first.
  DrawList Draw() {
    DrawList quads;
    Canvas::BuildDrawList(ui.scene, quads);
    return quads;
  }

  UIFixture ui;
};

TEST_F(ParticleGraphicTest, EachParticleIsATurnedSquareInItsColourAtTheEmitter) {
  ParticleSystem& emitter = Emitter({100, -50});
  RectOf(emitter.GetObject()).SetLocalScale({2, 2, 1});
  emitter._startRotation = {90, 90};
  // With the flag false the first colour is used as it is; the white one has no part in the
  // results below.
  emitter._startColor = {{1, 0.5f, 0.25f, 1}, {1, 1, 1, 1}, false};
  emitter._colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};  // fades out
  // The size factor runs from 1 to 0.5, so halfway through life it is 0.75.
  emitter._sizeOverLifetime = {{0, 1}, {1, 0.5f}};
  emitter.GetComponent<ParticleGraphic>()->SetColor({1, 1, 0.5f, 1});
  emitter.Emit(1);
  emitter.Simulate(5);  // halfway through its life

  DrawList quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  // Size 20 × 0.75 over life × 2 for the element's scale: 30 pixels a side around the emitter.
  const glm::vec2 centre = glm::vec2(960, 540) + glm::vec2(100, -50);
  // Turned a quarter: the first corner, bottom-left when upright, is now at the bottom-right.
  ExpectNear(quads[0].corners[0], centre + glm::vec2(15, -15));
  // A quarter turn takes (x, y) to (-y, x) around the centre. The upright top-left corner (-15,
  // 15) lands at (-15, -15), and top-right and bottom-right follow in the same order.
  ExpectNear(quads[0].corners[1], centre + glm::vec2(-15, -15));
  ExpectNear(quads[0].corners[2], centre + glm::vec2(-15, 15));
  ExpectNear(quads[0].corners[3], centre + glm::vec2(15, 15));
  // Start colour, colour over life and the graphic's colour are multiplied. Green is 0.5 × 1 × 1 =
  // 0.5, blue is 0.25 × 1 × 0.5 = 0.125, and alpha is halfway from 1 to 0.
  EXPECT_NEAR(quads[0].color.g, 0.5f, 1e-5f);
  EXPECT_NEAR(quads[0].color.b, 0.125f, 1e-5f) << "the graphic's colour multiplies";
  EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-5f) << "colour over life";
  // No sprite was set, so the quad must use the shared dot itself; comparing pointers would expose
  // a copy.
  EXPECT_EQ(quads[0].texture, ParticleGraphic::DefaultDot().get());
}

TEST_F(ParticleGraphicTest, ParticlesFollowTheEmitterOnlyWhenSimulatedLocally) {
  const struct {
    SimulationSpace space;
    glm::vec2 shift;  // how far the particle moves on the screen when the emitter moves by 200
  } cases[] = {{SimulationSpace::Local, {200, 0}}, {SimulationSpace::World, {0, 0}}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.space == SimulationSpace::Local ? "local" : "world");
    // Each case has a scene of its own, so its draw list holds just the one particle.
    UIFixture fresh;
    Object& parent = fresh.Element("parent", {0, 0}, {10, 10});
    RectOf(parent).SetLocalEulerAngles({0, 0, 30});  // a turned parent: world is not local
    Object& object = fresh.Element("fx", {-100, 40}, {10, 10}, &parent);
    auto& emitter = object.AddComponent<ParticleSystem>();
    emitter._startSpeed = {0, 0};
    emitter._startLifetime = {10, 10};
    emitter._simulationSpace = each.space;
    object.AddComponent<ParticleGraphic>();
    emitter.Emit(1);

    DrawList before;
    Canvas::BuildDrawList(fresh.scene, before);
    ASSERT_EQ(before.size(), 1u);
    ExpectNear(Centre(before[0]), fresh.Screen(glm::vec2(RectOf(object).Position())));
    // The parent moves, not the emitter, so the shift reaches a local particle through the tree.
    // Nothing is simulated in between: the difference comes from drawing alone.
    RectOf(parent).SetAnchoredPosition({200, 0});
    DrawList after;
    Canvas::BuildDrawList(fresh.scene, after);
    ASSERT_EQ(after.size(), 1u);
    ExpectNear(Centre(after[0]) - Centre(before[0]), each.shift);
  }
}

TEST_F(ParticleGraphicTest, ParticlesAreDrawnAtTheEmittersPlaceInTheTree) {
  Image& below = ui.AddImage("below", {0, 0}, {400, 400});
  ParticleSystem& emitter = Emitter({0, 0});
  ParticleSystem& child = Emitter({0, 0}, &emitter.GetObject());
  Image& above = ui.AddImage("above", {0, 0}, {50, 50});
  // One plain colour per source lets the loop below tell from a quad who drew it.
  below.SetColor({0, 0, 1, 1});
  above.SetColor({0, 1, 0, 1});
  emitter._startColor.a = {1, 0, 0, 1};
  child._startColor.a = {1, 1, 0, 1};
  // Bursts at time 0 come out in Play itself, so the particles can be drawn without a Simulate.
  emitter._bursts = {{0, 3}};
  child._bursts = {{0, 2}};
  emitter.Play();  // the child plays with it

  DrawList quads = Draw();
  // One quad for each of the two images, three particles of the parent and two of the child.
  ASSERT_EQ(quads.size(), 7u);
  // Each quad becomes one letter. The expected order shows siblings drawn as they were created,
  // and the child's particles after its parent's but before the parent's next sibling.
  std::string order;
  for (const DrawQuad& quad : quads) {
    order += quad.color == Color{0, 0, 1, 1}   ? 'B'
             : quad.color == Color{1, 0, 0, 1} ? 'p'
             : quad.color == Color{1, 1, 0, 1} ? 'c'
             : quad.color == Color{0, 1, 0, 1} ? 'A'
                                               : '?';
  }
  EXPECT_EQ(order, "BpppccA");
}

TEST_F(ParticleGraphicTest, AnAuthoredSpriteReplacesTheDot) {
  ParticleSystem& emitter = Emitter({0, 0});
  auto sheet = std::make_shared<Texture>(8, 4, "sheet");
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = sheet;
  sprite->rect = {4, 0, 4, 2};  // the top-right quarter
  emitter.GetComponent<ParticleGraphic>()->SetSprite(sprite);
  emitter.Emit(1);

  DrawList quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, sheet.get());
  // Across, the rect covers 4 / 8 = 0.5 to 8 / 8 = 1; down, 0 to 2 / 4 = 0.5. v counts from the
  // top of the texture, so the bottom-left corner, which is first, has v = 0.5 and the top-left
  // one 0.
  EXPECT_EQ(quads[0].uv, (std::array<glm::vec2, 4>{glm::vec2(0.5f, 0.5f), glm::vec2(0.5f, 0),
                                                   glm::vec2(1, 0), glm::vec2(1, 0.5f)}));
}

TEST(ParticleGraphicContentTest, AnEmitterAndItsPictureComeFromAContentFile) {
  // The text names its components by strings, so the types have to be registered before the scene
  // is loaded.
  RegisterUITypes();
  RegisterParticleTypes();
  ContentLoader loader(RELICYARD_SOURCE_DIR "/content");
  Scene scene;
  const char* text = R"({"objects": [
    {"name": "Canvas", "rect": true, "components": [{"type": "Canvas"}], "children": [
      {"name": "Sparks", "rect": true,
       "components": [{"type": "ParticleSystem", "_emissionRate": 5},
                      {"type": "ParticleGraphic", "_color": "#FFD040",
                       "_sprite": {"path": "skeletons/waver/hand-fist.svg", "width": 16}}]}
    ]}
  ]})";
  ASSERT_TRUE(loader.LoadSceneText("sparks.scene.json", text, scene));
  Object* sparks = scene.Roots()[0]->Find("Sparks");
  ASSERT_NE(sparks, nullptr);
  auto* graphic = sparks->GetComponent<ParticleGraphic>();
  ASSERT_NE(graphic, nullptr);
  ASSERT_TRUE(graphic->GetSprite());
  EXPECT_EQ(graphic->GetSprite()->texture->Width(), 16);
  // The cache knows placeholder textures, so a sprite that is set does not yet prove that the
  // picture itself was loaded.
  EXPECT_FALSE(AssetCache::Shared().IsPlaceholder(*graphic->GetSprite()->texture));
  EXPECT_FALSE(graphic->RaycastTarget()) << "the default holds when the file does not say";
  sparks->GetComponent<ParticleSystem>()->Emit(1);
  DrawList quads;
  Canvas::BuildDrawList(scene, quads);
  // No time has been simulated, so the file's rate of 5 has added nothing; the one quad comes from
  // Emit.
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, graphic->GetSprite()->texture.get());
}

TEST_F(ParticleGraphicTest, TheDefaultDotIsSoftAndRound) {
  const Texture& dot = *ParticleGraphic::DefaultDot();
  const int half = dot.Width() / 2;
  EXPECT_EQ(dot.GetPixel(half, half), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(dot.GetPixel(0, 0).a, 0) << "corners are clear";
  EXPECT_EQ(dot.GetPixel(0, half).a, 0) << "the rim is clear";
  // Halfway from the centre to the rim, between full alpha and none. The last check takes the same
  // distance along the other axis, where a round dot has the same pixel.
  const uint8_t between = dot.GetPixel(half + half / 2, half).a;
  EXPECT_GT(between, 0);
  EXPECT_LT(between, 255) << "it fades rather than stopping at an edge";
  EXPECT_EQ(dot.GetPixel(half + half / 2, half), dot.GetPixel(half, half + half / 2)) << "round";
}

TEST_F(ParticleGraphicTest, ParticlesCatchNoTouches) {
  Image& backdrop = ui.AddImage("backdrop", {0, 0}, {1920, 1080});
  ParticleSystem& emitter = Emitter({0, 0});
  emitter.Emit(5);
  // The particles lie over the backdrop at the tested point. If their graphic took touches, it
  // would be in this list as well.
  std::vector<RaycastResult> hits = ui.events->RaycastAll(ui.Screen({0, 0}));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic, &backdrop);
}

TEST_F(ParticleGraphicTest, TheHeadlessFrameShowsTheEmitterAfterOneSecond) {
  auto backend = SdlRenderBackend::CreateHeadless();
  ASSERT_TRUE(backend);
  ParticleSystem& emitter = Emitter({0, -150});
  emitter._shape = EmitterShape::Cone;
  emitter._shapeAngle = 30;
  emitter._emissionRate = 40;
  emitter._startLifetime = {1.5f, 2.0f};
  emitter._startSpeed = {250, 400};
  emitter._startSize = {30, 60};
  emitter._gravity = {0, -200};
  emitter._startColor = {{1.0f, 0.2f, 0.6f, 1}, {1.0f, 0.8f, 0.1f, 1}, true};
  emitter._sizeOverLifetime = {{0, 1}, {1, 0.3f}};

  // Draws the scene over the backdrop colour, saves the picture under the given name and returns
  // it for counting. A failed save fails the test, but the frame still comes back.
  auto capture = [&](const std::string& file) {
    backend->BeginFrame({0.08f, 0.1f, 0.25f, 1});
    backend->Draw(Draw());
    backend->EndFrame();
    std::unique_ptr<Texture> frame = backend->Capture();
    EXPECT_TRUE(SaveTexturePng(*frame, file));
    return frame;
  };
  // Warm reds to yellows on a night-blue backdrop, counted over the fountain's area.
  auto particlePixels = [](const Texture& frame) {
    int count = 0;
    for (int y = 140; y < 840; ++y) {
      for (int x = 560; x < 1360; ++x) {
        Color32 c = frame.GetPixel(x, y);
        // The backdrop's red is 0.08 × 255, about 20, far below the limit, while the particles
        // start with full red. Their blue is at most 0.6 × 255 = 153, which stays under 180.
        count += c.r > 200 && c.b < 180;
      }
    }
    return count;
  };

  // Not played yet: nothing but the backdrop.
  for (int frame = 0; frame < 60; ++frame) emitter.Simulate(1.0f / 60.0f);
  EXPECT_EQ(particlePixels(*capture("particles-before-play.png")), 0);

  emitter.Play();
  for (int frame = 0; frame < 60; ++frame) emitter.Simulate(1.0f / 60.0f);
  // Lives last at least 1.5 s, so none of the particles has died after one second. A rate of 40
  // gives about 40, and the limit leaves room for rounding.
  ASSERT_GE(emitter.Particles().size(), 35u);
  auto after = capture("particles-after-1s.png");
  EXPECT_GT(particlePixels(*after), 5000);
  // The emitter's own spot has particles; the far corners of the screen stay dark.
  int nearEmitter = 0;
  glm::vec2 at = ui.Screen({0, -150});
  for (int dy = -30; dy <= 30; dy += 5) {
    for (int dx = -30; dx <= 30; dx += 5) {
      // Screen positions count y from the bottom and pixels from the top, hence 1079 - y in a
      // frame 1080 high. The emitter is at 540 - 150 = 390, which is row 689.
      Color32 c = after->GetPixel(static_cast<int>(at.x) + dx, 1079 - static_cast<int>(at.y) - dy);
      nearEmitter += c.r > 200;
    }
  }
  EXPECT_GT(nearEmitter, 0);
  EXPECT_EQ(after->GetPixel(5, 5).r, Color32::From({0.08f, 0.1f, 0.25f, 1}).r);
}

}  // namespace
}  // namespace engine
