// Ray casts against a museum-sized room of box colliders, with and without moving objects.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

// Lays the boxes out in rows of 20, 90 apart across and 60 apart downwards: box 21 sits at (90,
// -60). At 80 by 40 each, neighbours do not touch.
void FillRoom(engine::Scene& scene, int boxes) {
  for (int i = 0; i < boxes; ++i) {
    engine::Object& object = scene.CreateObject("box");
    object.GetTransform().SetPosition({(i % 20) * 90.0f, -(i / 20) * 60.0f, 0.0f});
    object.AddComponent<engine::BoxCollider2D>().SetSize({80.0f, 40.0f});
  }
}

// The ray points down at x = 455, through the column placed at x = 450, so it meets one box per
// row: 3 rows for 50 boxes, 20 for 400.
void BM_RaycastAllStill(benchmark::State& state) {
  engine::Scene scene;
  FillRoom(scene, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Physics2D::RaycastAll({455.0f, 100.0f}, {0.0f, -1.0f}));
  }
}
BENCHMARK(BM_RaycastAllStill)->Arg(50)->Arg(400);

void BM_RaycastAfterEveryBoxMoved(benchmark::State& state) {
  engine::Scene scene;
  FillRoom(scene, static_cast<int>(state.range(0)));
  float shift = 0.0f;
  for (auto _ : state) {
    shift = shift > 10.0f ? 0.0f : shift + 1.0f;
    // The moves are timed together with the ray. Only y changes, so the boxes stay in their
    // columns.
    for (const auto& root : scene.Roots()) {
      glm::vec3 position = root->GetTransform().Position();
      root->GetTransform().SetPosition(
          {position.x, position.y + (shift == 0.0f ? -10.0f : 1.0f), 0});
    }
    benchmark::DoNotOptimize(engine::Physics2D::Raycast({455.0f, 100.0f}, {0.0f, -1.0f}));
  }
}
BENCHMARK(BM_RaycastAfterEveryBoxMoved)->Arg(50)->Arg(400);

}  // namespace
