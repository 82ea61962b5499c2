/*
 * Plays the mascot's moods on a skeleton and carries a restored relic's picture to its place in
 * the museum. Init comes first: it finds the skeleton, records the home pose and starts the
 * standing mood. PlayTiboAnimation starts a mood and returns an event, which OnEntryComplete fires
 * when the track entry completes, or when OnUpdate sees that nothing is playing. A carry needs a
 * picture (SetCulturalRelic) and a destination (SetMuseumItem) before NeedUpdateItem sets it
 * going; OnUpdate then moves the picture each frame until FinishCarry clears up and calls the
 * callback. Request numbers and the carry stage keep late or repeated calls from disturbing what
 * is running.
 */
#include "mascot/Tibo.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Image.h"
#include "framework/MonoSingleton.h"
#include "framework/RectUtility.h"
#include "modes/CulturalRelic.h"
#include "pieces/ImageFragment.h"
#include "pieces/SmoothDamp.h"
#include "services/SoundManager.h"

namespace {

// Serves both as a slot name and as the name under which ShovelSkin stores the shovel in that
// slot.
constexpr const char* kToolSlot = "Tool";
constexpr const char* kShovelSlot = "Tool02";
// Names the skin that ShovelSkin builds in memory; it is not looked up in the skeleton file.
constexpr const char* kShovelSkinName = "custom";
constexpr float kCarrySmoothTime = 1.0f;
constexpr float kCarryMaxSpeed = 5000.0f;
}  // namespace

// The animation field names are repeated in the table in MissingParts, which hands them to the
// content report, so a renamed field must change in both places.
void Tibo::Describe(engine::TypeBuilder<Tibo>& type) {
  type.Field("_dray", &Tibo::_dray)
      .Field("_culturalRelicImage", &Tibo::_culturalRelicImage)
      .Field("_tiboCheers", &Tibo::_tiboCheers)
      .Field("_tiboIdleStand", &Tibo::_tiboIdleStand)
      .Field("_tiboIdleBoring", &Tibo::_tiboIdleBoring)
      .Field("_tiboCompliment", &Tibo::_tiboCompliment)
      .Field("_tiboDrilling", &Tibo::_tiboDrilling)
      .Field("_tiboSleeping", &Tibo::_tiboSleeping)
      .Field("_tiboLaughing", &Tibo::_tiboLaughing)
      .Field("_tiboHoldTool", &Tibo::_tiboHoldTool)
      .Field("_tiboSpeak", &Tibo::_tiboSpeak);
}

// The pose found here is the one ResetPosition returns to, so calling this again after the mascot
// has moved makes the new pose its home.
void Tibo::Init() {
  _skeletonAnimation = GetObject().GetComponent<engine::SkeletonAnimation>();
  ReportMissingParts();
  _tiboAnimation = ETiboAnimation::Unknown;
  _position = GetTransform().LocalPosition();
  _rotation = GetTransform().LocalRotation();
  _museumItem = nullptr;
  _stage = ETiboCarryStage::Unknown;
  PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, true, ETiboTool::Unknown);
}

// Shared by the log at start and the content check. Unknown has no row because it plays the
// standing animation. Parts needed just for the shovel are marked true, so that a caller can leave
// them out.
std::vector<Tibo::MissingPart> Tibo::MissingParts(const engine::SkeletonData& data) const {
  static const std::pair<ETiboAnimation, const char*> kFields[] = {
      {ETiboAnimation::Tibo_Idle_Stand, "_tiboIdleStand"},
      {ETiboAnimation::Tibo_Idle_Boring, "_tiboIdleBoring"},
      {ETiboAnimation::Tibo_Compliment, "_tiboCompliment"},
      {ETiboAnimation::Tibo_Cheers, "_tiboCheers"},
      {ETiboAnimation::Tibo_Drilling, "_tiboDrilling"},
      {ETiboAnimation::Tibo_Sleeping, "_tiboSleeping"},
      {ETiboAnimation::Tibo_Laughing, "_tiboLaughing"},
      {ETiboAnimation::Tibo_HoldTool, "_tiboHoldTool"},
      {ETiboAnimation::Tibo_Speak, "_tiboSpeak"}};
  std::vector<MissingPart> missing;
  for (const auto& [mood, field] : kFields) {
    const std::string& name = AnimationName(mood);
    if (name.empty()) {
      missing.push_back(
          {field, "a name for the mood " + std::to_string(static_cast<int>(mood)), false});
    } else if (!data.FindAnimation(name)) {
      missing.push_back({field, "the animation \"" + name + "\"", false});
    }
  }
  if (data.FindSlotIndex(kToolSlot) < 0) missing.push_back({"", "the slot \"Tool\"", false});
  // Each test needs the one before it: the attachment can be looked up only with a skin and a
  // valid slot index. So at most one shovel problem is listed at a time.
  const std::shared_ptr<const engine::Skin> defaultSkin = data.FindSkin("default");
  const int shovelSlot = data.FindSlotIndex(kShovelSlot);
  if (!defaultSkin) {
    missing.push_back({"", "the skin \"default\"", true});
  } else if (shovelSlot < 0) {
    missing.push_back({"", "the slot \"Tool02\"", true});
  } else if (!defaultSkin->GetAttachment(shovelSlot, kShovelSlot)) {
    missing.push_back({"", "the shovel \"Tool02\" in the skin \"default\"", true});
  }
  return missing;
}

void Tibo::ReportMissingParts() const {
  engine::SkeletonAnimation* animation = _skeletonAnimation.Get();
  const engine::SkeletonData* data = animation ? animation->GetSkeletonData() : nullptr;
  if (!data) {
    engine::Log::Error("The mascot has no skeleton: it stands still.", &GetObject());
    return;
  }
  std::string missing;
  for (const MissingPart& part : MissingParts(*data)) {
    // Shovel parts are left to ShovelSkin, which logs them when a shovel is first asked for.
    if (part.shovel) continue;
    missing += (missing.empty() ? "" : ", ") + part.what;
  }
  if (!missing.empty()) {
    engine::Log::Error("The mascot's skeleton \"" + data->Name() + "\" lacks " + missing +
                           "; those moods leave the mascot standing still.",
                       &GetObject());
  }
}

// Reads the skeleton file itself instead of using the reference Init sets, so it does not depend
// on Init having run.
void Tibo::CheckContent(const Report& report) const {
  const auto* skeleton = GetObject().GetComponent<engine::SkeletonAnimation>();
  if (!skeleton) {
    report(GetObject(), "", "the mascot needs a SkeletonAnimation on its object");
    return;
  }
  engine::SkeletonLoadResult result = skeleton->ReadSkeletonDataFile();
  if (!result) {
    // The skeleton's own check names what is wrong with the file.
    if (skeleton->SkeletonDataFile().empty())
      report(GetObject(), "", "the mascot's SkeletonAnimation names no skeleton file");
    return;
  }
  for (const MissingPart& part : MissingParts(*result.data))
    report(GetObject(), part.field,
           "the skeleton " + skeleton->SkeletonDataFile() + " lacks " + part.what);
}

// Returns a reference to the field itself. Unknown and the standing mood leave the switch and
// share the standing name.
const std::string& Tibo::AnimationName(ETiboAnimation animation) const {
  switch (animation) {
    case ETiboAnimation::Tibo_Idle_Boring:
      return _tiboIdleBoring;
    case ETiboAnimation::Tibo_Compliment:
      return _tiboCompliment;
    case ETiboAnimation::Tibo_Cheers:
      return _tiboCheers;
    case ETiboAnimation::Tibo_Drilling:
      return _tiboDrilling;
    case ETiboAnimation::Tibo_Sleeping:
      return _tiboSleeping;
    case ETiboAnimation::Tibo_Laughing:
      return _tiboLaughing;
    case ETiboAnimation::Tibo_HoldTool:
      return _tiboHoldTool;
    case ETiboAnimation::Tibo_Speak:
      return _tiboSpeak;
    case ETiboAnimation::Tibo_Idle_Stand:
    case ETiboAnimation::Unknown:
      break;
  }
  return _tiboIdleStand;
}

// Hands out a kept event that only the pool still holds, or else makes one. Once the pool has
// kKeptEvents entries, a further event is not kept and lives as long as its holders.
Tibo::FinishedEvent Tibo::NewFinishedEvent() {
  for (const FinishedEvent& event : _events) {
    // Nobody else holds it: nobody can tell it from a new one.
    if (event.use_count() == 1) {
      event->Reuse();
      return event;
    }
  }
  auto event = std::make_shared<AnimationFinishedEvent>();
  if (_events.size() < kKeptEvents) _events.push_back(event);
  return event;
}

Tibo::FinishedEvent Tibo::PlayTiboAnimation(ETiboAnimation animation, bool loop, ETiboTool tool) {
  // Taken while the previous event is still held by the member, so the replaced event cannot be
  // handed out again as this one.
  FinishedEvent event = NewFinishedEvent();
  _onSkeletonAnimationFinished = event;
  // The number ties a completion to this call. If request 7 completes after request 8 has begun,
  // OnEntryComplete ignores it.
  const unsigned long long request = ++_request;
  _requestFrame = engine::Time::FrameCount();
  // Cleared first, so that if no animation starts below, IsPlayingVisibly answers false and
  // OnUpdate fires the event on a later frame.
  _entry = nullptr;

  engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
  engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
  if (!state) {
    _tiboAnimation = animation;
    return event;
  }

  if (animation == ETiboAnimation::Tibo_HoldTool) SetToolSkin(tool);
  // Unknown stands, and stands looping whatever was asked.
  const bool loops = animation == ETiboAnimation::Unknown ? true : loop;
  const std::string& name = AnimationName(animation);
  engine::TrackEntry* entry = name.empty() || !skeleton->GetSkeletonData()->FindAnimation(name)
                                  ? nullptr
                                  : state->SetAnimation(0, name, loops);
  if (entry) {
    // _tiboAnimation still holds the previous mood here. A mascot already holding a tool starts at
    // the end of the lift instead of lifting again; coming from another mood, the entry is limited
    // to the lift itself.
    if (animation == ETiboAnimation::Tibo_HoldTool) {
      if (_tiboAnimation == ETiboAnimation::Tibo_HoldTool) {
        entry->SetTrackTime(kHoldToolLiftEnd);
      } else {
        entry->SetAnimationStart(kHoldToolLiftStart);
        entry->SetAnimationEnd(kHoldToolLiftEnd);
      }
    }
    // Only the started entry reports: the state's shared "complete" also comes from an old
    // entry that is still mixing out.
    entry->SetListener(
        [self = engine::Ref<Tibo>(this), request](
            engine::TrackEntry&, engine::TrackEventType type, const engine::EventData*) {
          if (type != engine::TrackEventType::Complete) return;
          if (Tibo* tibo = self.Get()) tibo->OnEntryComplete(request);
        });
    _entry = entry;
  }

  // The old loop is stopped whatever comes next, so two sleep loops never run at once. The new one
  // copies _entry, which must therefore be set by now.
  if (_sleepLoop) engine::Routines::Stop(_sleepLoop);
  _sleepLoop = {};
  if (animation == ETiboAnimation::Tibo_Sleeping && entry) {
    _sleepLoop = engine::Routines::Start(*this, SleepLoop());
  }

  _tiboAnimation = animation;
  ReleaseUnusedAssets();
  return event;
}

// A looping entry can complete many times, but the first completion takes the event away, so later
// ones find none and return.
void Tibo::OnEntryComplete(unsigned long long request) {
  if (!_onSkeletonAnimationFinished || request != _request) return;
  // Taken out before it runs: a listener may start the next animation.
  FinishedEvent finished = std::move(_onSkeletonAnimationFinished);
  _onSkeletonAnimationFinished = nullptr;
  finished->Fire();
}

bool Tibo::IsPlayingVisibly() const {
  engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
  return _entry && skeleton && skeleton->IsActiveAndEnabled();
}

// Unknown leaves the current skin on. The shovel gets its own skin, any other tool the skeleton's
// default one; if the shovel skin cannot be built, the skin stays as it was.
void Tibo::SetToolSkin(ETiboTool tool) {
  engine::SkeletonAnimation* animation = _skeletonAnimation.Get();
  engine::Skeleton* skeleton = animation ? animation->GetSkeleton() : nullptr;
  if (!skeleton || tool == ETiboTool::Unknown) return;
  std::shared_ptr<const engine::Skin> skin =
      tool == ETiboTool::Shovel ? ShovelSkin() : skeleton->Data().DefaultSkin();
  if (skin) skeleton->SetSkin(skin);
}

std::shared_ptr<const engine::Skin> Tibo::ShovelSkin() {
  // The outcome is remembered even when it is a failure, so the skin is built once and the error
  // logged once.
  if (_shovelSkinChecked) return _customSkin;
  _shovelSkinChecked = true;
  const engine::SkeletonData& data = _skeletonAnimation->GetSkeleton()->Data();
  std::shared_ptr<const engine::Skin> defaultSkin = data.FindSkin("default");
  const int shovelSlot = data.FindSlotIndex(kShovelSlot);
  const int toolSlot = data.FindSlotIndex(kToolSlot);
  std::shared_ptr<const engine::Attachment> shovel =
      defaultSkin && shovelSlot >= 0 ? defaultSkin->GetAttachment(shovelSlot, kShovelSlot)
                                     : nullptr;
  if (!shovel || toolSlot < 0) {
    engine::Log::Error("The mascot's skeleton \"" + data.Name() +
                       "\" cannot hold the shovel: it needs the slots \"Tool\" and \"Tool02\" and "
                       "the attachment \"Tool02\" in the skin \"default\".");
    return nullptr;
  }
  _customSkin = std::make_shared<engine::Skin>(kShovelSkinName);
  // The shovel drawn for slot "Tool02" is filed under "Tool", so looking up "Tool" in this skin
  // gives the shovel.
  _customSkin->SetAttachment(toolSlot, kToolSlot, shovel);
  return _customSkin;
}

// Keeps the sleeping animation inside its loop section by moving the track time back to
// kSleepLoopStart when it reaches kSleepLoopEnd.
engine::Routine Tibo::SleepLoop() {
  engine::Ref<engine::TrackEntry> entry = _entry;
  for (bool first = true;; first = false) {
    // The first pass skips the test because PlayTiboAnimation starts this routine before it
    // records the new mood.
    if (!first && _tiboAnimation != ETiboAnimation::Tibo_Sleeping) co_return;
    engine::TrackEntry* current = entry.Get();
    if (current && current->TrackTime() >= kSleepLoopEnd) current->SetTrackTime(kSleepLoopStart);
    co_await engine::NextFrame{};
  }
}

// Several mood changes in one frame lead to a single unload.
void Tibo::ReleaseUnusedAssets() {
  const long long frame = engine::Time::FrameCount();
  if (frame == _unloadFrame) return;
  _unloadFrame = frame;
  engine::UnloadUnusedAssets();
}

void Tibo::HoldDray() {
  engine::Object* dray = _dray.Get();
  if (!dray) return;
  // Parent first: the position set next is measured from the mascot.
  dray->SetParent(&GetObject());
  dray->GetTransform().SetLocalPosition(kDrayInHands);
}

// Moves the dray two levels up, to the parent of the mascot's parent. Where there is no such
// object, it stays where it is.
void Tibo::ReleaseDray() {
  engine::Object* dray = _dray.Get();
  engine::Object* parent = GetObject().Parent();
  if (!dray || !parent || !parent->Parent()) return;
  dray->SetParent(parent->Parent());
}

// Null empties the picture: full transparency and no sprite.
void Tibo::SetCulturalRelic(const CulturalRelic* relic) {
  engine::Image* image = _culturalRelicImage.Get();
  if (!image) return;
  if (relic) {
    image->SetColor(engine::Color::White());
    image->SetSprite(relic->GetData()._completePicture);
  } else {
    image->SetColor({1, 1, 1, 0});
    image->SetSprite(nullptr);
  }
}

void Tibo::SetMuseumItem(IMuseumItem* item) {
  // The first item wins until FinishCarry or Init clears it, so a destination cannot change during
  // a carry.
  if (!_museumItem) _museumItem = item;
}

void Tibo::SetCulturalRelicOnPositionCallback(Tessel::Function<> callback) {
  // An empty callback is ignored and does not clear a stored one; a real one replaces it.
  if (callback) _onCulturalRelicOnPositionCallback = std::move(callback);
}

void Tibo::NeedUpdateItem() {
  // A request made while a carry is under way changes nothing.
  if (_stage == ETiboCarryStage::Unknown) _stage = ETiboCarryStage::BeforeUpdateItem;
}

void Tibo::OnUpdate(const TouchList&) {
  // Nothing plays (no skeleton, an unknown name, a hidden mascot): the event fires now, a frame
  // after the request, so a stage waiting on it goes on.
  if (_onSkeletonAnimationFinished && !IsPlayingVisibly() &&
      engine::Time::FrameCount() > _requestFrame) {
    OnEntryComplete(_request);
  }

  switch (_stage) {
    // Lasts one update: it prepares the picture and plays the sound, and movement begins on the
    // next update.
    case ETiboCarryStage::BeforeUpdateItem:
      if (engine::Image* image = _culturalRelicImage.Get()) {
        if (auto* fragment = image->GetObject().GetComponent<ImageFragment>()) fragment->Init();
      }
      if (Tessel::MonoSingleton<SoundManager>::Exist()) {
        Tessel::MonoSingleton<SoundManager>::Instance()->Play(ESoundType::SFX_Home_AutoPutDown);
      }
      _stage = ETiboCarryStage::UpdateItem;
      break;
    case ETiboCarryStage::UpdateItem: {
      IMuseumItem* item = _museumItem.Get();
      engine::Image* image = _culturalRelicImage.Get();
      engine::RectTransform* destination = item ? item->SceneTransform() : nullptr;
      auto* picture =
          image ? engine::RectTransform::Of(image->GetTransform()) : nullptr;
      // The carry stops here without FinishCarry, so the callback is not called.
      if (!destination || !picture) {
        _stage = ETiboCarryStage::Unknown;
        break;
      }
      const glm::vec3 from = picture->Position();
      // _currentSpeed carries over from frame to frame to keep the motion smooth. Only x and y are
      // eased; z is set to 0.
      const glm::vec2 step =
          SmoothDamp({from.x, from.y}, {destination->Position().x, destination->Position().y},
                     _currentSpeed, kCarrySmoothTime, kCarryMaxSpeed, engine::Time::DeltaTime());
      picture->SetPosition({step.x, step.y, 0});
      // Arrival is judged by the rectangles, so the two positions need not become equal.
      if (Tessel::RectUtility::Contains(*picture, *destination)) FinishCarry();
      break;
    }
    case ETiboCarryStage::Unknown:
      break;
  }
}

void Tibo::FinishCarry() {
  if (engine::Image* image = _culturalRelicImage.Get()) {
    if (auto* fragment = image->GetObject().GetComponent<ImageFragment>())
      fragment->ResetPosition();
  }
  // Item and stage are cleared before the callback runs, because SetMuseumItem and NeedUpdateItem
  // would otherwise refuse the next delivery it may ask for.
  SetCulturalRelic(nullptr);
  _museumItem = nullptr;
  _stage = ETiboCarryStage::Unknown;
  // Dropped before it runs, so it is called once even if it starts another delivery.
  Tessel::Function<> callback = std::move(_onCulturalRelicOnPositionCallback);
  _onCulturalRelicOnPositionCallback = {};
  if (callback) callback();
}

void Tibo::OnDeactive() {
  // A picture already on its way counts as delivered at once, callback included. The standing mood
  // comes afterwards, so it replaces any mood the callback starts.
  if (_stage == ETiboCarryStage::UpdateItem) FinishCarry();
  PlayTiboAnimation(ETiboAnimation::Unknown, false, ETiboTool::Unknown);
}

void Tibo::ResetPosition() {
  GetTransform().SetLocalRotation(_rotation);
  GetTransform().SetLocalPosition(_position);
}

// Multiplying on the right turns the mascot half a turn about its own vertical axis, so a second
// call faces it forward again.
void Tibo::TurnBack() {
  GetTransform().SetLocalRotation(GetTransform().LocalRotation() *
                                  glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
}

void Tibo::OnDestroy() {
  // The routine reads this object's members every frame, so it must not outlive the mascot.
  if (_sleepLoop) engine::Routines::Stop(_sleepLoop);
}
