#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/assets/AssetCache.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/Timeline.h"

namespace engine {
namespace {

// The enabled components, in the order they were enabled.
std::vector<SkeletonAnimation*>& Active() {
  static std::vector<SkeletonAnimation*> active;
  return active;
}

// A copy taken at the start of each tick, so listeners may enable or destroy skeletons while
// it runs. Kept between frames so that ticking allocates nothing.
std::vector<Ref<SkeletonAnimation>>& TickList() {
  static std::vector<Ref<SkeletonAnimation>> list;
  return list;
}

// A state and skeleton replaced (or whose component was destroyed) from inside one of the
// state's own listeners: the state is still handing out events and posing that skeleton, so
// both are kept until the next skeleton phase.
struct Retired {
  std::unique_ptr<AnimationState> state;
  std::unique_ptr<Skeleton> skeleton;
};

std::vector<Retired>& RetiredWhileDelivering() {
  static std::vector<Retired> retired;
  return retired;
}

}  // namespace

SkeletonAnimation::~SkeletonAnimation() {
  if (_registered) std::erase(Active(), this);
  Retire();
}

void SkeletonAnimation::Retire() {
  if (_state && _state->IsDelivering()) {
    RetiredWhileDelivering().push_back({std::move(_state), std::move(_skeleton)});
  }
  _state.reset();
  _skeleton.reset();
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  Retire();
  _data = std::move(data);
  if (!_data) return;
  _skeleton = std::make_unique<Skeleton>(_data);
  _state = std::make_unique<AnimationState>(_data);
  if (!_initialSkin.empty() && _skeleton->SetSkin(_initialSkin)) {
    _skeleton->SetSlotsToSetupPose();
  }
  if (!_initialAnimation.empty()) {
    _state->SetAnimation(0, _initialAnimation, _loop);
    _state->Update(0);
    _state->Apply(*_skeleton);
  }
  _skeleton->UpdateWorldTransform();
}

bool SkeletonAnimation::LoadSkeletonData(const std::filesystem::path& file) {
  SkeletonLoadResult result = SkeletonJson::ReadFile(file);
  if (!result) {
    Log::Error("Skeleton: " + result.error);
    return false;
  }
  SetSkeletonData(std::move(result.data));
  return true;
}

SkeletonLoadResult SkeletonAnimation::ReadSkeletonDataFile() const {
  // Content files name skeletons inside the content folder, as they name pictures: the one
  // being checked, or the one the game runs on.
  std::filesystem::path file = _skeletonDataFile;
  const std::string& root =
      ContentCheck::ContentRoot().empty() ? AssetCache::Shared().Root() : ContentCheck::ContentRoot();
  if (file.is_relative() && !root.empty()) file = std::filesystem::path(root) / file;
  return SkeletonJson::ReadFile(file);
}

void SkeletonAnimation::Awake() {
  if (_data || _skeletonDataFile.empty()) return;
  SkeletonLoadResult result = ReadSkeletonDataFile();
  if (!result) {
    Log::Error("Skeleton: " + result.error);
    return;
  }
  SetSkeletonData(std::move(result.data));
}

void SkeletonAnimation::CheckContent(const Report& report) const {
  if (_skeletonDataFile.empty()) return;
  SkeletonLoadResult result = ReadSkeletonDataFile();
  if (!result) {
    report(GetObject(), "_skeletonDataFile", result.error);
    return;
  }
  // A slot that shows an attachment no skin has draws nothing: a part of the figure is missing,
  // from the start or from the moment an animation shows it.
  const SkeletonData& data = *result.data;
  auto inSomeSkin = [&data](int slot, const std::string& attachment) {
    for (const auto& skin : data.Skins())
      if (skin->GetAttachment(slot, attachment)) return true;
    return false;
  };
  auto missing = [&](const SlotData& slot, const std::string& attachment, const std::string& by) {
    report(GetObject(), "_skeletonDataFile",
           _skeletonDataFile + ": " + by + " shows \"" + attachment + "\" in the slot \"" +
               slot.name + "\", which no skin has");
  };
  for (const SlotData& slot : data.Slots())
    if (!slot.attachment.empty() && !inSomeSkin(slot.index, slot.attachment))
      missing(slot, slot.attachment, "the setup pose");
  for (const auto& animation : data.Animations()) {
    for (const Timeline& timeline : animation->Timelines()) {
      if (timeline.Kind() != TimelineKind::Attachment) continue;
      const SlotData& slot = data.Slots()[static_cast<size_t>(timeline.Target())];
      for (const TimelineKey& key : timeline.Keys()) {
        const std::string* name = timeline.AttachmentAt(key.time);
        if (name && !name->empty() && !inSomeSkin(slot.index, *name)) {
          missing(slot, *name, "the animation \"" + animation->Name() + "\"");
          break;
        }
      }
    }
  }
  if (!_initialSkin.empty() && !result.data->FindSkin(_initialSkin))
    report(GetObject(), "_initialSkin", "the skeleton has no skin \"" + _initialSkin + "\"");
  if (!_initialAnimation.empty() && !result.data->FindAnimation(_initialAnimation))
    report(GetObject(), "_initialAnimation",
           "the skeleton has no animation \"" + _initialAnimation + "\"");
}

void SkeletonAnimation::OnEnable() {
  if (!_registered) Active().push_back(this);
  _registered = true;
}

void SkeletonAnimation::OnDisable() {
  if (_registered) std::erase(Active(), this);
  _registered = false;
}

void SkeletonAnimation::Tick(float dt) {
  if (!_skeleton) return;
  // A listener may destroy this component or change its skeleton during either step.
  Ref<SkeletonAnimation> self(this);
  _state->Update(dt * _timeScale);
  if (!self || !_skeleton) return;
  _state->Apply(*_skeleton);
  if (!self || !_skeleton) return;
  _skeleton->UpdateWorldTransform();
}

const SkeletonDrawList& SkeletonAnimation::BuildDrawList() {
  if (_skeleton) {
    _drawList.Build(*_skeleton, GetTransform().LocalToWorldMatrix());
  }
  return _drawList;
}

void SkeletonAnimation::TickAll(float dt) {
  RetiredWhileDelivering().clear();
  auto& list = TickList();
  list.clear();
  for (SkeletonAnimation* animation : Active()) list.emplace_back(animation);
  for (const Ref<SkeletonAnimation>& ref : list) {
    if (SkeletonAnimation* animation = ref.Get(); animation && animation->IsActiveAndEnabled())
      animation->Tick(dt);
  }
}

void SkeletonAnimation::InstallFrameHook(App& app) {
  app.AddHook(FramePhase::Skeletons, [] { TickAll(Time::DeltaTime()); });
}

}  // namespace engine
