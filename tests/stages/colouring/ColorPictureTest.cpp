#include "stages/colouring/ColorPicture.h"

#include <gtest/gtest.h>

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
  PictureWorld() {
    engine::RegisterEngineTypes();
    RegisterColouringTypes();
    engine::Scene::SetActive(&scene);
    engine::Time::Reset();
    TouchController::Instance().Reset();
    page = std::make_shared<engine::Texture>(300, 200, "page");
    page->Fill({255, 255, 255, 255});
    page->MakeReadOnly();
    image = &AddImage("Picture", {0, 0}, {10, 10});
    image->SetSprite(engine::Sprite::WholeTexture(page));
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

}  // namespace
