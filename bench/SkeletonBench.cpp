// Per-frame cost of posing many skeletons, and whether the steady state allocates.
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonDrawList.h"


#include "AllocationCounter.h"

namespace {

using namespace engine;

// A chain-and-branches figure of `bones` bones, each with a slot and a picture, and one looping
// animation that rotates every bone with Bezier keys and moves every third one.
std::shared_ptr<const SkeletonData> MakeData(int bones) {
  auto data = std::make_shared<SkeletonData>("bench");
  auto skin = std::make_shared<Skin>("default");
  std::vector<Timeline> timelines;
  for (int i = 0; i < bones; ++i) {
    // The parent index (i - 1) / 2 gives a binary tree: bones 1 and 2 hang from bone 0, bones 3
    // and 4 from bone 1. It is below i for every bone after the root, so a parent is added before
    // its children.
    BoneData& bone = data->AddBone("bone" + std::to_string(i), i == 0 ? -1 : (i - 1) / 2);
    bone.x = 10;
    bone.rotation = static_cast<float>(i * 7 % 40);
    SlotData& slot = data->AddSlot("slot" + std::to_string(i), i);
    // The name has to match the skin's entry for the same slot index, set just below, for the slot
    // to find its picture.
    slot.attachment = "picture";
    skin->SetAttachment(
        i, "picture",
        std::make_shared<const Attachment>("picture", "bench/picture",
                                           Attachment::Placement{0, 0, 0, 8, 8, 1, 1}));
    Timeline rotate(TimelineKind::Rotate, i);
    // Five keys at 0, 0.5, 1, 1.5 and 2 s alternate between -15 and 15. The first and last are
    // both -15, so the rotation loops without a jump.
    for (int k = 0; k <= 4; ++k) {
      TimelineKey key;
      key.time = k * 0.5f;
      key.values[0] = static_cast<float>((k % 2) * 30 - 15);
      key.curve = Curve{CurveType::Bezier, 0.42f, 0.0f, 0.58f, 1.0f};
      rotate.AddKey(key);
    }
    timelines.push_back(std::move(rotate));
    if (i % 3 == 0) {
      Timeline translate(TimelineKind::Translate, i);
      for (int k = 0; k <= 2; ++k) {
        TimelineKey key;
        key.time = k * 1.0f;
        key.values = {static_cast<float>(k), static_cast<float>(k % 2) * 4, 0, 0};
        translate.AddKey(key);
      }
      timelines.push_back(std::move(translate));
    }
  }
  data->AddSkin(skin);
  // The length of 2 s equals the time of the last rotate and translate keys, so a loop plays them
  // to the end.
  data->AddAnimation(Animation("move", std::move(timelines), {}, 2.0f));
  return data;
}

// All the skeletons share one immutable data object, while each has its own animation state and
// draw list at the same index.
void BM_UpdateApplySkeletons(benchmark::State& bench) {
  const int count = static_cast<int>(bench.range(0));
  const int bones = static_cast<int>(bench.range(1));
  auto data = MakeData(bones);
  std::vector<std::unique_ptr<Skeleton>> skeletons;
  std::vector<std::unique_ptr<AnimationState>> states;
  std::vector<SkeletonDrawList> lists(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    skeletons.push_back(std::make_unique<Skeleton>(data));
    states.push_back(std::make_unique<AnimationState>(data));
    // Staggered start times make the skeletons sample different points of the curves: with 100 of
    // them the last starts at 99 * 0.013 = 1.287 s, still inside the first loop.
    states.back()->SetAnimation(0, "move", true)->SetTrackTime(0.013f * static_cast<float>(i));
  }
  // Warm up so that every buffer has reached its size.
  for (int frame = 0; frame < 3; ++frame) {
    for (int i = 0; i < count; ++i) {
      // The order matters: time advances, the pose is applied to the bones, world transforms are
      // derived from it, and the draw list is built from the result.
      states[static_cast<size_t>(i)]->Update(1.0f / 60);
      states[static_cast<size_t>(i)]->Apply(*skeletons[static_cast<size_t>(i)]);
      skeletons[static_cast<size_t>(i)]->UpdateWorldTransform();
      lists[static_cast<size_t>(i)].Build(*skeletons[static_cast<size_t>(i)]);
    }
  }
  // Read after the warm-up, so set-up and first-time buffer growth stay out of the reported
  // difference.
  const long long allocationsBefore = gAllocations.load();
  long long frames = 0;
  for (auto _ : bench) {
    for (int i = 0; i < count; ++i) {
      AnimationState& state = *states[static_cast<size_t>(i)];
      Skeleton& skeleton = *skeletons[static_cast<size_t>(i)];
      state.Update(1.0f / 60);
      state.Apply(skeleton);  // the loop passes raise "complete" every 2 s
      skeleton.UpdateWorldTransform();
      lists[static_cast<size_t>(i)].Build(skeleton);
    }
    // back() needs at least one skeleton, so a registered count must not be zero.
    benchmark::DoNotOptimize(lists.back().Items().data());
    ++frames;
  }
  bench.counters["allocations_per_frame"] =
      frames ? static_cast<double>(gAllocations.load() - allocationsBefore) /
                   static_cast<double>(frames)
             : 0.0;
  // The value is the bones of one frame, 100 * 30 = 3000 for the first case; the flag multiplies
  // it by the iterations and divides by the elapsed time.
  bench.counters["bones_per_second"] = benchmark::Counter(
      static_cast<double>(count) * bones, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UpdateApplySkeletons)->Args({100, 30})->Args({10, 30})->Unit(benchmark::kMicrosecond);

}  // namespace
