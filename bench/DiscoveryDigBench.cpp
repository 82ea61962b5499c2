// Time and allocations of a frame of the discovery and dig stages as their host ticks them (the
// engine's frame with its fixed steps and tweens, then the stage with the frame's touches), on
// the shipped field templates: the dig stage with every piece flying to the tray and five fingers
// down, and the discovery stage under one finger that moves every frame. The steady state should
// allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/AppTypes.h"
#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "modes/CulturalRelic.h"
#include "modes/ITiboScene.h"
#include "stages/discovery_dig/DigGamePlayScene.h"
#include "stages/discovery_dig/DiscoveryGamePlayScene.h"

namespace {

// The mascot overlay as far as the stages use it every frame: the tray, and nothing to animate.
class QuietMascot : public engine::Component, public ITiboScene {
 public:
  static constexpr const char* kTypeName = "QuietMascot";
  static void Describe(engine::TypeBuilder<QuietMascot>&) {}
  void PlayTiboAnimation(ETiboAnimation, float, ETiboTool) override {}
  void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished) override {}
  void UpdateTimer(const TouchList&) override {}
  void MoveHandIntoScreen() override {}
  void MoveHandOutOfScreen() override {}
  void SetHandOnPositionCallback(Tessel::Function<>) override {}
  void SetTool(std::shared_ptr<engine::Sprite>) override {}
  engine::Image* Tool() const override { return nullptr; }
  void ShowTibo(bool) override {}
  void ShowDray(bool) override {}
  void ShowBubble(bool) override {}
  engine::Object* GetDray() const override { return tray; }
  engine::Object* tray = nullptr;
};

// Makes a stage playable by hand, as the end of its opening transition does (through the
// protected operation, reached from a derived type).
template <typename Stage>
struct Opener : Stage {
  static void Play(Stage& stage) { (stage.*(&Opener::SetCanPlay))(); }
};

// A canvas with the mascot's tray, a relic of five pieces and a stage copied from a shipped
// template.
template <typename Stage>
class StageScene {
 public:
  explicit StageScene(const std::string& prefab) {
    RegisterAllTypes();
    engine::Time::Reset();
    engine::Tweens::Reset();
    engine::AssetCache::Shared().SetRoot(RELICYARD_SOURCE_DIR "/content");
    engine::Scene::SetActive(&scene);
    app.AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    engine::Object& canvas = scene.CreateObject("Canvas", engine::TransformKind::Rect);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    engine::Object& overlay = canvas.CreateChild("TiboScene", engine::TransformKind::Rect);
    mascot = &overlay.AddComponent<QuietMascot>();
    mascot->tray = &overlay.CreateChild("Dray", engine::TransformKind::Rect);
    engine::RectTransform::Of(mascot->tray->GetTransform())->SetAnchoredPosition({440, -420});

    relic = &scene.CreateObject("Relic").AddComponent<CulturalRelic>();
    relic->GetData()._location = ELocation::Field;
    for (int i = 0; i < 5; ++i)
      relic->GetData()._itemPiece.push_back(engine::Sprite::WholeTexture(
          std::make_shared<engine::Texture>(160, 160), "piece" + std::to_string(i)));

    engine::ContentLoader loader(RELICYARD_SOURCE_DIR "/content");
    const engine::Object* original = loader.LoadPrefab(prefab);
    if (!original) throw std::runtime_error("cannot load " + prefab);
    engine::Object& copy = engine::Instantiate(*original, &canvas);
    copy.SetActive(true);
    engine::RectTransform::Of(copy.GetTransform())->SetSizeDelta({0, 0});
    stage = copy.GetComponent<Stage>();
    if (!stage) throw std::runtime_error(prefab + " holds no stage of the kind measured");
    stage->SetTiboScene(mascot);
    stage->SetFinishCallback([] {});
    stage->Init(relic);
    Opener<Stage>::Play(*stage);
  }
  ~StageScene() {
    scene.Clear();
    engine::FlushDestroyQueue();
    engine::Tweens::Reset();
    engine::Scene::SetActive(nullptr);
  }

  void Frame(const TouchList& touches) {
    app.StepHeadless();
    stage->OnUpdate(touches);
  }

  engine::Scene scene;
  engine::App app{scene};
  QuietMascot* mascot = nullptr;
  CulturalRelic* relic = nullptr;
  Stage* stage = nullptr;
};

std::shared_ptr<TouchControlData> Finger(int id, glm::vec2 at, TouchStatus status) {
  auto touch = std::make_shared<TouchControlData>();
  touch->_id = id;
  touch->_status = status;
  touch->_position = glm::vec3(at, 0.0f);
  touch->_startPosition = touch->_position;
  return touch;
}

void BM_DigFrameEveryPieceFlyingFiveFingersDown(benchmark::State& state) {
  StageScene<DigGamePlayScene> world("prefabs/stages/dig-field.prefab.json");
  DigGamePlayScene& dig = *world.stage;
  for (const auto& clod : std::vector<engine::Ref<DestroyableBarrier>>(dig.Clods()))
    if (clod) clod->ForceDestroy();
  world.Frame({});
  // Every dealt piece loose and on its way, so slowly that none arrives while measured.
  for (const auto& piece : dig.Pieces()) {
    auto& field = *engine::TypeRegistry::Instance().Of<DiggableItemPiece>().FieldValue<float>(
        *piece.Get(), "_maxSpeed");
    field = 1e-4f;
    while (piece->IsBuried()) piece->OnTap();
  }
  TouchList touches;
  for (int i = 0; i < 5; ++i)
    touches.push_back(Finger(i, {300.0f + 300.0f * i, 500.0f}, TouchStatus::Down));
  for (int i = 0; i < 600; ++i) world.Frame(touches);
  long long frame = 0;
  {
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
      for (int i = 0; i < 5; ++i)
        touches[static_cast<size_t>(i)]->_position.y = 500.0f + 40.0f * std::sin(frame * 0.1f + i);
      world.Frame(touches);
      ++frame;
    }
  }
  state.counters["pieces_flying"] = static_cast<double>(dig.Pieces().size());
}
BENCHMARK(BM_DigFrameEveryPieceFlyingFiveFingersDown);

void BM_DiscoveryFrameUnderAMovingFinger(benchmark::State& state) {
  StageScene<DiscoveryGamePlayScene> world("prefabs/stages/discovery-field.prefab.json");
  TouchList touches{Finger(0, {960, 400}, TouchStatus::Start)};
  world.Frame(touches);
  touches.front()->_status = TouchStatus::Down;
  for (int i = 0; i < 30; ++i) world.Frame(touches);
  long long frame = 0;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const float t = static_cast<float>(frame) * 0.05f;
    touches.front()->_position = {960.0f + 600.0f * std::sin(t), 400.0f + 150.0f * std::cos(t), 0};
    world.Frame(touches);
    ++frame;
  }
}
BENCHMARK(BM_DiscoveryFrameUnderAMovingFinger);

}  // namespace
