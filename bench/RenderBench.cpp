// Frame cost of the headless back end: a screen of sprites, a painted texture whose small
// changed rectangles are all that goes up each frame, a compositor's picture under five
// fingers and under a colour fade, and a wrapped label whose width tweens.
#include <benchmark/benchmark.h>

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TintOverMaskShader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

#include "AllocationCounter.h"

namespace {

engine::DrawQuad Quad(float x, float y, float size, const engine::Texture* texture) {
  engine::DrawQuad quad;
  quad.corners = {glm::vec2(x, y), glm::vec2(x, y + size), glm::vec2(x + size, y + size),
                  glm::vec2(x + size, y)};
  quad.texture = texture;
  return quad;
}

void BM_HeadlessFrameOfSprites(benchmark::State& state) {
  auto backend = engine::SdlRenderBackend::CreateHeadless();
  auto texture = std::make_shared<engine::Texture>(128, 128);
  texture->Fill({200, 120, 40, 255});
  engine::DrawList quads;
  for (int i = 0; i < state.range(0); ++i) {
    quads.push_back(Quad(static_cast<float>((i * 97) % 1800), static_cast<float>((i * 53) % 960),
                         120, texture.get()));
  }
  backend->BeginFrame(engine::Color::Black());  // the first frame uploads the texture
  backend->Draw(quads);
  backend->EndFrame();
  const long long before = gAllocations.load();
  for (auto _ : state) {
    backend->BeginFrame(engine::Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
  }
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessFrameOfSprites)->Arg(50)->Arg(200);

void BM_PaintedTextureUploadsOnlyTheStroke(benchmark::State& state) {
  auto backend = engine::SdlRenderBackend::CreateHeadless();
  auto canvas = std::make_shared<engine::Texture>(1024, 1024);
  engine::DrawList quads{Quad(400, 20, 1024, canvas.get())};
  int step = 0;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    int x = (step * 7) % 1000, y = (step * 13) % 1000;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 16; ++dx) canvas->SetPixel(x + dx, y + dy, {255, 0, 0, 255});
    ++step;
    backend->BeginFrame(engine::Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_PaintedTextureUploadsOnlyTheStroke);

void BM_TextRasterizeWrapped(benchmark::State& state) {
  engine::TextLayout layout;
  layout.pixelSize = 40;
  layout.maxWidth = 600;
  for (auto _ : state) {
    auto texture = engine::TextRasterizer::Render(
        "小朋友们一起来修复古老的文物吧！Let us restore the old relics together.", layout);
    benchmark::DoNotOptimize(texture);
  }
}
BENCHMARK(BM_TextRasterizeWrapped);

// A 1024² picture drawn through the tint-over-mask compositor, with a mask of the same size
// that fingers paint into. The quad is drawn small on the screen: the software renderer's blit
// of a full-size quad would swamp what this measures, the cost of bringing the drawn picture
// and its GPU copy up to date.
struct BrushedPicture {
  static constexpr int kSize = 1024;
  static constexpr int kBrushDiameter = 48;

  BrushedPicture()
      : backend(engine::SdlRenderBackend::CreateHeadless(256, 256)),
        picture(std::make_shared<engine::Texture>(kSize, kSize, "picture")),
        mask(std::make_shared<engine::Texture>(kSize, kSize, "mask")),
        material(std::make_shared<engine::Material>(engine::TintOverMaskShader::kName)) {
    picture->Fill({180, 140, 90, 255});
    mask->Fill({0, 0, 0, 0});
    material->SetColor("_Color", {0.4f, 0.3f, 0.2f, 1});
    material->SetTexture("_MaskTex", mask);
    engine::DrawQuad quad = Quad(16, 16, 64, picture.get());
    quad.material = material.get();
    quads.push_back(quad);
    Frame();  // the first frame builds the whole picture
  }

  // One brush disc centred at (cx, cy), written row by row, then marked once.
  void Brush(int cx, int cy, engine::Color32 paint) {
    const int radius = kBrushDiameter / 2;
    for (int dy = -radius; dy < radius; ++dy) {
      int y = cy + dy;
      if (y < 0 || y >= kSize) continue;
      engine::Color32* row = mask->Row(y);
      for (int dx = -radius; dx < radius; ++dx) {
        int x = cx + dx;
        if (x >= 0 && x < kSize && dx * dx + dy * dy <= radius * radius) row[x] = paint;
      }
    }
    mask->MarkChanged({cx - radius, cy - radius, kBrushDiameter, kBrushDiameter});
  }

  void Frame() {
    backend->BeginFrame(engine::Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
  }

  std::unique_ptr<engine::SdlRenderBackend> backend;
  engine::TexturePtr picture, mask;
  engine::MaterialPtr material;
  engine::DrawList quads;
};

// Five fingers spread over the picture, each moving a little every frame.
void BM_FiveFingerBrushFrame(benchmark::State& state) {
  BrushedPicture brushed;
  const glm::ivec2 fingers[5] = {{120, 140}, {880, 160}, {500, 520}, {150, 860}, {870, 900}};
  int step = 0;
  for (auto _ : state) {
    ++step;
    for (const glm::ivec2& finger : fingers) {
      brushed.Brush(finger.x + (step * 3) % 40, finger.y + (step * 5) % 40,
                    {0, 0, 0, static_cast<uint8_t>(step % 2 ? 255 : 128)});
    }
    brushed.Frame();
  }
}
BENCHMARK(BM_FiveFingerBrushFrame)->Unit(benchmark::kMicrosecond);

// The picture fading its "_Color" while nothing is painted.
void BM_ColorFadeFrame(benchmark::State& state) {
  BrushedPicture brushed;
  brushed.Brush(500, 500, {0, 0, 0, 255});
  int step = 0;
  for (auto _ : state) {
    ++step;
    float alpha = static_cast<float>(step % 100) / 100.0f;
    brushed.material->SetColor("_Color", {0.4f, 0.3f, 0.2f, alpha});
    brushed.Frame();
  }
}
BENCHMARK(BM_ColorFadeFrame)->Unit(benchmark::kMicrosecond);

// A wrapped label whose width grows by two canvas units a frame (a panel opening), drawn
// every frame.
void BM_LabelWidthTweenFrame(benchmark::State& state) {
  engine::Time::Reset();
  engine::Scene scene;
  engine::Object& root = scene.CreateObject("Canvas", engine::TransformKind::Rect);
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasScaler>();
  engine::Object& labelObject = root.CreateChild("label", engine::TransformKind::Rect);
  auto& rect = static_cast<engine::RectTransform&>(labelObject.GetTransform());
  auto& label = labelObject.AddComponent<engine::Text>();
  label.SetText("小朋友们一起来修复古老的文物吧！Let us restore the old relics together.");
  label.SetFontSize(40);
  engine::DrawList list;
  float width = 600;
  for (auto _ : state) {
    engine::Time::BeginFrame(engine::Time::kHeadlessDeltaTime);
    width = width >= 900 ? 600 : width + 2;
    rect.SetSizeDelta({width, 200});
    list.clear();
    engine::Canvas::BuildDrawList(scene, list);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_LabelWidthTweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
