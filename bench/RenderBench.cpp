// Frame cost of the headless back end: a screen of sprites, and a painted texture whose
// small changed rectangle is all that goes up each frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextRasterizer.h"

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

}  // namespace
