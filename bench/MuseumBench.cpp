// Time and allocations of a museum frame on the shipped room, with every item in it, one item
// being dragged back and forth and four more fingers held down on the wall: the engine's frame,
// then the render layers and the room as the root ticks them. The steady state should allocate
// nothing. Then the render-layer ordering alone over 100 and 1000 items, to show how its cost
// grows with the room.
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
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "museum/InteractiveItem.h"
#include "museum/MuseumGamePlayScene.h"
#include "services/RenderLayerController.h"
#include "services/RenderLayerManager.h"
#include "shell/TouchController.h"
#include "shell/UIManager.h"

namespace {

constexpr const char* kRoomScene = R"({"objects": [
  {"name": "Canvas", "rect": true,
   "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "UIManager"}],
   "children": [
     {"prefab": "prefabs/museum/museum-room.prefab.json", "name": "MuseumGamePlayScene"},
     {"name": "RenderLayerManager", "rect": true, "components": [{"type": "RenderLayerManager"}]}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]}]})";

// The room shown, as the flow shows it, with fingers fed to the input layer every frame.
class MuseumScene {
 public:
  MuseumScene() {
    RegisterAllTypes();
    engine::Time::Reset();
    engine::Tweens::Reset();
    TouchController::Instance().Reset();
    engine::AssetCache::Shared().SetRoot(RELICYARD_SOURCE_DIR "/content");
    engine::Scene::SetActive(&scene);
    engine::Canvas::SetScreenSize({1920, 1080});
    app.AddHook(engine::FramePhase::Input, [this] {
      engine::Input::SwapFrame(fingers, false);
      if (auto* events = engine::EventSystem::Current()) events->Process(engine::Input::Touches());
    });
    app.AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    engine::ContentLoader loader(RELICYARD_SOURCE_DIR "/content");
    if (!loader.LoadSceneText("museum-bench.scene.json", kRoomScene, scene))
      throw std::runtime_error("the museum room did not load");
    layers = scene.FindObjectOfType<RenderLayerManager>();
    ui = scene.FindObjectOfType<UIManager>();
    layers->Init();
    ui->Init();
    ui->ActiveController("MuseumGamePlayScene");
    room = ui->Controller<MuseumGamePlayScene>("MuseumGamePlayScene");
  }
  ~MuseumScene() {
    engine::Tweens::Reset();
    engine::Scene::SetActive(nullptr);
  }

  void Frame() {
    app.StepHeadless();
    layers->OnUpdate();
    ui->OnUpdate();
  }

  // The first item on screen that a finger can take.
  InteractiveItem* ItemOnScreen() {
    for (const auto& entry : room->InteractiveItems()) {
      InteractiveItem* item = entry.Get();
      if (!item || item->IsLocked() || !item->IsActive()) continue;
      glm::vec2 at = Middle(*item);
      if (at.x > 200 && at.x < 1700 && at.y > 100 && at.y < 900) return item;
    }
    return nullptr;
  }
  static glm::vec2 Middle(const InteractiveItem& item) {
    glm::vec3 centre = item.Rect()->TransformPoint(glm::vec3(item.Rect()->GetRect().Center(), 0));
    return engine::RectTransformUtility::WorldToScreenPoint(*item.Rect(), centre);
  }

  engine::Scene scene;
  engine::App app{scene};
  std::vector<engine::Touch> fingers;
  RenderLayerManager* layers = nullptr;
  UIManager* ui = nullptr;
  MuseumGamePlayScene* room = nullptr;
};

engine::Touch Finger(int id, glm::vec2 at, glm::vec2 moved, engine::TouchPhase phase) {
  return {id, at, moved, 1.0f / 60, phase};
}

void BM_MuseumFrameOneDraggedFourHeld(benchmark::State& state) {
  MuseumScene world;
  world.Frame();
  InteractiveItem* item = world.ItemOnScreen();
  if (!item) {
    state.SkipWithError("no item on screen");
    return;
  }
  const glm::vec2 start = MuseumScene::Middle(*item);
  const glm::vec2 wall[4] = {{300, 980}, {700, 1000}, {1200, 990}, {1600, 1000}};
  // Every finger comes down, then the first one carries the item until it is held.
  world.fingers.clear();
  world.fingers.push_back(Finger(0, start, {0, 0}, engine::TouchPhase::Began));
  for (int i = 0; i < 4; ++i)
    world.fingers.push_back(Finger(i + 1, wall[i], {0, 0}, engine::TouchPhase::Began));
  world.Frame();
  int frame = 0;
  auto step = [&] {
    ++frame;
    const glm::vec2 at = start + glm::vec2(200.0f * std::sin(frame * 0.05f), 40.0f);
    world.fingers.resize(5);
    world.fingers[0] = Finger(0, at, {1, 0}, engine::TouchPhase::Moved);
    for (int i = 0; i < 4; ++i)
      world.fingers[i + 1] = Finger(i + 1, wall[i], {0, 0}, engine::TouchPhase::Stationary);
    world.Frame();
  };
  // Past the pick-up and a whole swing of the finger, so that every buffer has its size.
  for (int i = 0; i < 300; ++i) step();
  if (!item->IsSelected()) {
    state.SkipWithError("the item was not picked up");
    return;
  }
  {
    AllocationsPerIteration allocations(state);
    for (auto _ : state) step();
  }
  state.counters["items"] = static_cast<double>(world.room->InteractiveItems().size());
  if (!item->IsSelected()) state.SkipWithError("the item was let go during the run");
}
BENCHMARK(BM_MuseumFrameOneDraggedFourHeld)->Unit(benchmark::kMicrosecond);

// An item as the render layers see it, resting at a height of its own.
class RestingThing : public engine::Component, public IRenderLayerItem {
 public:
  bool IsSelected() const override { return selected; }
  float RestingLocalY() const override { return restingY; }
  void UpdateRenderLayer(engine::Canvas&) override {}
  bool selected = false;
  float restingY = 0;
};

void BM_RenderLayerOrdering(benchmark::State& state) {
  engine::Scene scene;
  engine::Scene::SetActive(&scene);
  engine::Object& canvas = scene.CreateObject("Canvas", engine::TransformKind::Rect);
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  auto& manager = canvas.CreateChild("Layers", engine::TransformKind::Rect).AddComponent<RenderLayerManager>();
  const int count = static_cast<int>(state.range(0));
  std::vector<RestingThing*> things;
  for (int i = 0; i < count; ++i) {
    engine::Object& object = manager.GetObject().CreateChild("Thing", engine::TransformKind::Rect);
    auto& thing = object.AddComponent<RestingThing>();
    thing.restingY = static_cast<float>((i * 37) % 1080) - 540.0f;
    thing.selected = i == 0;
    object.AddComponent<RenderLayerController>();
    things.push_back(&thing);
  }
  manager.Init();
  manager.OnUpdate();
  {
    AllocationsPerIteration allocations(state);
    for (auto _ : state) manager.OnUpdate();
  }
  state.SetComplexityN(count);
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_RenderLayerOrdering)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
