/*
 * Runs the museum room: set-up collects the triggers, switches and items below it, and each frame
 * one touch list is filled and handed to the mascot, the items and the idle logic in turn. A relic
 * waiting for the mascot is held in `_culturalRelicUnlocked` from NeedAdjustPosition until
 * UnlockMuseumItem shows it or the room is left. `_carryWaiting` holds the carry back while a
 * transition covers the screen. Idle time makes the back button pulse and the mascot grow bored or
 * fall asleep, and a touch ends both. The last part picks, from the same state, the next stroke or
 * tap a child could make.
 */
#include "museum/MuseumGamePlayScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "mascot/Tibo.h"
#include "modes/CulturalRelic.h"
#include "modes/TransitionScene.h"
#include "museum/EnvironmentLightManager.h"
#include "museum/InteractiveItem.h"
#include "museum/InteractiveItemContainer.h"
#include "museum/InteractiveItemTrigger.h"
#include "museum/InteractiveToggle.h"
#include "museum/RoomServices.h"
#include "services/RenderLayerController.h"
#include "services/RenderLayerManager.h"
#include "shell/TouchController.h"
#include "shell/UIManager.h"

namespace {

// Whether the object would be shown with the room: its own flag and those of its parents up to
// the room are set (the room itself is hidden while it is set up).
bool ShownWithRoom(const engine::Object& object, const engine::Object& room) {
  // The walk stops before the room itself, so its own hidden flag does not count. An object that
  // is the room passes without a single check.
  for (const engine::Object* at = &object; at && at != &room; at = at->Parent()) {
    if (!at->ActiveSelf()) return false;
  }
  return true;
}

// Hidden objects are asked for as well, since nothing counts as active in the hierarchy while the
// room is hidden. ShownWithRoom then drops those switched off by themselves or by a parent below
// the room.
template <typename T>
std::vector<T*> GatherBelow(const engine::Object& room) {
  std::vector<T*> found;
  for (T* component : room.GetComponentsInChildren<T>(true)) {
    if (ShownWithRoom(component->GetObject(), room)) found.push_back(component);
  }
  return found;
}

// The sprite's native width comes first; without a usable sprite it is the width of the laid-out
// rectangle, and 0 when there is neither.
float PictureWidth(const engine::Object& object) {
  if (auto* image = object.GetComponent<engine::Image>()) {
    if (const engine::SpritePtr& sprite = image->GetSprite(); sprite && sprite->NativeSize().x > 0)
      return sprite->NativeSize().x;
  }
  const engine::RectTransform* rect = engine::RectTransform::Of(object.GetTransform());
  return rect ? rect->GetRect().width : 0.0f;
}

}  // namespace

void MuseumGamePlayScene::Describe(engine::TypeBuilder<MuseumGamePlayScene>& type) {
  type.Inherit<MuseumScreen>()
      .Field("_environmentLightManager", &MuseumGamePlayScene::_environmentLightManager)
      .Field("_tibo", &MuseumGamePlayScene::_tibo)
      .Field("_workRoom", &MuseumGamePlayScene::_workRoom)
      .Field("_exit", &MuseumGamePlayScene::_exit)
      .Field("_exitList", &MuseumGamePlayScene::_exitList)
      .Field("_backToLevelButton", &MuseumGamePlayScene::_backToLevelButton)
      .Field("_backToLevelLadder", &MuseumGamePlayScene::_backToLevelLadder)
      .Field("_arrow", &MuseumGamePlayScene::_arrow)
      .Field("_idleTime", &MuseumGamePlayScene::_idleTime)
      .Field("_tiboIdleTime", &MuseumGamePlayScene::_tiboIdleTime)
      .Field("_bubble", &MuseumGamePlayScene::_bubble);
}

// The pulse loops forever with auto-kill off, so it would never end by itself and has to be killed
// along with the scene.
MuseumGamePlayScene::~MuseumGamePlayScene() {
  if (_sequence.IsActive()) _sequence.Kill();
}

void MuseumGamePlayScene::Init() {
  MuseumScreen::Init();
  _culturalRelicUnlocked = nullptr;
  _carryWaiting = false;
  // The light manager is set up before Gather, because each LightToggle registers with it from its
  // own Init.
  EnvironmentLightManager* lights = _environmentLightManager.Get();
  if (!lights) lights = Tessel::MonoSingleton<EnvironmentLightManager>::IfExists();
  if (lights) lights->Init();
  if (engine::Scene* scene = engine::Scene::Active())
    _transitionScene = scene->FindObjectOfType<TransitionScene>(true);
  Gather();
  WireBackControls();

  if (Tibo* tibo = _tibo.Get()) {
    tibo->Init();
    tibo->SetCulturalRelic(nullptr);
    if (auto* button = tibo->GetObject().GetComponent<engine::Button>())
      button->OnClick().AddListener(this, &MuseumGamePlayScene::OnTiboClicked);
  }
  // No animation has been asked for yet; OnTiboClicked accepts Unknown, so a tap on the mascot
  // works from the start.
  _tiboAnimation = ETiboAnimation::Unknown;
  _needAnimationTimer = false;
  _timer.Reset();

  engine::Tweens::Init();
  _tiboIdleTimer.Reset();
  _tiboIdleTimer.SetTime(_tiboIdleTime);
  _idleTimer.Reset();
  _idleTimer.SetTime(_idleTime);
  // Set last: OnDeactive does its clean-up only once this flag is up.
  isInit(true);
}

// Rebuilds the lists from scratch, so a repeated set-up leaves no duplicates. What is switched off
// below the room at this moment is in no list and gets no updates from this scene.
void MuseumGamePlayScene::Gather() {
  engine::Object& room = GetObject();
  _itemTriggerList.clear();
  for (InteractiveItemTrigger* trigger : GatherBelow<InteractiveItemTrigger>(room)) {
    trigger->Init();
    _itemTriggerList.emplace_back(trigger);
  }
  _interactiveToggleList.clear();
  for (InteractiveToggle* toggle : GatherBelow<InteractiveToggle>(room)) {
    toggle->Init();
    _interactiveToggleList.emplace_back(toggle);
  }
  _interactiveItems.clear();
  _museumItems.clear();
  auto* layers = Tessel::MonoSingleton<RenderLayerManager>::IfExists();
  for (InteractiveItem* item : GatherBelow<InteractiveItem>(room)) {
    item->Init();
    // A relic's item goes into both lists: `_museumItems` for unlocking and `_interactiveItems`
    // for touches. It starts hidden, until UnlockedFromData or UnlockMuseumItem deals with it.
    if (auto* relicItem = dynamic_cast<IMuseumItem*>(item)) {
      item->GetObject().SetActive(false);
      _museumItems.emplace_back(relicItem);
    }
    item->SetExitToCheck(_exit.Get());
    item->SetExitList(&_exitList);
    _interactiveItems.emplace_back(item);
    if (RenderLayerController* layer = item->LayerController()) {
      // With a layer manager the controller is registered there; without one it is initialised
      // directly, so it is set up either way.
      if (layers) {
        layers->Register(*layer);
      } else {
        layer->Init();
      }
    }
  }
}

// Only a room that does not activate itself must have the button. The ladder is optional and is
// not reported.
void MuseumGamePlayScene::CheckContent(const Report& report) const {
  if (!isAutoActive() && !_backToLevelButton)
    report(GetObject(), "_backToLevelButton",
           "the room the game opens needs its back-to-map control, or the child cannot leave");
}

void MuseumGamePlayScene::WireBackControls() {
  // Listeners are added once, however often Init runs; a second registration would run the
  // handlers twice for one tap.
  if (_listening) return;
  if (engine::Button* button = _backToLevelButton.Get())
    button->OnClick().AddListener(this, &MuseumGamePlayScene::OnBackToLevelButton);
  if (engine::Button* ladder = _backToLevelLadder.Get())
    ladder->OnClick().AddListener(this, &MuseumGamePlayScene::OnBackToLevelLadder);
  _listening = true;
}

// A real callback makes both controls usable again, since leaving by one disables the other. An
// empty callback leaves them as they are, and their handlers then return early. The test comes
// before the move, which may empty the local callback.
void MuseumGamePlayScene::SetBackToLevelCallback(Tessel::Function<> callback) {
  if (callback) {
    if (_backToLevelButton) _backToLevelButton->SetInteractable(true);
    if (_backToLevelLadder) _backToLevelLadder->SetInteractable(true);
  }
  MuseumScreen::SetBackToLevelCallback(std::move(callback));
}

void MuseumGamePlayScene::OnBackToLevelButton() {
  if (!_backToLevelCallback) return;
  // The other way out is disabled, so the ladder cannot start a second departure while this one is
  // under way. OnBackToLevelLadder does the same to the button.
  if (_backToLevelLadder) _backToLevelLadder->SetInteractable(false);
  room::PlaySound(ESoundType::SFX_Home_ToMap);
  BackToLevel();
}

void MuseumGamePlayScene::OnBackToLevelLadder() {
  if (!_backToLevelCallback) return;
  if (_backToLevelButton) _backToLevelButton->SetInteractable(false);
  room::PlaySound(ESoundType::SFX_Home_ToMap);
  BackToLevel();
}

// A laugh interrupts only standing, boredom or the initial state. A sleeping mascot is left to
// UpdateTimer, which wakes it on any touch, and a laugh or compliment already playing is not
// restarted.
void MuseumGamePlayScene::OnTiboClicked() {
  if (_tiboAnimation == ETiboAnimation::Tibo_Idle_Stand ||
      _tiboAnimation == ETiboAnimation::Tibo_Idle_Boring ||
      _tiboAnimation == ETiboAnimation::Unknown)
    PlayTiboAnimation(ETiboAnimation::Tibo_Laughing, 0);
}

// --- relics and the delivery ---

void MuseumGamePlayScene::UnlockedFromData(CulturalRelic* culturalRelic) {
  (void)culturalRelic;
  // The relic the mascot is about to bring is skipped, so it does not appear before it is
  // delivered. NeedAdjustPosition therefore has to run before this; with nothing pending every
  // item is checked.
  IMuseumItem* pending = _culturalRelicUnlocked.Get();
  for (const auto& item : _museumItems) {
    if (item && item.Get() != pending) item->CheckUnlocked();
  }
}

// Relics are compared by ID, so a different object for the same relic still finds its item. The
// first match is returned, and null for a null relic or no match.
IMuseumItem* MuseumGamePlayScene::GetMuseumItem(const CulturalRelic* culturalRelic) const {
  if (!culturalRelic) return nullptr;
  for (const auto& item : _museumItems) {
    const CulturalRelic* relic = item ? item->GetCulturalRelic() : nullptr;
    if (relic && relic->GetID() == culturalRelic->GetID()) return item.Get();
  }
  return nullptr;
}

// Marks the item the mascot will deliver. If several items share the ID the last one is kept, and
// if none matches an earlier mark stays.
void MuseumGamePlayScene::NeedAdjustPosition(const CulturalRelic* culturalRelic) {
  if (!culturalRelic) return;
  for (const auto& item : _museumItems) {
    const CulturalRelic* relic = item ? item->GetCulturalRelic() : nullptr;
    if (relic && relic->GetID() == culturalRelic->GetID()) _culturalRelicUnlocked = item;
  }
}

void MuseumGamePlayScene::CarryWhenScreenClear() { _carryWaiting = true; }

// Ends a delivery. Every item with the relic's ID is unlocked, and the result tells whether there
// was one. The mark is cleared, the dray released and the compliment played even when nothing
// matched, so the room becomes touchable again in either case.
bool MuseumGamePlayScene::UnlockMuseumItem(const CulturalRelic* culturalRelic) {
  bool found = false;
  for (const auto& item : _museumItems) {
    const CulturalRelic* relic = item ? item->GetCulturalRelic() : nullptr;
    if (relic && culturalRelic && relic->GetID() == culturalRelic->GetID()) {
      item->Unlocked();
      found = true;
    }
  }
  _culturalRelicUnlocked = nullptr;
  if (Tibo* tibo = _tibo.Get()) tibo->ReleaseDray();
  PlayTiboAnimation(ETiboAnimation::Tibo_Compliment, 0);
  return found;
}

// The view is moved before the base class activates the room. The frame number lets OnUpdate
// ignore a back key released in this same frame.
void MuseumGamePlayScene::OnActive() {
  if (_culturalRelicUnlocked) AdjustView();
  _shownFrame = engine::Time::FrameCount();
  MuseumScreen::OnActive();
}

// Slides the room so that the pending relic's place comes as near the middle of the screen as the
// room's edges allow, then puts the mascot level with it.
void MuseumGamePlayScene::AdjustView() {
  IMuseumItem* item = _culturalRelicUnlocked.Get();
  engine::RectTransform* place = item ? item->SceneTransform() : nullptr;
  if (!place) return;
  if (engine::Object* room = _workRoom.Get()) {
    float width = PictureWidth(*room);
    float screen = 0.0f;
    if (UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists()) screen = PictureWidth(ui->GetObject());
    // Half the difference in width is how far the room can slide before its edge enters the
    // screen. With a room of 3000 and a screen of 2000 the reach is 500: a place at x = 200 moves
    // the room to -200, one at x = 800 only to -500.
    float reach = std::abs(width - screen) * 0.5f;
    // The place's middle in the room's own space (its layer need not share the room's origin).
    float x = std::clamp(-room->GetTransform().InverseTransformPoint(place->Position()).x, -reach,
                         reach);
    room->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
  }
  Tibo* tibo = _tibo.Get();
  if (!tibo) return;
  tibo->HoldDray();
  engine::Transform& transform = tibo->GetTransform();
  glm::vec3 local = transform.LocalPosition();
  engine::Transform* parent = transform.ParentTransform();
  // The place is read after the room has been slid; a position taken earlier would be off by the
  // slide. It is converted to the space of the mascot's parent because a local position is set
  // from it.
  float placeX = parent ? parent->InverseTransformPoint(place->Position()).x : place->Position().x;
  // A place further left than kTiboLeftmost leaves the mascot at that limit. Its height is kept.
  transform.SetLocalPosition({std::max(placeX, kTiboLeftmost), local.y, 0.0f});
  // The mascot can itself be an interactive item, so its target position is brought in line with
  // where it now stands.
  if (auto* asItem = tibo->GetObject().GetComponent<InteractiveItem>())
    asItem->SetTargetPosition(transform.LocalPosition());
}

// --- every frame ---

void MuseumGamePlayScene::OnUpdate() {
  // The list is refilled once per frame and shared by everything below, so the mascot, the items
  // and the idle timers all see the same touches.
  _touches.clear();
  if (_needAnimationTimer) {
    _timer.Update(engine::Time::DeltaTime());
    // A timed animation has run out. The mascot's idle time starts again from here, so its next
    // rest comes a full `_tiboIdleTime` after it stands up.
    if (_timer.OutOfTime()) {
      StopDizzy();
      PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1);
      _tiboIdleTimer.Reset();
      _timer.SetTime(0);
      _timer.Reset();
      _needAnimationTimer = false;
    }
  }
  TouchController::Instance().UpdateTouchControl(_touches);

  // The glide and the flash are for the child to see: not while the screen is still covered.
  if (_carryWaiting) {
    TransitionScene* transition = _transitionScene.Get();
    // A scene without a transition counts as uncovered, so the carry starts at once.
    if (!transition || !transition->IsBusy()) {
      _carryWaiting = false;
      if (Tibo* tibo = _tibo.Get()) tibo->NeedUpdateItem();
    }
  }
  if (Tibo* tibo = _tibo.Get()) {
    tibo->OnUpdate(_touches);
    // A carry that gave up on its way (no picture to glide) never arrives: the relic is shown
    // all the same, so it does not stay hidden and the room does not wait for it forever.
    if (_culturalRelicUnlocked && !_carryWaiting && tibo->CarryStage() == ETiboCarryStage::Unknown) {
      if (const CulturalRelic* relic = _culturalRelicUnlocked->GetCulturalRelic()) {
        UnlockMuseumItem(relic);
      } else {
        // Without a relic there is no ID to unlock by; dropping the mark is enough to make the
        // room touchable again.
        _culturalRelicUnlocked = nullptr;
      }
    }
  }
  // Hidden afresh every frame before the items run, so the arrow stays visible only if something
  // shows it later in the frame.
  if (_arrow) _arrow->SetActive(false);

  for (const auto& item : _interactiveItems) {
    if (InteractiveItem* live = item.Get(); live && !live->IsLocked()) live->OnUpdate(_touches);
  }
  for (const auto& trigger : _itemTriggerList)
    if (trigger) trigger->OnUpdate();
  for (const auto& toggle : _interactiveToggleList)
    if (toggle) toggle->OnUpdate();
  UpdateTimer(_touches);
  // The device's back key is the UI manager's back action: the museum mode's while it runs. A
  // key that brought the room back in this very frame (it closed a screen opened over the room)
  // was that screen's, and does not leave the museum too.
  if (engine::Input::BackKeyReleased() && engine::Time::FrameCount() != _shownFrame) {
    if (UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists()) ui->OnBack();
  }
}

bool MuseumGamePlayScene::IsBoredOrAsleep() const {
  return _tiboAnimation == ETiboAnimation::Tibo_Idle_Boring ||
         _tiboAnimation == ETiboAnimation::Tibo_Sleeping;
}

void MuseumGamePlayScene::StopDizzy() {
  if (Tibo* tibo = _tibo.Get()) room::StopEffect(EParticleType::FX_Dizzy, tibo->GetObject());
}

// The sign of `time` picks the mode. Negative holds the animation with no end, as for standing;
// positive holds it for that long, until OnUpdate's timer returns the mascot to standing; zero
// plays it once and its end listener does the same.
void MuseumGamePlayScene::PlayTiboAnimation(ETiboAnimation animation, float time) {
  const bool calming =
      animation == ETiboAnimation::Tibo_Idle_Boring || animation == ETiboAnimation::Tibo_Sleeping;
  // A request to rest while already resting changes nothing, so the running rest keeps its
  // animation and its remaining time.
  if (calming && IsBoredOrAsleep()) return;
  Tibo* tibo = _tibo.Get();
  // Recorded even without a mascot, because the idle logic and the end listener decide by this
  // value.
  _tiboAnimation = animation;
  if (time < 0) {
    _needAnimationTimer = false;
    if (tibo) tibo->PlayTiboAnimation(animation, true, ETiboTool::Unknown);
  } else if (time > 0) {
    _timer.SetTime(time);
    _timer.Reset();
    _needAnimationTimer = true;
    if (tibo) tibo->PlayTiboAnimation(animation, true, ETiboTool::Unknown);
  } else {
    _needAnimationTimer = false;
    if (!tibo) return;
    // The listener holds a Ref instead of a bare `this`, since the scene may be gone by the time
    // the animation ends.
    tibo->PlayTiboAnimation(animation, false, ETiboTool::Unknown)
        ->AddListener([self = engine::Ref<MuseumGamePlayScene>(this), animation] {
          // Back to standing, unless something else was asked for meanwhile.
          MuseumGamePlayScene* scene = self.Get();
          if (scene && scene->_tiboAnimation == animation)
            scene->PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1);
        });
  }
}

// Called on each untouched frame once the idle time is over. The first call builds the pulse;
// later ones leave it running, or restart it if a touch had paused it.
void MuseumGamePlayScene::UpdatePulse() {
  if (_sequence.IsActive()) {
    if (!_sequence.IsPlaying()) _sequence.Restart();
    return;
  }
  engine::Button* button = _backToLevelButton.Get();
  if (!button) return;
  engine::Transform& transform = button->GetTransform();
  _sequence = engine::Tweens::NewSequence();
  engine::Tween pulse = engine::Tweens::Scale(transform, {kPulseScale, kPulseScale, 1.0f}, kPulseDuration);
  // Yoyo loops alternate between growing and shrinking, so an even count brings the button back to
  // its own size before the pause: 4 loops are two full pulses.
  pulse.SetLoops(kPulseLoops, engine::LoopType::Yoyo);
  _sequence.Append(pulse);
  _sequence.AppendInterval(kPulsePause);
  _sequence.SetLoops(-1);
  // Keeps the sequence alive through pauses, so that UpdatePulse can restart it and need not build
  // another.
  _sequence.SetAutoKill(false);
  _sequence.SetTarget(this);
}

void MuseumGamePlayScene::UpdateTimer(const TouchList& touches) {
  if (!touches.empty()) {
    if (_sequence.IsActive() && _sequence.IsPlaying()) {
      // Rewinding first puts the button back to its starting size; pausing alone would leave it
      // frozen part-way through a pulse.
      _sequence.Rewind();
      _sequence.Pause();
    }
    _idleTimer.Reset();
    // Only a resting mascot is sent back to standing, so a touch does not cut short a laugh or a
    // compliment.
    if (IsBoredOrAsleep()) {
      StopDizzy();
      PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1);
    }
    _tiboIdleTimer.Reset();
    return;
  }
  _idleTimer.Update(engine::Time::DeltaTime());
  if (_idleTimer.OutOfTime()) UpdatePulse();
  _tiboIdleTimer.Update(engine::Time::DeltaTime());
  // The idle time stays used up during a rest, so this check keeps a new rest from being drawn
  // every frame.
  if (!_tiboIdleTimer.OutOfTime() || IsBoredOrAsleep()) return;
  if (engine::Random::Range(0, 2) == 0) {
    PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Boring, kBoredTime);
  } else {
    Tibo* tibo = _tibo.Get();
    // The effect appears at the bubble but is tied to the mascot's object, the one StopDizzy names
    // when it ends it. Without a bubble the mascot sleeps without the effect.
    if (tibo && _bubble)
      room::PlayEffect(_bubble->GetTransform().Position(), EParticleType::FX_Dizzy, tibo->GetObject());
    PlayTiboAnimation(ETiboAnimation::Tibo_Sleeping,
                      engine::Random::Range(kSleepMinTime, kSleepMaxTime));
  }
}

// Brings the room to rest for the next visit. A room never set up skips the clean-up, but the base
// class is told in both cases.
void MuseumGamePlayScene::OnDeactive() {
  if (isInit()) {
    // An unfinished delivery is dropped, so the next visit does not begin waiting for it and
    // UnlockedFromData no longer skips that item.
    _culturalRelicUnlocked = nullptr;
    _carryWaiting = false;
    if (Tibo* tibo = _tibo.Get()) {
      tibo->OnDeactive();
      // Back in its corner for the next visit, wherever the last delivery took it.
      tibo->ReleaseDray();
      tibo->ResetPosition();
    }
    // Nothing stays in a finger's hold into the next visit, where a reused finger id would
    // pick it up again.
    for (const auto& item : _interactiveItems)
      if (item) item->Reset();
    _needAnimationTimer = false;
    _tiboIdleTimer.Reset();
    _idleTimer.Reset();
    _timer.Reset();
    if (_sequence.IsActive()) {
      _sequence.Rewind();
      _sequence.Pause();
    }
    if (_tiboAnimation != ETiboAnimation::Tibo_Idle_Stand)
      PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1);
  }
  MuseumScreen::OnDeactive();
}

// --- what a child would touch next ---

glm::vec2 MuseumGamePlayScene::ScreenPoint(const glm::vec3& world) const {
  return engine::RectTransformUtility::WorldToScreenPoint(GetTransform(), world);
}

// The borders do not count: a point at exactly 0 or at the full width or height is off the screen.
bool MuseumGamePlayScene::OnScreen(const glm::vec2& screen) const {
  glm::vec2 size(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
  return screen.x > 0 && screen.y > 0 && screen.x < size.x && screen.y < size.y;
}

// Tells whether a touch at this point would reach the object. The front hit may be one of its
// children, so the parents are climbed to look for it. With no event system nothing can be tested
// and the answer is yes; with no hit it is no.
bool MuseumGamePlayScene::IsTopmostAt(const glm::vec2& screen, const engine::Object& object) const {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return true;
  events->RaycastAll(screen, _goalHits);
  if (_goalHits.empty()) return false;
  for (const engine::Object* hit = _goalHits.front().object; hit; hit = hit->Parent())
    if (hit == &object) return true;
  return false;
}

// Suggests dragging the first item in list order that is free, visible and not covered. `goal` is
// written only once such an item is found, so a failed search leaves it untouched.
bool MuseumGamePlayScene::DragGoal(TouchGoal& goal) const {
  glm::vec2 size(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
  for (const auto& entry : _interactiveItems) {
    InteractiveItem* item = entry.Get();
    if (!item || item->IsLocked() || !item->IsActive() || item->IsSelected() || item->IsLanding())
      continue;
    // An item that now hangs under another parent than its home one is passed over.
    if (!item->GetObject().ActiveInHierarchy() || item->GetObject().Parent() != item->HomeParent())
      continue;
    engine::RectTransform* rect = item->Rect();
    if (!rect) continue;
    glm::vec2 centre = rect->GetRect().Center();
    glm::vec2 from = ScreenPoint(rect->GetTransform().TransformPoint({centre, 0.0f}));
    if (!OnScreen(from) || !IsTopmostAt(from, item->GetObject())) continue;
    // Towards the middle of the screen, a hand's width away.
    float step = size.x * 0.15f;
    // The stroke runs inwards so it stays on the screen. On a screen 1000 wide the step is 150:
    // from x = 300 it ends at 450, from x = 700 at 550.
    glm::vec2 to{from.x < size.x * 0.5f ? from.x + step : from.x - step, from.y};
    goal = TouchGoal{};
    goal.kind = TouchGoal::Kind::Stroke;
    goal.Add(from);
    // The middle point is raised by a twentieth of the screen height, which bends the path: on a
    // 1000 by 800 screen, (300, 400) goes through (375, 440) to (450, 400).
    goal.Add({(from.x + to.x) * 0.5f, from.y + size.y * 0.05f});
    goal.Add(to);
    goal.expected = &item->GetObject();
    goal.holdSeconds = 0.3f;
    return true;
  }
  return false;
}

bool MuseumGamePlayScene::BackGoal(TouchGoal& goal) const {
  engine::Button* button = _backToLevelButton.Get();
  // Without a callback OnBackToLevelButton ignores the tap, so the button is no goal then.
  if (!button || !button->IsInteractable() || !_backToLevelCallback) return false;
  engine::RectTransform* rect = engine::RectTransform::Of(button->GetTransform());
  if (!rect) return false;
  glm::vec2 centre = rect->GetRect().Center();
  goal = TouchGoal{};
  goal.kind = TouchGoal::Kind::Tap;
  goal.Add(ScreenPoint(rect->TransformPoint({centre, 0.0f})));
  goal.expected = &button->GetObject();
  return true;
}

// No goal is offered while a touch could not be acted on or would disturb something still moving:
// a hidden room, a delivery, a covered screen, or an item that is held or landing.
bool MuseumGamePlayScene::Touchable() const {
  if (!GetObject().ActiveInHierarchy()) return false;
  // The mascot is bringing a relic: the child watches.
  if (_carryWaiting || _culturalRelicUnlocked) return false;
  if (_transitionScene && _transitionScene->IsBusy()) return false;
  for (const auto& item : _interactiveItems)
    if (item && (item->IsSelected() || item->IsLanding())) return false;
  return true;
}

// Playing comes before leaving: the back button is suggested only when no item can be dragged.
bool MuseumGamePlayScene::NextTouchGoal(TouchGoal& goal) const {
  return Touchable() && (DragGoal(goal) || BackGoal(goal));
}

// Offers only the way out, even when there are items left to drag.
bool MuseumGamePlayScene::LeaveTouchGoal(TouchGoal& goal) const {
  return Touchable() && BackGoal(goal);
}
