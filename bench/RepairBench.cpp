// Time and allocations of a frame of the repair stage on a shipped template as its host ticks
// it: a finger dragging a fragment round the tray while the other fragments and the decoys are
// ticked (the steady state should allocate nothing), and the wiping step's answer to "what
// next", which reads the cover's whole mask.
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "StageBench.h"
#include "stages/clean_repair/BCRepairGamePlayScene.h"

namespace {

using stagebench::Finger;
using stagebench::StageScene;

// A mascot whose hand is where it is sent at once.
class QuickHand : public stagebench::QuietMascot {
 public:
  void SetHandOnPositionCallback(Tessel::Function<> callback) override { arrived = std::move(callback); }
  void MoveHandIntoScreen() override {
    if (arrived) arrived();
  }
  Tessel::Function<> arrived;
};

void BM_RepairFrameDraggingAFragment(benchmark::State& state) {
  StageScene<BCRepairGamePlayScene> world("prefabs/stages/repair-01.prefab.json");
  world.Frame({});
  BCRepairGamePlayScene& stage = *world.stage;
  ImageFragment& fragment = *stage.ItemPieces().front();
  const glm::vec3 start = fragment.GetTransform().Position();
  TouchList touches{Finger(0, {start.x, start.y}, TouchStatus::Start)};
  world.Frame(touches);
  touches.front()->_status = TouchStatus::Down;
  long long frame = 0;
  auto place = [&] {
    const float t = static_cast<float>(frame) * 0.05f;
    touches.front()->_position = {start.x + 60.0f * std::sin(t), start.y + 60.0f * std::cos(t), 0};
  };
  for (int i = 0; i < 30; ++i, ++frame) {
    place();
    world.Frame(touches);
  }
  if (!fragment.IsSelected()) state.SkipWithError("the fragment was not picked up");
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    place();
    world.Frame(touches);
    ++frame;
  }
}
BENCHMARK(BM_RepairFrameDraggingAFragment);

void BM_RepairWipeGoal(benchmark::State& state) {
  StageScene<BCRepairGamePlayScene, QuickHand> world("prefabs/stages/repair-01.prefab.json");
  BCRepairGamePlayScene& stage = *world.stage;
  // Every fragment dropped onto its place: the cover comes and waits to be wiped.
  for (const auto& piece : std::vector<engine::Ref<ImageFragment>>(stage.ItemPieces())) {
    const glm::vec3 at = piece->Target()->GetTransform().Position();
    piece->GetTransform().SetPosition(at);
    piece->OnRelease();
  }
  for (int i = 0; i < 200 && stage.Phase() != RepairGamePlayScene::EPhase::Wipe; ++i) world.Frame({});
  if (stage.Phase() != RepairGamePlayScene::EPhase::Wipe) state.SkipWithError("no wiping step");
  TouchGoal goal;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage.NextTouchGoal(goal));
  }
  state.counters["mask_pixels"] = 600.0 * 560.0;
}
BENCHMARK(BM_RepairWipeGoal);

}  // namespace
