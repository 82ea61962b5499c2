#include "stages/colouring/ColorPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/ColorLayerShader.h"
#include "engine/ui/UIFixture.h"
#include "shell/TouchController.h"
#include "stages/colouring/ColouringTypes.h"
#include "support/AuthoredFields.h"

namespace {

const engine::Color kGreen{0.2f, 0.8f, 0.3f, 1.0f};

// A page of white paper on a canvas, painted through real touches: the event system tells the
// picture where the finger is, the touch tracker how it moves.
class PictureWorld : public ui_testing::UIFixture {
 public:
  // The page rasterised at `scale` pixels a canvas unit, on a screen of this size.
  explicit PictureWorld(glm::vec2 screen = {1920, 1080}, float scale = 1.0f)
      : ui_testing::UIFixture(screen) {
    engine::RegisterEngineTypes();
    RegisterColouringTypes();
    engine::Scene::SetActive(&scene);
    engine::Time::Reset();
    TouchController::Instance().Reset();
    page = std::make_shared<engine::Texture>(static_cast<int>(std::lround(300 * scale)),
                                             static_cast<int>(std::lround(200 * scale)), "page");
    page->Fill({255, 255, 255, 255});
    page->MakeReadOnly();
    image = &AddImage("Picture", {0, 0}, {10, 10});
    image->SetSprite(engine::Sprite::WholeTexture(page, "", scale));
    picture = &image->GetObject().AddComponent<ColorPicture>();
    testsupport::SetField(*picture, "_material",
                          std::make_shared<engine::Material>(engine::ColorLayerShader::kName));
  }
  ~PictureWorld() {
    engine::Input::Clear();
    TouchController::Instance().Reset();
    engine::Scene::SetActive(nullptr);
  }

  // One frame: the fingers to the event system and the input, then the picture's update.
  void Frame() {
    auto touches = fingers.Step();
    events->Process(touches);
    engine::Input::SetFrame(touches, false);
    picture->OnUpdate();
  }
  int Painted() const {
    const engine::Color32 green = engine::Color32::From(kGreen);
    int count = 0;
    for (engine::Color32 pixel : picture->Painting()->Pixels()) count += pixel == green;
    return count;
  }
  // A canvas point of the picture (its centre is the canvas's) as painting pixels.
  static glm::vec2 Pixel(glm::vec2 canvas) { return {150 + canvas.x, 100 - canvas.y}; }

  engine::TexturePtr page;
  engine::Image* image = nullptr;
  ColorPicture* picture = nullptr;
};

TEST(ColorPicture, TouchingBeforeInitPaintsNothing) {
  PictureWorld world;
  world.picture->SetCurrentColor(kGreen);
  world.fingers.Press(0, world.Screen({0, 0}));
  world.Frame();
  world.fingers.MoveTo(0, world.Screen({3, 3}));
  world.Frame();
  EXPECT_EQ(world.picture->Painting(), nullptr);
  EXPECT_EQ(world.picture->StrokeCount(), 0);
}

// The material is copied once for the picture's whole life, and each Init gives the copy the
// new painting as its colour layer.
TEST(ColorPicture, EveryInitDrawsWithTheOneCopyOfTheMaterial) {
  PictureWorld world;
  world.picture->Init(nullptr);
  const engine::MaterialPtr first = world.picture->OwnMaterial();
  ASSERT_TRUE(first);
  EXPECT_EQ(world.image->GetMaterial(), first);
  EXPECT_EQ(world.image->GetRectTransform()->GetRect().Size(), glm::vec2(300, 200));  // native size
  world.picture->Init(nullptr);
  EXPECT_EQ(world.picture->OwnMaterial(), first);
  EXPECT_EQ(world.image->GetMaterial(), first);
  EXPECT_EQ(first->GetTexture(engine::ColorLayerShader::kColorTex).get(), world.picture->Painting());
  EXPECT_NE(world.picture->Painting(), world.page.get());  // the page itself is never written
}

TEST(ColorPicture, AFingerHeldStillWritesNothingMore) {
  PictureWorld world;
  world.picture->Init(nullptr);
  world.picture->SetCurrentColor(kGreen);
  world.fingers.Press(0, world.Screen({0, 0}));
  world.Frame();
  const int disc = world.Painted();
  EXPECT_GT(disc, 1200);  // about π 20²
  const uint64_t version = world.picture->Painting()->Version();
  for (int i = 0; i < 10; ++i) world.Frame();
  EXPECT_EQ(world.picture->Painting()->Version(), version);
  EXPECT_EQ(world.Painted(), disc);
}

TEST(ColorPicture, AFullyTransparentColourPaintsNothing) {
  PictureWorld world;
  world.picture->Init(nullptr);
  world.picture->SetCurrentColor({1, 1, 1, 0});
  world.fingers.Press(0, world.Screen({0, 0}));
  world.Frame();
  world.fingers.MoveTo(0, world.Screen({40, 10}));
  world.Frame();
  EXPECT_EQ(world.picture->StrokeCount(), 0);
  auto paint = world.picture->Painting()->Pixels();
  auto page = world.page->Pixels();
  EXPECT_TRUE(std::equal(paint.begin(), paint.end(), page.begin(), page.end()));
}

// A finger that leaves the picture and comes back elsewhere starts a new line there: no line is
// drawn across the picture where the finger never went.
TEST(ColorPicture, AFingerThatLeavesAndComesBackStartsANewLine) {
  PictureWorld world;
  world.picture->Init(nullptr);
  world.picture->SetCurrentColor(kGreen);
  world.fingers.Press(0, world.Screen({-100, 0}));
  world.Frame();
  for (glm::vec2 at : {glm::vec2(-100, 160), glm::vec2(100, 160), glm::vec2(100, 0)}) {
    world.fingers.MoveTo(0, world.Screen(at));
    world.Frame();
  }
  world.fingers.Lift(0);
  world.Frame();
  world.Frame();
  const engine::Color32 green = engine::Color32::From(kGreen);
  auto at = [&](glm::vec2 canvas) {
    glm::vec2 pixel = PictureWorld::Pixel(canvas);
    return world.picture->Painting()->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  EXPECT_EQ(at({-100, 0}), green);
  EXPECT_EQ(at({100, 0}), green);
  EXPECT_NE(at({0, 0}), green);
  EXPECT_NE(at({0, 90}), green);
  EXPECT_EQ(world.picture->StrokeCount(), 1);  // still one stroke to undo
  EXPECT_TRUE(world.picture->Undo());
  EXPECT_NE(at({100, 0}), green);
  EXPECT_NE(at({-100, 0}), green);
}

// A 1280 × 720 window: the page rasterised at 1, at the window's 2/3 or at a half is painted by
// the same stroke over the same part of the canvas, and the painting keeps the page's pixels.
TEST(ColorPicture, APageWithFewerPixelsIsPaintedOverTheSameCanvas) {
  std::optional<double> authoredShare;
  for (float scale : {1.0f, 2.0f / 3.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    PictureWorld world({1280, 720}, scale);
    world.picture->Init(nullptr);
    // The page's native size in canvas units, to the rounding of its pixels.
    const glm::vec2 size = world.image->GetRectTransform()->GetRect().Size();
    EXPECT_NEAR(size.x, 300, 1);
    EXPECT_NEAR(size.y, 200, 1);
    world.picture->SetCurrentColor(kGreen);
    world.fingers.Press(0, world.Screen({-80, 30}));
    for (int step = 0; step <= 8; ++step) {
      world.fingers.MoveTo(0, world.Screen({-80.0f + 20.0f * step, 30}));
      world.Frame();
    }
    world.fingers.Lift(0);
    world.Frame();
    const engine::Texture& painting = *world.picture->Painting();
    EXPECT_EQ(painting.Width(), world.page->Width());
    auto colourAt = [&](glm::vec2 canvas) {
      glm::vec2 pixel;
      EXPECT_TRUE(world.picture->ScreenToPainting(world.Screen(canvas), pixel));
      return painting.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const engine::Color32 green = engine::Color32::From(kGreen);
    EXPECT_EQ(colourAt({0, 30}), green) << "under the stroke";
    EXPECT_EQ(colourAt({0, 30 + 15}), green) << "within the small brush's 20 units";
    EXPECT_NE(colourAt({0, 30 + 25}), green) << "beyond it";
    EXPECT_NE(colourAt({0, -40}), green);
    const double share =
        static_cast<double>(world.Painted()) / (painting.Width() * painting.Height());
    if (!authoredShare) {
      authoredShare = share;
    } else {
      EXPECT_NEAR(share, *authoredShare, *authoredShare * 0.05);
    }
    // What the easel keeps is the painting at the page's own pixels.
    auto composed = world.picture->Composed();
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed->Width(), world.page->Width());
    EXPECT_EQ(composed->Height(), world.page->Height());
  }
}

}  // namespace
