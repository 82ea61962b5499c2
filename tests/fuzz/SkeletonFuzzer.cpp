// Feeds arbitrary skeleton files to the skeleton loader, and whatever loads to the runtime: every
// skin put on, every animation played (looping and not, mixed from the one before) for a few
// frames. Whatever the text, nothing may crash, hang or run away with memory, a refused file's
// message names it, and a loaded skeleton's parents come before their children.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

// A fuzzed file may hold thousands of animations; a few of each file show the runtime enough.
constexpr size_t kAnimationsPlayed = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SkeletonLoadResult result = engine::SkeletonJson::Parse(text, "fuzzed.json");
  if (!result) {
    FUZZ_CHECK(result.error.rfind("fuzzed.json: ", 0) == 0);
    return 0;
  }
  const engine::SkeletonData& skeletonData = *result.data;
  FUZZ_CHECK(!skeletonData.Bones().empty());
  FUZZ_CHECK(skeletonData.Bones().size() <= engine::SkeletonJson::kMaxBones);
  for (const engine::BoneData& bone : skeletonData.Bones()) {
    FUZZ_CHECK(bone.parent < bone.index);
    FUZZ_CHECK(skeletonData.FindBoneIndex(bone.name) <= bone.index);
  }
  for (const engine::SlotData& slot : skeletonData.Slots()) {
    FUZZ_CHECK(slot.bone >= 0 && static_cast<size_t>(slot.bone) < skeletonData.Bones().size());
  }

  engine::Skeleton skeleton(result.data);
  for (const auto& skin : skeletonData.Skins()) {
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
  }
  engine::AnimationState state(result.data);
  state.Data().SetDefaultMix(0.1f);
  size_t played = 0;
  for (const auto& animation : skeletonData.Animations()) {
    if (played++ == kAnimationsPlayed) break;
    state.SetAnimation(0, *animation, played % 2 == 0);
    for (float dt : {0.0f, 0.05f, 0.5f, 3.0f}) {
      state.Update(dt);
      state.Apply(skeleton);
      skeleton.UpdateWorldTransform();
    }
  }
  return 0;
}
