#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/TintOverMaskShader.h"

using namespace engine;

namespace {

// The tint-over-mask compositor, noting each rectangle it is asked to recompute.
class RecordingShader : public TintOverMaskShader {
 public:
  mutable std::vector<PixelRect> rects;
  void Composite(const Texture& source, const Material& material, Texture& output,
                 const PixelRect& rect) const override {
    rects.push_back(rect);
    TintOverMaskShader::Composite(source, material, output, rect);
  }
};

class ShaderCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shader = std::make_shared<RecordingShader>();
    ShaderRegistry::Register("Test/Recording", shader);
    source = std::make_shared<Texture>(40, 20, "source");
    source->Fill({0, 0, 255, 255});
    mask = std::make_shared<Texture>(20, 10, "mask");  // half the size: stretched
    mask->Fill({0, 0, 0, 0});
    material = std::make_shared<Material>("Test/Recording");
    material->SetColor("_Color", {1, 0, 0, 1});
    material->SetTexture("_MaskTex", mask);
  }
  void TearDown() override { ShaderRegistry::Unregister("Test/Recording"); }

  const Texture* Resolve() { return cache.Resolve(source.get(), material.get()).texture; }

  std::shared_ptr<RecordingShader> shader;
  TexturePtr source, mask;
  MaterialPtr material;
  ShaderCache cache;
};

TEST_F(ShaderCacheTest, RecomputesOnlyTheRectangleThatChanged) {
  const Texture* output = Resolve();
  ASSERT_NE(output, source.get());
  ASSERT_EQ(shader->rects.size(), 1u);
  EXPECT_EQ(shader->rects[0], (PixelRect{0, 0, 40, 20})) << "the first picture is made whole";
  EXPECT_EQ(output->GetPixel(10, 10), (Color32{0, 0, 255, 255})) << "no mask yet: the source";

  shader->rects.clear();
  EXPECT_EQ(Resolve(), output) << "the same picture is kept";
  EXPECT_TRUE(shader->rects.empty()) << "nothing changed, nothing recomputed";

  source->SetPixel(7, 3, {0, 255, 0, 255});
  Resolve();
  ASSERT_EQ(shader->rects.size(), 1u);
  EXPECT_EQ(shader->rects[0], (PixelRect{7, 3, 1, 1}));
  EXPECT_EQ(output->GetPixel(7, 3), (Color32{0, 255, 0, 255}));

  // A mask pixel covers 2×2 pixels of the picture.
  shader->rects.clear();
  mask->SetPixel(5, 5, {0, 0, 0, 255});
  Resolve();
  ASSERT_EQ(shader->rects.size(), 1u);
  EXPECT_EQ(shader->rects[0], (PixelRect{10, 10, 2, 2}));
  EXPECT_EQ(output->GetPixel(10, 10), (Color32{255, 0, 0, 255})) << "tinted under the mask";
  EXPECT_EQ(output->GetPixel(11, 11), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(output->GetPixel(12, 10), (Color32{0, 0, 255, 255})) << "untouched beside it";

  // Any other property redoes the whole picture.
  shader->rects.clear();
  material->SetColor("_Color", {0, 1, 0, 1});
  Resolve();
  ASSERT_EQ(shader->rects.size(), 1u);
  EXPECT_EQ(shader->rects[0], (PixelRect{0, 0, 40, 20}));
  EXPECT_EQ(output->GetPixel(10, 10), (Color32{0, 255, 0, 255}));
}

TEST_F(ShaderCacheTest, TheDrawnPictureShowsOnlyTheRecomputedRectangleAsChanged) {
  const Texture* output = Resolve();
  uint64_t seen = output->Version();
  output->ChangesSince(seen);
  source->MarkChanged({30, 15, 4, 3});
  Resolve();
  EXPECT_EQ(output->ChangesSince(seen), (PixelRect{30, 15, 4, 3}));
}

TEST_F(ShaderCacheTest, PicturesGoWithTheirTextureOrMaterial) {
  Resolve();
  auto otherMaterial = std::make_shared<Material>("Test/Recording");
  cache.Resolve(source.get(), otherMaterial.get());
  EXPECT_EQ(cache.Size(), 2u) << "one picture per texture and material";
  otherMaterial.reset();
  cache.Sweep();
  EXPECT_EQ(cache.Size(), 1u);
  source.reset();
  cache.Sweep();
  EXPECT_EQ(cache.Size(), 0u);
}

TEST(ShaderRegistryTest, DefaultShaderTintsWithoutCompositingAndUnknownNamesFallBack) {
  auto texture = std::make_shared<Texture>(4, 4);
  Material tinted;
  tinted.SetColor("_Color", {0.5f, 1, 1, 1});
  ShaderCache cache;
  ShadedPicture picture = cache.Resolve(texture.get(), &tinted);
  EXPECT_EQ(picture.texture, texture.get());
  EXPECT_EQ(picture.tint, (Color{0.5f, 1, 1, 1}));
  EXPECT_EQ(cache.Size(), 0u);

  LogCapture log;
  Material unknown("No/SuchShader");
  EXPECT_EQ(cache.Resolve(texture.get(), &unknown).texture, texture.get());
  cache.Resolve(texture.get(), &unknown);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "an unknown shader is reported once";
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_NE(log.Entries()[0].text.find("No/SuchShader"), std::string::npos);
}

}  // namespace
