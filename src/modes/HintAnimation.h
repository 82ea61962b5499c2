#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "modes/EHintType.h"
#include "shell/TouchControlData.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

// The idle hint of a stage: after _idleTime seconds without a touch, a half-transparent ghost of
// the tool swings over where the child should act (or a hand moves a fragment to its place),
// repeating until the next touch. The stage configures it once with ShowHint and feeds it the
// touches of every playable frame.
class HintAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "HintAnimation";
  static void Describe(engine::TypeBuilder<HintAnimation>& type);

  // Where the hint is shown; the hint starts only while this answers an object.
  using GetHintPosition = std::function<engine::Object*()>;
  using GetHintSprite = std::function<engine::SpritePtr()>;
  // Where the hand moves to (world position), for Repair_Before.
  using GetHintTargetPosition = std::function<glm::vec3()>;

  ~HintAnimation() override;

  // Replaces any earlier configuration; the hint's timeline is built paused.
  void ShowHint(EHintType hintType, GetHintPosition hintPosition, GetHintSprite hintSprite,
                GetHintTargetPosition hintTargetPosition);
  // One playable frame: counts idle time without touches, starts the hint when it has run out,
  // and hides the hint at the first touch.
  void UpdateTimer(const TouchList& touches);
  // Suspends the waiting (the stage guides the child itself) and rewinds a showing hint.
  void Pause();
  void Restart();

  bool IsShowing() const { return _sequence.IsPlaying(); }
  float IdleTime() const { return _idleElapsed; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CleanUp();
  void HideDisplays();
  void KillFades();
  void FadeIn(engine::Object* display, float alpha);
  void FadeOutAndHide(engine::Object* display);
  void PlaceAtHintPosition();
  void AppendWiggle(engine::Object* display, float distance, float duration);
  engine::Image* ImageOf(engine::Object* display) const;

  engine::Ref<engine::Object> _error;
  engine::Ref<engine::Object> _hint;
  engine::Ref<engine::Object> _hintHand;
  float _idleTime = 15.0f;
  float _fadeInDuration = 0.25f;
  float _fadeOutDuration = 0.25f;
  float _sequenceInterval = 3.0f;
  float _rotateDurationDiscovery = 0.5f;
  float _rotationDiscovery = 120.0f;
  float _rotateDurationDig = 0.5f;
  float _rotationDig = -30.0f;
  float _localMoveDurationClean = 0.5f;
  float _localMoveDistanceClean = 30.0f;
  float _localMoveDurationRepairBefore = 1.0f;
  float _localMoveDurationRepairAfter = 0.75f;
  float _localMoveDistanceRepairAfter = 80.0f;

  GetHintSprite _hintSprite;
  GetHintPosition _hintPosition;
  GetHintTargetPosition _hintTargetPosition;
  // Seconds without a touch so far.
  float _idleElapsed = 0.0f;
  engine::Sequence _sequence;
  engine::Tween _tweener;
  std::vector<engine::Tween> _fades;
  bool _isStart = false;
  // The timeline has steps: a hint of a known type was configured.
  bool _configured = false;
};
