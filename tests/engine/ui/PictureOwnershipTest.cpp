// Copies of a template share its pictures until one of them writes: the writer gets copies of
// its own, and the template, the other copies and the cached picture never change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/assets/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/render/Material.h"
#include "engine/render/TintOverMaskShader.h"

using engine::Color;
using engine::Color32;
using engine::Image;
using engine::Material;
using engine::Object;
using ui_testing::UIFixture;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};
const Color kTint{0.2f, 0.6f, 1.0f, 1.0f};

// The fixture picture: 100 × 50, red on the left half, blue on the right.
std::string PicturePath() {
  return std::string(RELICYARD_SOURCE_DIR) + "/tests/engine/assets/fixtures/halves.svg";
}

class PictureOwnershipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& cache = engine::AssetCache::Shared();
    Image& image = ui.AddImage("piece", {0, 0}, {100, 50});
    image.SetSprite(cache.LoadSprite(PicturePath(), 100, 50));
    auto material = std::make_shared<Material>(engine::TintOverMaskShader::kName);
    material->SetColor("_Color", kTint);
    material->SetTexture("_MaskTex", cache.LoadTexture(PicturePath(), 100, 50));
    image.SetMaterial(material);
    piece = &image.GetObject();
  }

  static Image& ImageOf(Object& object) { return *object.GetComponent<Image>(); }

  // Rubs one copy the way a dirt mask does: clears part of its picture and of its mask, and
  // changes its material's colour.
  static void Rub(Image& image) {
    engine::Texture* pixels = image.OwnTexture();
    ASSERT_NE(pixels, nullptr);
    for (int x = 0; x < 20; ++x) pixels->SetPixel(x, 25, kClear);
    engine::Texture* mask = image.GetMaterial()->OwnTexture("_MaskTex");
    ASSERT_NE(mask, nullptr);
    mask->SetPixel(10, 25, kClear);
    image.GetMaterial()->SetColor("_Color", Color::Clear());
  }

  // The picture, mask and colour as they were loaded.
  static void ExpectUntouched(Image& image, const char* who) {
    SCOPED_TRACE(who);
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->texture->GetPixel(10, 25), kRed);
    EXPECT_EQ(image.GetMaterial()->GetTexture("_MaskTex")->GetPixel(10, 25), kRed);
    EXPECT_EQ(image.GetMaterial()->GetColor("_Color"), kTint);
  }

  UIFixture ui;
  Object* piece = nullptr;
};

TEST_F(PictureOwnershipTest, RubbingOneCopyLeavesTheTemplateTheOtherCopyAndTheCacheAlone) {
  Object& first = engine::Instantiate(*piece, ui.canvasObject);
  Object& second = engine::Instantiate(*piece, ui.canvasObject);
  Rub(ImageOf(first));

  Image& rubbed = ImageOf(first);
  EXPECT_EQ(rubbed.GetSprite()->texture->GetPixel(10, 25), kClear) << "the writer sees its writes";
  EXPECT_EQ(rubbed.GetSprite()->texture->GetPixel(60, 25), kBlue) << "a copy of the picture";
  EXPECT_EQ(rubbed.GetSprite()->rect, ImageOf(*piece).GetSprite()->rect);
  EXPECT_EQ(rubbed.GetMaterial()->GetTexture("_MaskTex")->GetPixel(10, 25), kClear);
  ExpectUntouched(ImageOf(*piece), "the template");
  ExpectUntouched(ImageOf(second), "the other copy");

  Object& later = engine::Instantiate(*piece, ui.canvasObject);  // the next level's piece
  ExpectUntouched(ImageOf(later), "a copy made later");
  EXPECT_EQ(engine::AssetCache::Shared().LoadTexture(PicturePath(), 100, 50)->GetPixel(10, 25),
            kRed)
      << "a new load of the same picture";

  // A writer asks again and keeps writing to the copy it already has.
  engine::Texture* owned = rubbed.GetSprite()->texture.get();
  EXPECT_EQ(rubbed.OwnTexture(), owned);
  EXPECT_EQ(rubbed.GetMaterial()->OwnTexture("_MaskTex"),
            rubbed.GetMaterial()->GetTexture("_MaskTex").get());
}

TEST_F(PictureOwnershipTest, ACopyOfAWriterGetsItsOwnCopiesOfWhatTheWriterWrites) {
  Image& writer = ImageOf(*piece);
  Rub(writer);
  Object& copy = engine::Instantiate(*piece, ui.canvasObject);
  Image& copied = ImageOf(copy);
  EXPECT_EQ(copied.GetSprite()->texture->GetPixel(10, 25), kClear) << "copied as it was";

  writer.OwnTexture()->SetPixel(60, 25, kClear);
  writer.GetMaterial()->OwnTexture("_MaskTex")->SetPixel(60, 25, kClear);
  EXPECT_EQ(copied.GetSprite()->texture->GetPixel(60, 25), kBlue) << "later writes stay apart";
  EXPECT_EQ(copied.GetMaterial()->GetTexture("_MaskTex")->GetPixel(60, 25), kBlue);
  EXPECT_NE(copied.OwnTexture(), writer.OwnTexture());
}

using PictureOwnershipDeathTest = PictureOwnershipTest;

TEST_F(PictureOwnershipDeathTest, WritingToASharedPictureStopsWithAMessage) {
  // A style the environment chose (the emulated build's tests choose "fast") holds.
  if (std::getenv("GTEST_DEATH_TEST_STYLE") == nullptr) GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto& cache = engine::AssetCache::Shared();
  struct Case {
    const char* name;
    engine::TexturePtr texture;
  };
  std::vector<Case> cases;
  {
    engine::LogCapture quiet;  // the missing picture is reported; the message below must show
    cases = {
        {"a cached picture", cache.LoadTexture(PicturePath(), 100, 50)},
        {"a missing picture's placeholder", cache.LoadTexture("no/such/picture.png")},
        {"the particles' dot", engine::ParticleGraphic::DefaultDot()},
    };
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.texture);
    EXPECT_TRUE(c.texture->ReadOnly());
    EXPECT_DEATH(c.texture->SetPixel(1, 1, kClear), "read only");
    EXPECT_DEATH(c.texture->Row(0), "read only");
    engine::Texture copy = *c.texture;
    EXPECT_FALSE(copy.ReadOnly()) << "a copy is the copier's to write";
    copy.SetPixel(1, 1, kClear);
    EXPECT_EQ(copy.GetPixel(1, 1), kClear);
  }
}

}  // namespace
