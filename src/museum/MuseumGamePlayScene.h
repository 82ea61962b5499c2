#pragma once

#include <vector>

#include "engine/core/ContentCheck.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RaycastResult.h"
#include "framework/Timer.h"
#include "mascot/Tibo.h"
#include "modes/TransitionScene.h"
#include "museum/EnvironmentLightManager.h"
#include "museum/InteractiveItem.h"
#include "museum/InteractiveItemTrigger.h"
#include "museum/InteractiveToggle.h"
#include "modes/ETiboAnimation.h"
#include "pieces/IMuseumItem.h"
#include "shell/ITouchGoals.h"
#include "shell/MuseumScreen.h"
#include "shell/TouchControlData.h"

class CulturalRelic;

// The museum room: a wide work room that scrolls sideways, full of things to carry, open and
// switch, the restored relics on display and the mascot, who gets bored, sleeps, laughs when
// tapped and carries each freshly restored relic to its place. It sets everything up once and
// updates it every frame while shown.
class MuseumGamePlayScene : public MuseumScreen, public ITouchGoals, public engine::ContentCheck {
 public:
  static constexpr const char* kTypeName = "MuseumGamePlayScene";
  static void Describe(engine::TypeBuilder<MuseumGamePlayScene>& type);
  // The room the game opens after each restoration needs its back-to-map control, or the child
  // cannot leave it; a room shown on its own (a demo, _autoActive) does not.
  void CheckContent(const Report& report) const override;

  // The mascot never stands further left than this (local x) when it brings a relic.
  static constexpr float kTiboLeftmost = -580.0f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseDuration = 0.2f;
  static constexpr int kPulseLoops = 6;
  static constexpr float kPulsePause = 2.0f;
  static constexpr float kBoredTime = 3.0f;
  static constexpr float kSleepMinTime = 5.0f;
  static constexpr float kSleepMaxTime = 10.0f;

  ~MuseumGamePlayScene() override;

  void Init() override;
  void OnActive() override;
  void OnUpdate() override;
  void OnDeactive() override;

  void SetBackToLevelCallback(Tessel::Function<> callback) override;
  // Shows every relic item as the progress says, except the one the mascot is about to bring.
  void UnlockedFromData(CulturalRelic* culturalRelic) override;

  // The first relic item of that relic (by id), or null.
  IMuseumItem* GetMuseumItem(const CulturalRelic* culturalRelic) const;
  // The relic's item is the one the mascot will bring.
  void NeedAdjustPosition(const CulturalRelic* culturalRelic);
  // The mascot's delivery has arrived: the item is shown with its flash and its place stored.
  bool UnlockMuseumItem(const CulturalRelic* culturalRelic);
  // The mascot starts carrying once the transition no longer covers the screen.
  void CarryWhenScreenClear();

  // Drags an item or two that are on screen, then the way back to the map.
  // Moving something that can be carried, else the way back to the map.
  bool NextTouchGoal(TouchGoal& goal) const override;
  // The way back to the map.
  bool LeaveTouchGoal(TouchGoal& goal) const override;

  Tibo* GetTibo() const { return _tibo.Get(); }
  const std::vector<engine::Ref<InteractiveItem>>& InteractiveItems() const {
    return _interactiveItems;
  }
  const std::vector<engine::Ref<InteractiveToggle>>& Toggles() const {
    return _interactiveToggleList;
  }
  const std::vector<engine::Ref<InteractiveItemTrigger>>& Triggers() const {
    return _itemTriggerList;
  }
  const std::vector<engine::Ref<IMuseumItem>>& MuseumItems() const { return _museumItems; }
  IMuseumItem* PendingDelivery() const { return _culturalRelicUnlocked.Get(); }
  bool IsCarryWaiting() const { return _carryWaiting; }
  bool IsPulsing() const { return _sequence.IsPlaying(); }
  ETiboAnimation TiboAnimation() const { return _tiboAnimation; }
  engine::Object* WorkRoom() const { return _workRoom.Get(); }

 private:
  void Gather();
  void WireBackControls();
  void OnBackToLevelButton();
  void OnBackToLevelLadder();
  void OnTiboClicked();
  void AdjustView();
  void PlayTiboAnimation(ETiboAnimation animation, float time);
  bool IsBoredOrAsleep() const;
  void StopDizzy();
  void UpdateTimer(const TouchList& touches);
  void UpdatePulse();
  // Where a world point of the room shows on the screen.
  glm::vec2 ScreenPoint(const glm::vec3& world) const;
  bool OnScreen(const glm::vec2& screen) const;
  // Whether a finger at the screen point lands on the object first.
  bool IsTopmostAt(const glm::vec2& screen, const engine::Object& object) const;
  // Whether the child may touch the room now (no relic on its way in, nothing held or landing).
  bool Touchable() const;
  bool DragGoal(TouchGoal& goal) const;
  bool BackGoal(TouchGoal& goal) const;

  engine::Ref<EnvironmentLightManager> _environmentLightManager;
  engine::Ref<Tibo> _tibo;
  engine::Ref<engine::Object> _workRoom;
  engine::Ref<engine::RectTransform> _exit;
  std::vector<engine::Ref<engine::RectTransform>> _exitList;
  engine::Ref<engine::Button> _backToLevelButton;
  engine::Ref<engine::Button> _backToLevelLadder;
  engine::Ref<engine::Object> _arrow;
  float _idleTime = 15.0f;
  float _tiboIdleTime = 15.0f;
  engine::Ref<engine::Object> _bubble;

  std::vector<engine::Ref<IMuseumItem>> _museumItems;
  std::vector<engine::Ref<InteractiveItem>> _interactiveItems;
  std::vector<engine::Ref<InteractiveToggle>> _interactiveToggleList;
  std::vector<engine::Ref<InteractiveItemTrigger>> _itemTriggerList;
  TouchList _touches;
  engine::Ref<IMuseumItem> _culturalRelicUnlocked;
  Tessel::Timer _timer;
  Tessel::Timer _tiboIdleTimer;
  Tessel::Timer _idleTimer;
  engine::Sequence _sequence;
  bool _needAnimationTimer = false;
  ETiboAnimation _tiboAnimation = ETiboAnimation::Unknown;

  engine::Ref<TransitionScene> _transitionScene;
  bool _carryWaiting = false;
  bool _listening = false;
  // The items held last frame, to count what the child has moved on this visit.
  long long _shownFrame = -1;  // the frame the room was last shown in
  mutable std::vector<engine::RaycastResult> _goalHits;  // scratch of the touch goals
};
