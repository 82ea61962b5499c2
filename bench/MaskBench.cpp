// The dirt mask's share test: recounting every pixel of the mask, as it would without a running
// count, against the running count the brush keeps; both on a frame where the test answers.
// And a whole frame of the clean stage while a finger rubs a piece.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "modes/CulturalRelic.h"
#include "modes/ITiboScene.h"
#include "modes/ModesTypes.h"
#include "modes/TransitionScene.h"
#include "pieces/ClickAnimation.h"
#include "pieces/DirtShader.h"
#include "pieces/MaskPicture.h"
#include "pieces/PiecesTypes.h"
#include "shell/ShellTypes.h"
#include "shell/TouchController.h"
#include "shell/UIManager.h"
#include "stages/clean_repair/BCCleanGamePlayScene.h"
#include "stages/clean_repair/CleanRepairTypes.h"

namespace {

// A square picture with a mask on it that one brush stroke has rubbed, and the frame counter
// on a multiple of ten.
struct RubbedMask {
  // Leaves the mask in one fixed state that both share benchmarks start from: the same picture,
  // the same stroke and the same kind of frame, so their times differ by the way the share is
  // found.
  explicit RubbedMask(int size) : object("Piece", engine::TransformKind::Rect) {
    auto texture = std::make_shared<engine::Texture>(size, size, "piece");
    texture->Fill({180, 120, 70, 255});
    texture->MakeReadOnly();
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::WholeTexture(texture));
    mask = &object.AddComponent<MaskPicture>();
    mask->Init();
    // The stroke is a row of dabs 40 pixels apart along the middle row. At size 1024 they fall at
    // x = 0, 40 and so on up to 1000, which makes 26 dabs.
    for (int x = 0; x < size; x += 40) mask->Brush({x, size / 2});
    engine::Time::Reset();
    // Zero is a multiple of every number, so the remainder test alone would stop at frame 0; the
    // second condition pushes the counter on to the first multiple above it.
    while (engine::Time::FrameCount() % MaskPicture::kShareTestEveryFrames != 0 ||
           engine::Time::FrameCount() == 0) {
      engine::Time::BeginFrame(engine::Time::kHeadlessDeltaTime);
    }
  }
  engine::Object object;
  MaskPicture* mask = nullptr;
};

// The pixel total is worked out before the loop, so each timed pass is one count over the whole
// mask, a division and a comparison. At size 1024 that count covers 1,048,576 pixels.
void BM_ShareFullScan(benchmark::State& state) {
  RubbedMask rubbed(static_cast<int>(state.range(0)));
  const engine::Texture& texture = *rubbed.mask->MaskTexture();
  const float total = static_cast<float>(texture.Width()) * static_cast<float>(texture.Height());
  for (auto _ : state) {
    float share = static_cast<float>(MaskPicture::CountClearPixels(texture)) / total;
    // The answer is used by nothing else, so without this call the compiler would be free to drop
    // the work being timed.
    benchmark::DoNotOptimize(share > rubbed.mask->NeedCleanPercentage());
  }
}
BENCHMARK(BM_ShareFullScan)->Arg(1024);

// Time is not advanced inside the loop, so every call is made on the frame number the constructor
// stopped at.
void BM_ShareIncremental(benchmark::State& state) {
  RubbedMask rubbed(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(rubbed.mask->CleanPercentage(rubbed.mask->NeedCleanPercentage()));
  }
}
BENCHMARK(BM_ShareIncremental)->Arg(1024);

// An authored field of a component, set by name as a content file sets it.
template <typename V, typename C>
void Author(C& component, const char* field, V value) {
  // V is deduced from the argument, so the caller's value must have the field's own type, as with
  // the explicit MaterialPtr below. When the lookup gives null the value is dropped without an
  // error and the field keeps what it had.
  if (V* slot = engine::TypeRegistry::Instance().Of<C>().template FieldValue<V>(component, field)) {
    *slot = std::move(value);
  }
}

// Pixels closer to an edge than the border get a default Color32 instead of the colour. A
// 256-pixel picture with a border of 20 is coloured from 20 to 235 each way, a square of 216; a
// border of 0 colours everything.
engine::TexturePtr Plain(int width, int height, engine::Color32 colour, int border) {
  auto texture = std::make_shared<engine::Texture>(width, height, "plain");
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool inside = x >= border && y >= border && x < width - border && y < height - border;
      texture->SetPixel(x, y, inside ? colour : engine::Color32{});
    }
  texture->MakeReadOnly();
  return texture;
}

// A mascot hand that is where it is sent at once.
class InstantHand : public engine::Component, public ITiboScene {
 public:
  void PlayTiboAnimation(ETiboAnimation, float, ETiboTool) override {}
  // The callback is dropped, because no animation is played here whose end it could announce.
  void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished) override {}
  void UpdateTimer(const TouchList&) override {}
  // The callback runs inside this call, before it returns, so whoever sends the hand must be ready
  // for the answer at once.
  void MoveHandIntoScreen() override { Arrive(); }
  void MoveHandOutOfScreen() override { Arrive(); }
  void SetHandOnPositionCallback(Tessel::Function<> callback) override { _onPosition = std::move(callback); }
  void SetTool(std::shared_ptr<engine::Sprite>) override {}
  engine::Image* Tool() const override { return nullptr; }
  void ShowTibo(bool) override {}
  void ShowDray(bool) override {}
  void ShowBubble(bool) override {}
  engine::Object* GetDray() const override { return nullptr; }

 private:
  // A move made before a callback has been set is simply ignored.
  void Arrive() {
    if (_onPosition) _onPosition();
  }
  Tessel::Function<> _onPosition;
};

// The bronze clean stage with five 256² pieces under three dirt layers (with tiles), playable,
// its first tool in hand, a finger held on the first piece and drawn headless each frame. The
// pieces never count as clean (the share asked for is all of it), so every frame rubs.
struct RubbedStage {
  RubbedStage() : app(scene) {
    // Author looks fields up in the type registry, so the types are registered before any
    // component is filled in.
    engine::RegisterEngineTypes();
    RegisterShellTypes();
    RegisterPiecesTypes();
    RegisterModesTypes();
    RegisterCleanRepairTypes();
    // These are shared by the whole process, and Google Benchmark may run a benchmark function
    // several times while it settles the iteration count, so each new stage clears what the last
    // one left.
    engine::Time::Reset();
    engine::Tweens::Reset();
    engine::Input::Clear();
    TouchController::Instance().Reset();
    engine::Canvas::SetScreenSize({1920, 1080});
    engine::Scene::SetActive(&scene);
    // The hook reads the events member when it runs, not when it is added, so it may be set up
    // here before the event system exists. No frame may be stepped until that member is assigned.
    app.AddHook(engine::FramePhase::Input, [this] { events->Process(engine::Input::Touches()); });
    app.AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    canvas = &scene.CreateObject("Canvas", engine::TransformKind::Rect);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<UIManager>();
    events = &scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::Object& stageObject = Element("Stage", *canvas, {0, 0}, {1920, 1080});
    auto* relic = &scene.CreateObject("Relic").AddComponent<CulturalRelic>();
    auto material = std::make_shared<engine::Material>(DirtShader::kName);
    const char* tiles[] = {"_DustTex", "_RockTex", "_DirtyTex"};
    const engine::Color32 tileColours[] = {{210, 200, 185, 140}, {130, 118, 100, 230}, {110, 70, 40, 210}};
    for (int i = 0; i < 3; ++i) material->SetTexture(tiles[i], Plain(64, 64, tileColours[i], 0));
    for (const char* factor : {"_DustFactor", "_RockFactor", "_DirtyFactor"}) material->SetFloat(factor, 1);
    for (int i = 0; i < 5; ++i) {
      // Centres lie at x = -700, -380, -60, 260 and 580, so slots 300 wide leave gaps of 20 and do
      // not overlap.
      engine::Object& slot = Element("Slot", stageObject, {-700.0f + 320.0f * i, 0}, {300, 300});
      slot.AddComponent<engine::Image>();
      auto& mask = slot.AddComponent<MaskPicture>();
      // Each piece gets its own copy of the material, so a value set on one does not change the
      // others.
      Author(mask, "_material", engine::MaterialPtr(std::make_shared<engine::Material>(*material)));
      Author(mask, "_needCleanPercentage", 1.0f);
      // The index counts from one while the list of sprites counts from zero: the slot with index
      // 1 is made in the same pass as sprite 0.
      Author(slot.AddComponent<DirtyItemPiece>(), "_index", i + 1);
      relic->GetData()._itemPiece.push_back(engine::Sprite::WholeTexture(Plain(256, 256, {80, 150, 140, 255}, 20)));
      if (i == 0) first = &slot;
    }
    engine::Object& tool = Element("Tool", stageObject, {0, 0}, {200, 200});
    tool.AddComponent<engine::Image>().SetRaycastTarget(false);
    tool.AddComponent<ClickAnimation>();
    stage = &stageObject.AddComponent<BCCleanGamePlayScene>();
    engine::SpritePtr brush = engine::Sprite::WholeTexture(Plain(120, 120, {230, 120, 60, 255}, 0));
    for (const char* field : {"_imageLV1", "_imageLV2", "_imageLV3"}) Author(*stage, field, brush);
    engine::Object& cover = Element("TransitionScene", *canvas, {0, 0}, {1920, 1080});
    // The cover is as large as the stage and lies over it, so it must not catch the touches meant
    // for the pieces.
    cover.AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& transition = cover.AddComponent<TransitionScene>();
    transition.Init();
    // The stage is handed its transition and its hand before Init and CanPlay run.
    stage->SetTransitionScene(&transition);
    stage->SetTiboScene(&scene.CreateObject("Hand").AddComponent<InstantHand>());
    stage->Init(relic);
    stage->CanPlay(ETiboTool::Unknown);
    transition.Ready(ETransitionSceneMethod::Unknown);
    // Frame does not tick the transition, so it is ticked here. The cap of 1200 frames ends the
    // wait even if the transition stays busy.
    for (int frame = 0; frame < 1200 && transition.IsBusy(); ++frame) {
      Frame();
      transition.OnUpdate();
    }
    // Created only now, so the frames of the transition above were stepped without drawing; the 30
    // below are drawn as well.
    backend = engine::SdlRenderBackend::CreateHeadless(480, 270);
    centre = engine::RectTransformUtility::WorldToScreenPoint(RectOf(*first), first->GetTransform().Position());
    for (int i = 0; i < 30; ++i) Frame();
  }

  // The result is dereferenced unchecked, so the object must have been created with a Rect
  // transform.
  static engine::RectTransform& RectOf(engine::Object& object) {
    return *engine::RectTransform::Of(object.GetTransform());
  }
  engine::Object& Element(const std::string& name, engine::Object& parent, glm::vec2 at, glm::vec2 size) {
    engine::Object& object = parent.CreateChild(name, engine::TransformKind::Rect);
    RectOf(object).SetAnchoredPosition(at);
    RectOf(object).SetSizeDelta(size);
    return object;
  }

  // One frame with the finger at the given screen point.
  void Frame(const engine::Touch* finger = nullptr) {
    fingers.clear();
    if (finger) fingers.push_back(*finger);
    // The touches go in before the step, because the input hook reads them during it. The
    // controller then fills the touch list, and the stage is updated last with that list.
    engine::Input::SwapFrame(fingers, false);
    app.StepHeadless();
    TouchController::Instance().UpdateTouchControl(touches);
    stage->OnUpdate(touches);
    // There is no back end while the constructor waits for the transition.
    if (backend) {
      quads.clear();
      engine::Canvas::BuildDrawList(scene, quads);
      backend->BeginFrame(engine::Color::Black());
      backend->Draw(quads);
      backend->EndFrame();
    }
  }

  // Declared before the app, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the scene outlives the app.
  engine::Scene scene;
  engine::App app;
  engine::Object* canvas = nullptr;
  engine::EventSystem* events = nullptr;
  engine::Object* first = nullptr;
  BCCleanGamePlayScene* stage = nullptr;
  std::unique_ptr<engine::SdlRenderBackend> backend;
  engine::DrawList quads;
  std::vector<engine::Touch> fingers;
  TouchList touches;
  glm::vec2 centre{0, 0};
};

void BM_CleanStageRubbingFrame(benchmark::State& state) {
  RubbedStage stage;
  engine::Touch finger{0, stage.centre, {0, 0}, 1.0f / 60, engine::TouchPhase::Began};
  stage.Frame(&finger);
  int step = 0;
  auto place = [&] {
    ++step;
    // Each coordinate runs from -100 to 99 around the centre: step 1 gives (-93, -87) and step 30
    // gives (-90, 90). The path repeats after 200 steps.
    glm::vec2 offset(static_cast<float>((step * 7) % 200 - 100), static_cast<float>((step * 13) % 200 - 100));
    // Worked out from the old position, so it must come before the next line overwrites that.
    finger.deltaPosition = stage.centre + offset - finger.position;
    finger.position = stage.centre + offset;
    finger.phase = engine::TouchPhase::Moved;
  };
  for (int i = 0; i < 120; ++i) {  // every path warmed: the share tests, the tool's swing
    place();
    stage.Frame(&finger);
  }
  // Read after the stage is built and warmed, so that their allocations are not charged to the
  // timed frames.
  const long long before = gAllocations.load();
  for (auto _ : state) {
    place();
    stage.Frame(&finger);
  }
  ReportAllocations(state, before);
  // What was measured: level 1 running (2) and the first piece's mask rubbed.
  state.counters["level"] = static_cast<double>(static_cast<int>(stage.stage->State()));
  state.counters["rubbed_pixels"] =
      static_cast<double>(stage.first->GetComponent<MaskPicture>()->ClearPixels());
}
BENCHMARK(BM_CleanStageRubbingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
