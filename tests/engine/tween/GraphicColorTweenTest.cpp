/*
 * Tweens the colours of UI graphics and of a shared material through simulated 60 Hz frames. Each
 * test sets the starting colour, creates the tween, runs part of it and reads the colour back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class GraphicColorTweenTest : public ::testing::Test {
 protected:
  // The tweens live in static state shared between tests. TearDown runs before the fixture's
  // members are destroyed, so they are dropped while the scene still exists.
  void TearDown() override { engine::Tweens::Reset(); }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.6 s gives 36 updates.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      engine::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
  }
  engine::Scene scene;
};

TEST_F(GraphicColorTweenTest, ImagesAndTextsTweenTheirColourAndAlpha) {
  auto& image = scene.CreateObject("picture", engine::TransformKind::Rect).AddComponent<engine::Image>();
  auto& text = scene.CreateObject("label", engine::TransformKind::Rect).AddComponent<engine::Text>();
  image.SetColor({1, 0, 0, 1});
  text.SetColor({0.2f, 0.4f, 0.6f, 1});
  engine::Tweens::Color(image, {0, 0, 1, 1}, 1.0f).SetEase(engine::Ease::Linear);
  engine::Tweens::Fade(text, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(image.GetColor().r, 0.5f, 1e-3);
  EXPECT_NEAR(image.GetColor().b, 0.5f, 1e-3);
  EXPECT_NEAR(text.GetColor().a, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(text.GetColor().g, 0.4f) << "a fade leaves the colour alone";
  // Brings the total to 1.1 s, past the 1 s duration, so the end colours can be compared exactly.
  Run(0.6f);
  EXPECT_EQ(image.GetColor(), (engine::Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(text.GetColor().a, 0.0f);
}

TEST_F(GraphicColorTweenTest, AMaterialColourTweensAndDiesWithItsOwner) {
  auto& image = scene.CreateObject("picture", engine::TransformKind::Rect).AddComponent<engine::Image>();
  auto material = std::make_shared<engine::Material>();
  material->SetColor("_Color", {1, 1, 1, 1});
  image.SetMaterial(material);
  engine::Tween tween =
      engine::Tweens::MaterialColor(material, "_Color", {0, 0, 0, 1}, 1.0f, &image)
          .SetEase(engine::Ease::Linear);
  Run(0.25f);
  EXPECT_NEAR(material->GetColor("_Color").r, 0.75f, 1e-3);
  // The test's own shared pointer keeps the material alive, so it can still be read afterwards. A
  // tween still running would have taken red down to 0.5.
  engine::DestroyImmediate(&image.GetObject());
  Run(0.25f);
  EXPECT_FALSE(tween.IsActive()) << "the owner is gone";
  EXPECT_NEAR(material->GetColor("_Color").r, 0.75f, 1e-3) << "nothing more was written";
}

}  // namespace
