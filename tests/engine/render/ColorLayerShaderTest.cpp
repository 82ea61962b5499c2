/*
 * Checks how paint is composited over a page, and that painting a small patch recomputes just that
 * patch. One test feeds single pixel pairs to the colour rule. The other registers a recording
 * subclass under a test name, lets a material find it by that name, and resolves the same page and
 * material twice through one cache, so the second pass can reuse the first result.
 */
#include "engine/render/ColorLayerShader.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderRegistry.h"

using namespace engine;

namespace {

const Color32 kPaper{255, 255, 255, 255};
const Color32 kInk{91, 70, 54, 255};
const Color32 kClear{0, 0, 0, 0};
const Color32 kRed{240, 40, 40, 255};

TEST(ColorLayerShader, PaintTakesThePapersPlaceAndTheOutlinesStayOnTop) {
  struct Case {
    Color32 page, paint, shown;
  };
  // An outline that is painted over takes the product of both colours, rounded per channel: 91 ×
  // 240 / 255 gives 86, 70 × 40 / 255 gives 11 and 54 × 40 / 255 gives 8. Where the painting still
  // equals the page, the page colour is kept, not multiplied by itself.
  for (const Case& c : {
           Case{kPaper, kPaper, kPaper},            // unpainted paper
           Case{kPaper, kRed, kRed},                // painted paper takes the paint
           Case{kInk, kInk, kInk},                  // an outline left alone
           Case{kInk, kRed, Color32{86, 11, 8, 255}},  // painted over, the outline stays dark
           Case{kClear, kRed, kClear},              // outside the picture nothing shows
       }) {
    EXPECT_EQ(ColorLayerShader::Composite(c.page, c.paint), c.shown);
  }
}

// The colouring compositor under its own name, noting the rectangles it recomputes.
class RecordingColorLayer : public ColorLayerShader {
 public:
  mutable std::vector<PixelRect> rects;
  void Compute(size_t layer, const Texture& source, const Material& material, Texture& output,
               const PixelRect& rect) const override {
    rects.push_back(rect);
    ColorLayerShader::Compute(layer, source, material, output, rect);
  }
};

TEST(ColorLayerShader, AStrokeRecomputesOnlyItsRectangle) {
  auto shader = std::make_shared<RecordingColorLayer>();
  ShaderRegistry::Register("Test/ColorLayer", shader);
  auto page = std::make_shared<Texture>(64, 48, "page");
  page->Fill(kPaper);
  page->MakeReadOnly();
  // A copy starts with the page's own pixels, which counts as unpainted.
  auto painting = std::make_shared<Texture>(*page);
  auto material = std::make_shared<Material>("Test/ColorLayer");
  material->SetTexture(ColorLayerShader::kColorTex, painting);
  ShaderCache cache;

  ShadedPicture first = cache.Resolve(page.get(), material.get());
  ASSERT_EQ(first.count, 1u);
  EXPECT_EQ(std::exchange(shader->rects, {}), (std::vector<PixelRect>{{0, 0, 64, 48}}));

  for (int y = 10; y < 14; ++y)
    for (int x = 20; x < 30; ++x) painting->SetPixel(x, y, kRed);
  ShadedPicture second = cache.Resolve(page.get(), material.get());
  EXPECT_EQ(std::exchange(shader->rects, {}), (std::vector<PixelRect>{{20, 10, 10, 4}}));
  const Texture& shown = *second.layers[0].texture;
  EXPECT_EQ(shown.GetPixel(25, 12), kRed);
  EXPECT_EQ(shown.GetPixel(5, 5), kPaper);
  ShaderRegistry::Unregister("Test/ColorLayer");
}

}  // namespace
