#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using engine::Color;
using engine::Material;
using engine::PixelRect;
using engine::Texture;

namespace {

TEST(TextureChangesTest, EachReaderSeesWhatChangedSinceItsOwnLastLook) {
  Texture texture(64, 32);
  uint64_t fast = 0;  // looks every frame
  EXPECT_EQ(texture.ChangesSince(fast), (PixelRect{0, 0, 64, 32})) << "a new reader gets all";
  fast = texture.Version();
  uint64_t slow = texture.Version();

  texture.SetPixel(3, 4, {1, 2, 3, 4});
  texture.SetPixel(5, 6, {1, 2, 3, 4});
  EXPECT_EQ(texture.ChangesSince(fast), (PixelRect{3, 4, 3, 3}));
  fast = texture.Version();

  texture.MarkChanged({40, 20, 2, 2});
  EXPECT_EQ(texture.ChangesSince(fast), (PixelRect{40, 20, 2, 2})) << "older writes not repeated";
  fast = texture.Version();
  EXPECT_EQ(texture.ChangesSince(fast), PixelRect{}) << "nothing new";

  EXPECT_EQ(texture.ChangesSince(slow), (PixelRect{3, 4, 39, 18})) << "the slow reader gets both";
}

TEST(TextureChangesTest, AReaderFarBehindGetsMoreNeverLess) {
  Texture texture(100, 100);
  uint64_t behind = texture.Version();
  texture.ChangesSince(behind);
  uint64_t current = behind;
  for (int i = 0; i < 40; ++i) {  // many read-separated changes overflow the short history
    texture.SetPixel(i, i, {9, 9, 9, 9});
    EXPECT_EQ(texture.ChangesSince(current), (PixelRect{i, i, 1, 1}));
    current = texture.Version();
  }
  PixelRect seen = texture.ChangesSince(behind);
  EXPECT_EQ(seen.Union({0, 0, 40, 40}), seen) << "every pixel written must be covered";
}

TEST(TextureChangesTest, ACopyIsADifferentTexture) {
  auto original = std::make_shared<Texture>(4, 4);
  Texture copy = *original;
  EXPECT_NE(copy.Id(), original->Id());
  std::weak_ptr<const void> watch = original->Watch();
  EXPECT_FALSE(watch.expired());
  original.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(copy.Watch().expired());
}

TEST(MaterialTest, PropertiesByKindWithFallbacksAndAVersionThatMovesOnRealChanges) {
  Material material;
  EXPECT_EQ(material.ShaderName(), "UI/Default");
  EXPECT_FALSE(material.HasProperty("_DustFactor"));
  EXPECT_EQ(material.GetFloat("_DustFactor", 0.5f), 0.5f);

  uint64_t version = material.Version();
  material.SetFloat("_DustFactor", 0.25f);
  material.SetColor("_Color", {1, 0, 0, 1});
  auto texture = std::make_shared<Texture>(2, 2);
  material.SetTexture("_ColorTex", texture);
  EXPECT_TRUE(material.HasFloat("_DustFactor"));
  EXPECT_FALSE(material.HasColor("_DustFactor")) << "kinds do not mix";
  EXPECT_EQ(material.GetFloat("_DustFactor"), 0.25f);
  EXPECT_EQ(material.GetColor("_Color"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(material.GetTexture("_ColorTex"), texture);
  EXPECT_GT(material.Version(), version);

  version = material.Version();
  material.SetFloat("_DustFactor", 0.25f);
  material.SetTexture("_ColorTex", texture);
  texture->SetPixel(0, 0, {1, 1, 1, 1});
  EXPECT_EQ(material.Version(), version) << "same values and texture pixels leave it alone";

  material.SetTexture("_ColorTex", nullptr);
  EXPECT_FALSE(material.HasTexture("_ColorTex"));
  EXPECT_GT(material.Version(), version);
}

}  // namespace
