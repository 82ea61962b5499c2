// The dirt mask's share test: recounting every pixel of the mask, as it would without a running
// count, against the running count the brush keeps; both on a frame where the test answers.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "pieces/MaskPicture.h"

namespace {

// A square picture with a mask on it that one brush stroke has rubbed, and the frame counter
// on a multiple of ten.
struct RubbedMask {
  explicit RubbedMask(int size) : object("Piece", engine::TransformKind::Rect) {
    auto texture = std::make_shared<engine::Texture>(size, size, "piece");
    texture->Fill({180, 120, 70, 255});
    texture->MakeReadOnly();
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::WholeTexture(texture));
    mask = &object.AddComponent<MaskPicture>();
    mask->Init();
    for (int x = 0; x < size; x += 40) mask->Brush({x, size / 2});
    engine::Time::Reset();
    while (engine::Time::FrameCount() % MaskPicture::kShareTestEveryFrames != 0 ||
           engine::Time::FrameCount() == 0) {
      engine::Time::BeginFrame(engine::Time::kHeadlessDeltaTime);
    }
  }
  engine::Object object;
  MaskPicture* mask = nullptr;
};

void BM_ShareFullScan(benchmark::State& state) {
  RubbedMask rubbed(static_cast<int>(state.range(0)));
  const engine::Texture& texture = *rubbed.mask->MaskTexture();
  const float total = static_cast<float>(texture.Width()) * static_cast<float>(texture.Height());
  for (auto _ : state) {
    float share = static_cast<float>(MaskPicture::CountClearPixels(texture)) / total;
    benchmark::DoNotOptimize(share > rubbed.mask->NeedCleanPercentage());
  }
}
BENCHMARK(BM_ShareFullScan)->Arg(1024);

void BM_ShareIncremental(benchmark::State& state) {
  RubbedMask rubbed(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(rubbed.mask->CleanPercentage(rubbed.mask->NeedCleanPercentage()));
  }
}
BENCHMARK(BM_ShareIncremental)->Arg(1024);

}  // namespace
