/*
 * Opens a stage for play and reports its end. CanPlay hooks TransitionEnd onto the transition, and
 * when that fires SetCanPlay runs, at once or after the mascot's tool pose. Finish goes to the
 * stage's own callback if one is set, else to the transition. The transition must be set before
 * CanPlay, which otherwise stores only the tool and arms nothing.
 */
#include "modes/GamePlayScene.h"

#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "modes/TransitionScene.h"

const char* GamePlayScene::KindName(EKind kind) {
  switch (kind) {
    case EKind::Discovery:
      return "discovery";
    case EKind::Dig:
      return "dig";
    case EKind::Clean:
      return "clean";
    case EKind::Repair:
      return "repair";
    case EKind::Other:
      break;
  }
  return "other";
}

void GamePlayScene::SetCantPlay() {
  _canPlay = false;
  _needReset = true;
}

void GamePlayScene::SetCanPlay() {
  _canPlay = true;
  _needReset = true;
}

void GamePlayScene::CanPlay(ETiboTool tiboTool) {
  _tiboTool = tiboTool;
  if (TransitionScene* transition = _transitionScene.Get())
    transition->SetEndCallback(Tessel::Function<>(this, &GamePlayScene::TransitionEnd));
}

void GamePlayScene::SetGameScene(GameScene* gameScene) {
  // Null is ignored here and in the setters below, so an earlier collaborator stays in place.
  if (gameScene) _gameScene = gameScene;
}

void GamePlayScene::SetFinishCallback(Tessel::Function<> callback) {
  if (callback) _onFinishCallback = std::move(callback);
}

void GamePlayScene::SetTransitionScene(TransitionScene* transitionScene) {
  if (transitionScene) _transitionScene = transitionScene;
}

void GamePlayScene::SetHintAnimation(HintAnimation* hintAnimation) {
  if (hintAnimation) _hintAnimation = hintAnimation;
}

void GamePlayScene::SetTiboScene(ITiboScene* tiboScene) {
  if (tiboScene) _tiboScene = tiboScene;
}

void GamePlayScene::Finish(ETransitionSceneMethod method) {
  if (_onFinishCallback) {
    // Running a local copy lets the callback replace _onFinishCallback or destroy the stage while
    // it is still executing.
    Tessel::Function<> callback = _onFinishCallback;
    callback();
    return;
  }
  TransitionScene* transition = _transitionScene.Get();
  if (!transition) return;
  // Ready answering false is a refusal, kept with its method for RetryPendingFinish.
  _finishPending = !transition->Ready(method);
  _pendingMethod = method;
}

void GamePlayScene::RetryPendingFinish() {
  if (!_finishPending) return;
  TransitionScene* transition = _transitionScene.Get();
  if (!transition) {
    _finishPending = false;
    return;
  }
  _finishPending = !transition->Ready(_pendingMethod);
}

void GamePlayScene::TransitionEnd() {
  ITiboScene* tibo = _tiboScene.Get();
  if (_tiboTool == ETiboTool::Unknown || !tibo) {
    SetCanPlay();
    return;
  }
  // This goes before setting the callback, because PlayTiboAnimation clears the finish callback.
  tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, 0, _tiboTool);
  // Answering false keeps the mascot in its tool pose. The stage may be gone by then (the level
  // was abandoned), so the callback holds it weakly.
  tibo->SetSkeletonAnimationFinishedCallback([stage = engine::Ref<GamePlayScene>(this)] {
    if (GamePlayScene* self = stage.Get()) self->SetCanPlay();
    return false;
  });
}
