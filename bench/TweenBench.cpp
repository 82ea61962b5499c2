#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include "AllocationCounter.h"

namespace {

// Steps the running tweens one 1/60 s frame per iteration and reports the frame's allocations.
void StepFrames(benchmark::State& state, std::vector<float>& values) {
  engine::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);  // startup reads the start values
  const long long before = gAllocations.load();
  for (auto _ : state) {
    engine::Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
  engine::Tweens::Reset();
}

// Running tweens that never finish, stepped one frame at a time: the per-frame cost of the
// tween manager in the steady state.
void BM_UpdateRunningTweens(benchmark::State& state) {
  engine::Tweens::Reset();
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(count, 0.0f);
  for (int i = 0; i < count; ++i) {
    float* value = &values[i];
    engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 100.0f,
                       1.0f + 0.001f * static_cast<float>(i % 100))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  StepFrames(state, values);
}
BENCHMARK(BM_UpdateRunningTweens)->Arg(1000)->Arg(10000);

// The same number of tweens grouped four to a looping sequence.
void BM_UpdateRunningSequences(benchmark::State& state) {
  engine::Tweens::Reset();
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(count, 0.0f);
  for (int i = 0; i < count; i += 4) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (int j = i; j < i + 4 && j < count; ++j) {
      float* value = &values[j];
      sequence.Append(engine::Tweens::To([value] { return *value; },
                                         [value](float v) { *value = v; }, 100.0f, 0.5f));
    }
    sequence.SetLoops(-1);
  }
  StepFrames(state, values);
}
BENCHMARK(BM_UpdateRunningSequences)->Arg(1000)->Arg(10000);

}  // namespace
