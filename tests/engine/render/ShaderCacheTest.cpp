/*
 * Checks which rectangles of a composited picture are computed again after its inputs change, and
 * when cached pictures are dropped. The fixture registers a recording compositor under a test name
 * and gives a material that name, so a resolve goes from cache to registry to recorder. The cache
 * lives through a test, since a second resolve is what shows the reuse, and the recorded list is
 * emptied between steps. The last test covers the default shader and an unknown name, with a cache
 * of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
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
  void Compute(size_t layer, const Texture& source, const Material& material, Texture& output,
               const PixelRect& rect) const override {
    rects.push_back(rect);
    TintOverMaskShader::Compute(layer, source, material, output, rect);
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
  // The registry outlives the fixture, so the name must be taken out again.
  void TearDown() override { ShaderRegistry::Unregister("Test/Recording"); }

  // The computed paint layer over the source.
  const Texture* Resolve() {
    // Fits only materials with a mask, because it expects two layers; a test that takes the mask
    // away calls the cache directly.
    ShadedPicture picture = cache.Resolve(source.get(), material.get());
    EXPECT_EQ(picture.count, 2u);
    EXPECT_EQ(picture.layers[0].texture, source.get()) << "the source shows as it is";
    return picture.layers[1].texture;
  }
  // Hands over the recorded rectangles and leaves the list empty, so a call covers what happened
  // since the one before.
  std::vector<PixelRect> Recomputed() { return std::exchange(shader->rects, {}); }

  std::shared_ptr<RecordingShader> shader;
  TexturePtr source, mask;
  MaterialPtr material;
  ShaderCache cache;
};

using Rects = std::vector<PixelRect>;

TEST_F(ShaderCacheTest, RecomputesOnlyTheRectanglesThatChanged) {
  const Texture* paint = Resolve();
  ASSERT_NE(paint, nullptr);
  EXPECT_EQ(Recomputed(), (Rects{{0, 0, 40, 20}})) << "the first picture is made whole";
  EXPECT_EQ(paint->GetPixel(10, 10).a, 0) << "an empty mask paints nothing";

  EXPECT_EQ(Resolve(), paint) << "the same picture is kept";
  EXPECT_TRUE(Recomputed().empty()) << "nothing changed, nothing recomputed";

  source->SetPixel(7, 3, {0, 255, 0, 255});
  Resolve();
  EXPECT_EQ(Recomputed(), (Rects{{7, 3, 1, 1}}));

  // A mask pixel covers 2×2 pixels of the picture; strokes far apart stay apart.
  mask->SetPixel(5, 5, {0, 0, 0, 255});
  mask->SetPixel(18, 1, {0, 0, 0, 255});
  Resolve();
  Rects rects = Recomputed();
  // The order in which the two rectangles come is not part of what is tested, so they are sorted
  // by x.
  std::sort(rects.begin(), rects.end(), [](auto& a, auto& b) { return a.x < b.x; });
  // Mask to picture is a factor of 2: (5, 5) becomes {10, 10, 2, 2} and (18, 1) becomes {36, 2, 2,
  // 2}.
  EXPECT_EQ(rects, (Rects{{10, 10, 2, 2}, {36, 2, 2, 2}}));
  EXPECT_EQ(paint->GetPixel(10, 10).a, 255) << "painted under the mask";
  EXPECT_EQ(paint->GetPixel(11, 11).a, 255);
  EXPECT_EQ(paint->GetPixel(12, 10).a, 0) << "untouched beside it";
}

TEST_F(ShaderCacheTest, OnlyAChangeOfALayersInputRedoesIt) {
  Resolve();
  // Drops the first, whole computation from the record, so later checks see only what the changes
  // cause.
  Recomputed();
  material->SetColor("_Color", {0, 1, 0, 0.5f});
  material->SetFloat("_Unused", 3);
  ShadedPicture picture = cache.Resolve(source.get(), material.get());
  EXPECT_TRUE(Recomputed().empty()) << "the colour is a tint applied when drawing";
  EXPECT_EQ(picture.layers[1].tint, (Color{0, 1, 0, 0.5f}));

  auto otherMask = std::make_shared<Texture>(20, 10);
  otherMask->Fill({0, 0, 0, 255});
  material->SetTexture("_MaskTex", otherMask);
  const Texture* paint = Resolve();
  EXPECT_EQ(Recomputed(), (Rects{{0, 0, 40, 20}})) << "another mask redoes the layer";
  EXPECT_EQ(paint->GetPixel(30, 15).a, 255);

  // Without a mask the layer is left out, and nothing is computed for it.
  material->SetTexture("_MaskTex", nullptr);
  picture = cache.Resolve(source.get(), material.get());
  EXPECT_EQ(picture.count, 1u);
  EXPECT_TRUE(Recomputed().empty());
}

TEST_F(ShaderCacheTest, TheDrawnPictureShowsOnlyTheRecomputedRectanglesAsChanged) {
  const Texture* paint = Resolve();
  // The version is read after the first computation, so the changes asked for below start from
  // there. Marking the source without writing pixels is enough to have its rectangles redone, and
  // the same two reach the paint layer: 4 × 3 and 2 × 2, together 16 pixels.
  uint64_t seen = paint->Version();
  paint->ChangesSince(seen);
  source->MarkChanged({30, 15, 4, 3});
  source->MarkChanged({1, 1, 2, 2});
  Resolve();
  PixelRegion changed = paint->ChangesSince(seen);
  ASSERT_EQ(changed.Size(), 2u);
  EXPECT_EQ(changed.Area(), 12 + 4);
}

TEST_F(ShaderCacheTest, PicturesGoWithTheirTextureOrMaterial) {
  Resolve();
  auto otherMaterial = std::make_shared<Material>("Test/Recording");
  otherMaterial->SetTexture("_MaskTex", mask);
  cache.Resolve(source.get(), otherMaterial.get());
  EXPECT_EQ(cache.Size(), 2u) << "one picture per texture and material";
  // The cache is given plain pointers, so it does not keep the material or the texture alive; the
  // sweep is what drops the entries of those that are gone.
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
  ASSERT_EQ(picture.count, 1u);
  EXPECT_EQ(picture.layers[0].texture, texture.get());
  EXPECT_EQ(picture.layers[0].tint, (Color{0.5f, 1, 1, 1}));
  // With nothing to composite, no entry is stored.
  EXPECT_EQ(cache.Size(), 0u);

  LogCapture log;
  Material unknown("No/SuchShader");
  EXPECT_EQ(cache.Resolve(texture.get(), &unknown).layers[0].texture, texture.get());
  // Resolved a second time to show that the warning is not repeated.
  cache.Resolve(texture.get(), &unknown);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "an unknown shader is reported once";
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_NE(log.Entries()[0].text.find("No/SuchShader"), std::string::npos);
}

}  // namespace
