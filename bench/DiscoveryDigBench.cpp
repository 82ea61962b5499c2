// Time and allocations of a frame of the discovery and dig stages as their host ticks them (the
// engine's frame with its fixed steps and tweens, then the stage with the frame's touches), on
// the shipped field templates: the dig stage with every piece flying to the tray and five fingers
// down, and the discovery stage under one finger that moves every frame. The steady state should
// allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "StageBench.h"
#include "stages/discovery_dig/DigGamePlayScene.h"
#include "stages/discovery_dig/DiscoveryGamePlayScene.h"

namespace {

using stagebench::Finger;
using stagebench::StageScene;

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
