// The colouring screen's painting frame on its largest page: a finger moving 200 canvas units a
// frame across the picture, painted as a line by the picture and brought up to date on screen by
// the colour-layer compositor and the back end. Time and allocations per frame.
#include <benchmark/benchmark.h>

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/assets/ImageLoader.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "shell/TouchController.h"
#include "stages/colouring/ColorPicture.h"
#include "stages/colouring/ColouringTypes.h"

namespace {

struct PaintingFrame {
  PaintingFrame() : backend(engine::SdlRenderBackend::CreateHeadless(256, 256)) {
    engine::RegisterEngineTypes();
    RegisterColouringTypes();
    engine::Scene::SetActive(&scene);
    engine::Object& canvas = scene.CreateObject("Canvas", engine::TransformKind::Rect);
    canvas.AddComponent<engine::Canvas>();
    engine::Object& object = canvas.CreateChild("Picture", engine::TransformKind::Rect);
    image = &object.AddComponent<engine::Image>();
    // The largest page the screen shows.
    engine::TexturePtr page = engine::LoadImageFile(
        RELICYARD_SOURCE_DIR "/content/art/colouring/page_cauldron.svg", 921, 860, nullptr);
    page->MakeReadOnly();
    image->SetSprite(engine::Sprite::WholeTexture(page));
    picture = &object.AddComponent<ColorPicture>();
    auto material = std::make_shared<engine::Material>("UI/ColorLayer");
    engine::TypeRegistry::Instance().Of<ColorPicture>().FieldValue<engine::MaterialPtr>(*picture, "_material")->swap(material);
    picture->Init(nullptr);
    picture->SetCurrentColor({0.95f, 0.3f, 0.25f, 1});
    quad.corners = {glm::vec2(16, 16), glm::vec2(16, 80), glm::vec2(80, 80), glm::vec2(80, 16)};
    quad.texture = page.get();
    quad.material = picture->OwnMaterial().get();
    quads.push_back(quad);
    Draw();
  }
  ~PaintingFrame() {
    engine::Input::Clear();
    TouchController::Instance().Reset();
    engine::Scene::SetActive(nullptr);
  }

  void Draw() {
    backend->BeginFrame(engine::Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
  }

  std::unique_ptr<engine::SdlRenderBackend> backend;
  engine::Scene scene;
  engine::Image* image = nullptr;
  ColorPicture* picture = nullptr;
  engine::DrawQuad quad;
  engine::DrawList quads;
};

void BM_PaintingFrameFastFinger(benchmark::State& state) {
  PaintingFrame frame;
  const float brush = static_cast<float>(state.range(0));
  frame.picture->SetBrushSize(brush);
  // The finger is on the picture for the whole run.
  engine::PointerEventData down;
  frame.picture->OnPointerDown(down);
  // Back and forth along a row 200 units at a time, a little lower on each pass, so every frame
  // paints a fresh stretch of 200 units.
  // Handed to the input by swapping, as the program's input sources do, so the two buffers are
  // reused and the frame copies nothing.
  std::vector<engine::Touch> touches(1);
  float x = 660, y = 540, dx = 200;
  int frameNumber = 0;
  long long paintingAllocations = 0;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    x += dx;
    if (x > 1300 || x < 660) {
      dx = -dx;
      x += 2 * dx;
      y = 250 + static_cast<float>((frameNumber * 37) % 600);
    }
    touches.resize(1);
    touches[0] = {0, {x, y}, {0, 0}, 0.0f,
                  frameNumber == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved};
    engine::Input::SwapFrame(touches, false);
    const long long beforePainting = gAllocations.load();
    frame.picture->OnUpdate();
    frame.Draw();
    paintingAllocations += gAllocations.load() - beforePainting;
    ++frameNumber;
  }
  state.counters["painting_allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(paintingAllocations), benchmark::Counter::kAvgIterations);
  // Share of the page the run painted: proof that the finger's path was painted at all.
  const engine::Color32 paint = engine::Color32::From({0.95f, 0.3f, 0.25f, 1});
  int painted = 0;
  for (engine::Color32 pixel : frame.picture->Painting()->Pixels()) painted += pixel == paint;
  state.counters["painted_share"] =
      static_cast<double>(painted) / static_cast<double>(frame.picture->Painting()->Pixels().size());
}
BENCHMARK(BM_PaintingFrameFastFinger)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
