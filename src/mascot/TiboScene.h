#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/Function.h"
#include "framework/Timer.h"
#include "mascot/ETiboSceneStage.h"
#include "mascot/Tibo.h"
#include "modes/ETransitionSceneMethod.h"
#include "modes/ITiboScene.h"
#include "pieces/FlyTarget.h"
#include "shell/UIController.h"

// The mascot's overlay beside the stages: the mascot with timed and one-shot moods, boredom and
// sleep when nobody touches the screen, a laugh when it is tapped, the tray for the dig, the
// helping hand that brings and takes the cleaning tools, and the bubble.
class TiboScene : public UIController, public ITiboScene {
 public:
  static constexpr const char* kTypeName = "TiboScene";
  static void Describe(engine::TypeBuilder<TiboScene>& type);

  // Seconds of a bored fidget, and the range a nap lasts.
  static constexpr float kBoredTime = 3.0f;
  static constexpr float kSleepMinTime = 5.0f;
  static constexpr float kSleepMaxTime = 10.0f;

  void Init() override;
  void OnUpdate() override;
  void OnDeactive() override;

  void PlayTiboAnimation(ETiboAnimation animation, float time, ETiboTool tool) override;
  void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished callback) override;
  void UpdateTimer(const TouchList& touches) override;
  void MoveHandIntoScreen() override;
  void MoveHandOutOfScreen() override;
  void SetHandOnPositionCallback(Tessel::Function<> callback) override;
  void SetTool(std::shared_ptr<engine::Sprite> picture) override;
  engine::Image* Tool() const override { return _tool.Get(); }
  void ShowTibo(bool show) override;
  void ShowDray(bool show) override;
  void ShowBubble(bool show) override;
  engine::Object* GetDray() const override { return _dray.Get(); }

  // Sends the mascot to a world point; the callback hears of its arrival with method.
  void MoveTowards(const glm::vec2& point);
  void SetFinishCallback(Tessel::Function<ETransitionSceneMethod> callback,
                         ETransitionSceneMethod method);

  Tibo* GetTibo() const { return _tibo.Get(); }
  ETiboAnimation CurrentAnimation() const { return _tiboAnimation; }
  ETiboSceneStage Stage() const { return _stage; }

 private:
  void OnOneShotFinished();
  void OnTiboClicked();
  void BackToStanding();
  // Starts moving the hand toward target; without a hand there is nothing to wait for.
  void StartHandMove(FlyTarget* target, float smoothTime);
  // Smooth-damps object toward _targetCurrent; true once the target says it has arrived (or
  // there is no target to reach).
  bool MoveToCurrentTarget(engine::Object& object, float smoothTime);
  bool IsBoredOrAsleep() const;
  // Standing still counts as idle, and so does resting in a finished tool pose: the stages
  // leave the mascot holding its tool until the first touch.
  bool CountsAsIdle() const;
  void StopDizzy();
  void ClearPicture(engine::Image* image);

  engine::Ref<Tibo> _tibo;
  engine::Ref<engine::Object> _tiboHand;
  engine::Ref<engine::Object> _dray;
  engine::Ref<FlyTarget> _target;
  engine::Ref<FlyTarget> _targetOutOfScreen;
  engine::Ref<FlyTarget> _targetInScreen;
  float _moveInDuration = 1.0f;
  float _moveOutDuration = 1.0f;
  float _maxSpeed = 5000.0f;
  engine::Ref<engine::Object> _bubble;
  engine::Ref<engine::Image> _tool;
  engine::Ref<engine::Image> _culturalRelicImage;
  float _idleTime = 15.0f;

  engine::Ref<FlyTarget> _targetCurrent;
  glm::vec2 _currentSpeed{0.0f};
  Tessel::Function<ETransitionSceneMethod> _onFinishCallback;
  ETransitionSceneMethod _method = ETransitionSceneMethod::Unknown;
  engine::Ref<engine::RectTransform> _transform;
  Tessel::Function<> _onHandOnPositionCallback;
  SkeletonAnimationFinished _onSkeletonAnimationFinished;
  Tessel::Timer _timer;
  Tessel::Timer _idleTimer;
  bool _needAnimationTimer = false;
  float _moveDuration = 1.0f;
  ETiboSceneStage _stage = ETiboSceneStage::Unknown;
  ETiboAnimation _tiboAnimation = ETiboAnimation::Unknown;
  // A one-shot animation ended and its stage kept the mascot on its last pose.
  bool _restingInLastPose = false;
  // Counts the animation requests, to tell whether a finish callback started a new one.
  int _requests = 0;
  // A one-shot asked of an overlay whose mascot is missing.
  bool _finishWithoutMascot = false;
};
