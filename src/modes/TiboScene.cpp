/*
 * Tracks which mood the mascot is in and ends a one-shot on the next OnUpdate; a callback must be
 * set after PlayTiboAnimation, which clears it.
 */
#include "modes/TiboScene.h"

void TiboScene::PlayTiboAnimation(ETiboAnimation animation, float time, ETiboTool) {
  _onSkeletonAnimationFinished = nullptr;
  _tiboAnimation = animation;
  _oneShotRunning = time == 0;
}

void TiboScene::SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished callback) {
  if (callback) _onSkeletonAnimationFinished = std::move(callback);
}

void TiboScene::OnUpdate() {
  if (!_oneShotRunning) return;
  _oneShotRunning = false;
  // Taken out of the member first, because the callback may itself start a one-shot and install a
  // successor; answering false keeps that new request.
  SkeletonAnimationFinished callback = std::move(_onSkeletonAnimationFinished);
  _onSkeletonAnimationFinished = nullptr;
  bool backToStanding = !callback || callback();
  if (backToStanding) PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1, ETiboTool::Unknown);
}

void TiboScene::OnDeactive() {
  _onSkeletonAnimationFinished = nullptr;
  _oneShotRunning = false;
  UIController::OnDeactive();
}
