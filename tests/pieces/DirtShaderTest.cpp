// The dirt compositor: which layers a picture shows, how a layer is cut by its erase mask, and
// that a brush stroke recomposes only the stroke's rectangle.
#include <gtest/gtest.h>

#include <memory>

#include "MaskFixture.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderRegistry.h"

using engine::Color32;
using pieces_test::BorderedPicture;
using pieces_test::DirtMaterial;

namespace {

// The dirt shader, counting the pixels it composes.
class CountingDirtShader : public DirtShader {
 public:
  static constexpr const char* kName = "Test/CountingDirt";
  void Compute(size_t layer, const engine::Texture& source, const engine::Material& material,
               engine::Texture& output, const engine::PixelRect& rect) const override {
    // Counts the rectangle and then hands on to the real shader, so the pixels come out the same
    // as without counting.
    composed += rect.Area();
    DirtShader::Compute(layer, source, material, output, rect);
  }
  mutable int64_t composed = 0;
};

// Layer 0 is the picture itself, and the layers above it leave no gaps: without rock, dust moves
// from index 3 to 2. An index past the end gives null, so a missing layer can be tested for. The
// texture has to be held elsewhere than in the ShadedPicture, which may be a temporary.
const engine::Texture* LayerTexture(const engine::ShadedPicture& picture, size_t index) {
  return index < picture.count ? picture.layers[index].texture : nullptr;
}

TEST(DirtShaderTest, PresentLayersLieOverThePictureInItsShapeTopLayerCleanedFirst) {
  DirtShader::Register();
  // The last argument is the width of the clear border, so pixel (2, 2) lies within its 5 pixels
  // and (20, 15) well inside the picture.
  engine::TexturePtr picture = BorderedPicture(40, 30, 5);
  engine::MaterialPtr material = DirtMaterial(true, false, true);
  material->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1.0f});
  engine::ShaderCache cache;
  engine::ShadedPicture shaded = cache.Resolve(picture.get(), material.get());
  ASSERT_EQ(shaded.count, 3u) << "picture, dirt and dust; no rock";
  EXPECT_EQ(shaded.layers[0].texture, picture.get());
  EXPECT_EQ(shaded.layers[0].tint, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  const engine::Texture* dirt = LayerTexture(shaded, 1);
  const engine::Texture* dust = LayerTexture(shaded, 2);
  ASSERT_TRUE(dirt && dust);
  EXPECT_EQ(dirt->GetPixel(2, 2).a, 0) << "no dirt on the clear border";
  EXPECT_GT(dirt->GetPixel(20, 15).a, 0);
  EXPECT_GT(dust->GetPixel(20, 15).a, 0);
  EXPECT_NE(dirt->GetPixel(20, 15), dust->GetPixel(20, 15)) << "the layers look different";

  material->SetFloat("_DustFactor", 0.0f);
  EXPECT_EQ(cache.Resolve(picture.get(), material.get()).count, 2u) << "dust switched off";
}

TEST(DirtShaderTest, ALayerShowsItsTileRepeatedAndIsCutWhereItsMaskIsClear) {
  DirtShader::Register();
  engine::TexturePtr picture = BorderedPicture(10, 10, 0);
  // The red and green of a tile pixel are its column and row times 60, so a composed pixel shows
  // which tile pixel it came from.
  auto tile = std::make_shared<engine::Texture>(4, 4, "tile");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      tile->SetPixel(x, y, {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 60), 7, 255});
  auto mask = std::make_shared<engine::Texture>(10, 10, "mask");
  // Opaque mask pixels keep the layer and clear ones cut it; the mask has the picture's size, so
  // its pixel (6, 3) cuts just that one.
  mask->Fill({0, 0, 0, 255});
  mask->SetPixel(6, 3, {});
  engine::MaterialPtr material = DirtMaterial(false, true, false);
  material->SetTexture("_RockTex", tile);
  material->SetTexture("_RockTexFactor", mask);
  engine::ShaderCache cache;
  const engine::Texture* rock = LayerTexture(cache.Resolve(picture.get(), material.get()), 1);
  ASSERT_NE(rock, nullptr);
  // The tile repeats after 4 pixels: 5 mod 4 is column 1 and row 2 stays, giving 60 and 120. At
  // (9, 9) both are 1, giving 60 and 60.
  EXPECT_EQ(rock->GetPixel(5, 2), (Color32{60, 120, 7, 255}));
  EXPECT_EQ(rock->GetPixel(9, 9), (Color32{60, 60, 7, 255}));
  EXPECT_EQ(rock->GetPixel(6, 3).a, 0) << "rubbed away";
}

TEST(DirtShaderTest, ABrushStrokeRecomposesOnlyItsRectangleAndATintChangeNothing) {
  auto shader = std::make_shared<CountingDirtShader>();
  engine::ShaderRegistry::Register(CountingDirtShader::kName, shader);
  pieces_test::MaskWorld world;
  engine::MaterialPtr authored = DirtMaterial(true, true, true);
  authored->SetShaderName(CountingDirtShader::kName);
  MaskPicture& mask = world.Picture(BorderedPicture(300, 200, 0), {300, 200}, authored, 10);
  engine::Image& image = *mask.GetObject().GetComponent<engine::Image>();
  const engine::Texture* source = image.GetSprite()->texture.get();
  engine::ShaderCache cache;
  cache.Resolve(source, image.GetMaterial().get());
  EXPECT_EQ(shader->composed, 3 * 300 * 200) << "three layers composed once";

  mask.Brush({40, 40});  // the first stroke hands the dust its mask: composed afresh
  cache.Resolve(source, image.GetMaterial().get());
  // Clears the 180000 pixels of the first full composition and those that followed the first
  // stroke, so only the next stroke is counted.
  shader->composed = 0;
  mask.Brush({100, 100});
  engine::ShadedPicture shaded = cache.Resolve(source, image.GetMaterial().get());
  // A radius of 10 covers 2 * 10 + 1 = 21 pixels each way, so three layers come to at most 1323
  // pixels, far below the 180000 of a full pass.
  EXPECT_LE(shader->composed, 3 * 21 * 21) << "the stroke's square, on each layer at most";
  EXPECT_EQ(LayerTexture(shaded, 3)->GetPixel(100, 100).a, 0) << "dust rubbed off";
  EXPECT_GT(LayerTexture(shaded, 2)->GetPixel(100, 100).a, 0) << "the rock under it stays";

  shader->composed = 0;
  image.GetMaterial()->SetColor("_Color", {0.8f, 0.8f, 0.8f, 1.0f});
  image.GetMaterial()->SetFloat("_DustFactor", 0.0f);
  cache.Resolve(source, image.GetMaterial().get());
  EXPECT_EQ(shader->composed, 0);
  // The registry outlives this test, so the counting shader is taken out again.
  engine::ShaderRegistry::Unregister(CountingDirtShader::kName);
}

}  // namespace
