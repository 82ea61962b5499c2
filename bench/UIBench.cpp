// Cost of one frame of UI work on a road-map sized screen: building the draw list and
// routing a finger that drags the map.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

#include "AllocationCounter.h"

namespace {

engine::RectTransform& RectOf(engine::Object& object) {
  return static_cast<engine::RectTransform&>(object.GetTransform());
}

struct MapScreen {
  explicit MapScreen(int buttons) {
    engine::Object& root = scene.CreateObject("Canvas", engine::TransformKind::Rect);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    engine::Object& area = root.CreateChild("area", engine::TransformKind::Rect);
    RectOf(area).SetSizeDelta({1920, 1080});
    area.AddComponent<engine::Image>();
    area.AddComponent<engine::RectMask>();
    auto& scroll = area.AddComponent<engine::ScrollRect>();
    engine::Object& map = area.CreateChild("RoadMap", engine::TransformKind::Rect);
    RectOf(map).SetSizeDelta({buttons * 150.0f, 1080});
    map.AddComponent<engine::Image>();
    scroll.SetContent(&RectOf(map));
    for (int i = 0; i < buttons; ++i) {
      engine::Object& level = map.CreateChild("level", engine::TransformKind::Rect);
      RectOf(level).SetAnchoredPosition({i * 150.0f - buttons * 75.0f, (i % 5) * 100.0f - 200});
      RectOf(level).SetSizeDelta({120, 120});
      level.AddComponent<engine::Image>();
      level.AddComponent<engine::Button>();
      engine::Object& badge = level.CreateChild("badge", engine::TransformKind::Rect);
      RectOf(badge).SetSizeDelta({40, 40});
      badge.AddComponent<engine::Image>().SetRaycastTarget(false);
    }
    events = &scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  }

  engine::Scene scene;
  engine::EventSystem* events;
};

void BM_BuildDrawList(benchmark::State& state) {
  MapScreen screen(static_cast<int>(state.range(0)));
  engine::DrawList list;
  engine::Canvas::BuildDrawList(screen.scene, list);  // grows the list once
  const long long before = gAllocations.load();
  for (auto _ : state) {
    list.clear();
    engine::Canvas::BuildDrawList(screen.scene, list);
    benchmark::DoNotOptimize(list.data());
  }
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.size()));
}
BENCHMARK(BM_BuildDrawList)->Arg(20)->Arg(100)->Arg(400);

void BM_DragFrame(benchmark::State& state) {
  MapScreen screen(static_cast<int>(state.range(0)));
  engine::Touch touch;
  touch.position = {960, 540};
  touch.phase = engine::TouchPhase::Began;
  std::vector<engine::Touch> touches{touch};
  screen.events->Process(touches);
  float x = 960;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    x = x > 1800 ? 200 : x + 3;
    engine::Touch& moving = touches[0];
    moving.deltaPosition = {x - moving.position.x, 0};
    moving.position = {x, 540};
    moving.phase = engine::TouchPhase::Moved;
    screen.events->Process(touches);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_DragFrame)->Arg(20)->Arg(100)->Arg(400);

}  // namespace
