/*
 * Stands in for the mascot overlay by storing what was asked of it. A play request with a time of
 * exactly 0 arms a flag, and the next OnUpdate takes that flag as the end of the animation and
 * runs the finished callback. Playing clears the callback, so a caller has to set it after
 * PlayTiboAnimation, not before. Deactivation drops both the callback and the pending end.
 */
#pragma once

// The mascot's overlay as the stage frame sees it, without a mascot: it remembers what it was
// asked and finishes a one-shot animation on its next frame, as a mascot with a short
// animation would.
#include "engine/core/Object.h"
#include "modes/ITiboScene.h"
#include "shell/UIController.h"

namespace modes_test {

class FakeTiboScene : public UIController, public ITiboScene {
 public:
  void PlayTiboAnimation(ETiboAnimation animation, float time, ETiboTool tool) override {
    _onFinished = nullptr;
    _animation = animation;
    _tool = tool;
    _oneShotRunning = time == 0;
  }
  void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished callback) override {
    // An empty callback is ignored, so it doesn't clear the one already held.
    if (callback) _onFinished = std::move(callback);
  }
  void OnUpdate() override {
    if (!_oneShotRunning) return;
    _oneShotRunning = false;
    // Callback and flag are cleared before the call, so an animation and callback set from inside
    // it survive. Returning false keeps them; true, or no callback, goes to idle, whose time of -1
    // arms nothing.
    SkeletonAnimationFinished callback = std::move(_onFinished);
    _onFinished = nullptr;
    if (!callback || callback())
      PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1, ETiboTool::Unknown);
  }
  void OnDeactive() override {
    _onFinished = nullptr;
    _oneShotRunning = false;
    UIController::OnDeactive();
  }
  void UpdateTimer(const TouchList&) override {}
  void MoveHandIntoScreen() override {}
  void MoveHandOutOfScreen() override {}
  void SetHandOnPositionCallback(Tessel::Function<>) override {}
  void SetTool(std::shared_ptr<engine::Sprite>) override {}
  engine::Image* Tool() const override { return nullptr; }
  void ShowTibo(bool show) override { _tiboShown = show; }
  void ShowDray(bool show) override { _drayShown = show; }
  void ShowBubble(bool) override {}
  engine::Object* GetDray() const override { return nullptr; }

  ETiboAnimation CurrentAnimation() const { return _animation; }
  ETiboTool CurrentTool() const { return _tool; }
  bool IsTiboShown() const { return _tiboShown; }
  bool IsDrayShown() const { return _drayShown; }

 private:
  SkeletonAnimationFinished _onFinished;
  ETiboAnimation _animation = ETiboAnimation::Unknown;
  ETiboTool _tool = ETiboTool::Unknown;
  bool _oneShotRunning = false;
  bool _tiboShown = true;
  bool _drayShown = false;
};

}  // namespace modes_test
