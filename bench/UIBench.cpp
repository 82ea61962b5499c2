// Cost of the UI's frame work: building the draw list, casting rays through the canvases, and
// routing fingers, on a road-map sized screen and on a museum-like room of draggable items.
// Allocations are counted per iteration (allocations_per_frame).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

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

// A room of draggable items on shelves: each item is a picture with a frame and a label
// plate under it (three images), 100 items make 300 images, all raycast targets.
struct MuseumRoom {
  static constexpr int kItems = 100;

  MuseumRoom() {
    engine::Object& root = scene.CreateObject("Canvas", engine::TransformKind::Rect);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    engine::Object& room = root.CreateChild("room", engine::TransformKind::Rect);
    RectOf(room).SetSizeDelta({1920, 1080});
    for (int i = 0; i < kItems; ++i) {
      engine::Object& shelf = room.CreateChild("shelf", engine::TransformKind::Rect);
      RectOf(shelf).SetAnchoredPosition({(i % 10) * 180.0f - 810, (i / 10) * 100.0f - 450});
      RectOf(shelf).SetSizeDelta({160, 90});
      shelf.AddComponent<engine::Image>();
      engine::Object& frame = shelf.CreateChild("frame", engine::TransformKind::Rect);
      RectOf(frame).SetSizeDelta({140, 70});
      frame.AddComponent<engine::Image>();
      engine::Object& plate = frame.CreateChild("plate", engine::TransformKind::Rect);
      RectOf(plate).SetSizeDelta({60, 20});
      plate.AddComponent<engine::Image>();
      items.push_back(&shelf);
    }
    events = &scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  }

  // Five fingers spread over the room, each on an item.
  std::vector<engine::Touch> Fingers(engine::TouchPhase phase) const {
    std::vector<engine::Touch> touches;
    for (int finger = 0; finger < 5; ++finger) {
      engine::Touch touch;
      touch.fingerId = finger;
      touch.position = {150.0f + finger * 380.0f, 100.0f + finger * 200.0f};
      touch.phase = phase;
      touches.push_back(touch);
    }
    return touches;
  }

  engine::Scene scene;
  engine::EventSystem* events;
  std::vector<engine::Object*> items;
};

void BM_BuildDrawList(benchmark::State& state) {
  MapScreen screen(static_cast<int>(state.range(0)));
  engine::DrawList list;
  engine::Canvas::BuildDrawList(screen.scene, list);  // buffers grow once
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    list.clear();
    engine::Canvas::BuildDrawList(screen.scene, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.size()));
}
BENCHMARK(BM_BuildDrawList)->Arg(20)->Arg(100)->Arg(400);

// One ray cast through the room's 300 images, as the scene is now (canvases collected).
void BM_RaycastAll300Images(benchmark::State& state) {
  MuseumRoom room;
  std::vector<engine::RaycastResult> hits;
  room.events->RaycastAll({960, 540}, hits);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    room.events->RaycastAll({960, 540}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_RaycastAll300Images)->Unit(benchmark::kMicrosecond);

// The frame in which five fingers land on the room: the event system routes them, and every
// one of the 100 draggable items looks at each new touch to see whether it landed on it.
// Here each item casts its own ray, the way items had to before the frame's casts were kept.
void BM_MuseumLandingFrameOwnRays(benchmark::State& state) {
  MuseumRoom room;
  std::vector<engine::Touch> landing = room.Fingers(engine::TouchPhase::Began);
  std::vector<engine::Touch> lifting = room.Fingers(engine::TouchPhase::Ended);
  std::vector<engine::RaycastResult> hits;
  int grabbed = 0;
  for (auto _ : state) {
    room.events->Process(landing);
    for (engine::Object* item : room.items) {
      for (const engine::Touch& touch : landing) {
        room.events->RaycastAll(touch.position, hits);
        for (const engine::RaycastResult& hit : hits) grabbed += hit.object == item;
      }
    }
    state.PauseTiming();
    room.events->Process(lifting);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(grabbed);
}
BENCHMARK(BM_MuseumLandingFrameOwnRays)->Unit(benchmark::kMillisecond);

// The same frame with every item reading the event system's cast of each touch.
void BM_MuseumLandingFrame(benchmark::State& state) {
  MuseumRoom room;
  std::vector<engine::Touch> landing = room.Fingers(engine::TouchPhase::Began);
  std::vector<engine::Touch> lifting = room.Fingers(engine::TouchPhase::Ended);
  int grabbed = 0;
  room.events->Process(landing);  // the fingers' records and buffers grow once
  room.events->Process(lifting);
  AllocationsPerIteration allocations(state);  // a landing frame and a lifting frame
  for (auto _ : state) {
    room.events->Process(landing);
    for (engine::Object* item : room.items) {
      for (const engine::TouchRaycast& cast : room.events->FrameRaycasts()) {
        if (cast.phase == engine::TouchPhase::Began && cast.Hits(*item)) ++grabbed;
      }
    }
    state.PauseTiming();
    room.events->Process(lifting);
    state.ResumeTiming();
  }
  if (grabbed == 0) state.SkipWithError("no finger landed on an item");
  benchmark::DoNotOptimize(grabbed);
}
BENCHMARK(BM_MuseumLandingFrame)->Unit(benchmark::kMicrosecond);

// A frame of one finger dragging the road map.
void BM_DragFrame(benchmark::State& state) {
  MapScreen screen(static_cast<int>(state.range(0)));
  std::vector<engine::Touch> touches(1);
  engine::Touch& touch = touches[0];
  touch.position = {960, 540};
  touch.phase = engine::TouchPhase::Began;
  screen.events->Process(touches);
  float x = 960;
  auto step = [&] {
    x = x > 1800 ? 200 : x + 3;
    touch.deltaPosition = {x - touch.position.x, 0};
    touch.position = {x, 540};
    touch.phase = engine::TouchPhase::Moved;
    screen.events->Process(touches);
  };
  for (int warm = 0; warm < 600; ++warm) step();  // one pass over the map grows every buffer
  AllocationsPerIteration allocations(state);
  for (auto _ : state) step();
}
BENCHMARK(BM_DragFrame)->Arg(20)->Arg(100)->Arg(400);

}  // namespace
