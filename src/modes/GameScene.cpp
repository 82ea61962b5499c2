/*
 * Hosts one stage copy at a time and drives it every frame. SetScene replaces the copy, gives it
 * the collaborators and runs its Init; OnUpdate then feeds it the touches that did not start on
 * the back button. SetFinishCallback, CanPlay and SetCantPlay need a hosted stage, so calls made
 * before SetScene are lost.
 */
#include "modes/GameScene.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransformUtility.h"
#include "modes/BackButton.h"
#include "modes/GamePlayScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "modes/TransitionScene.h"
#include "shell/TouchController.h"

namespace {

// The first back button on the object or below it, in tree order; with activeOnly, only among
// objects whose own flag is on (the host itself may be hidden).
BackButton* FindBackButton(const engine::Object& object, bool activeOnly) {
  // An inactive object cuts off its whole subtree, even children whose own flag is on.
  if (activeOnly && !object.ActiveSelf()) return nullptr;
  if (auto* button = object.GetComponent<BackButton>()) return button;
  for (const auto& child : object.Children()) {
    if (BackButton* found = FindBackButton(*child, activeOnly)) return found;
  }
  return nullptr;
}

}  // namespace

GameScene::~GameScene() = default;

void GameScene::Describe(engine::TypeBuilder<GameScene>& type) {
  type.Inherit<UIController>()
      .Field("_transitionScene", &GameScene::_transitionScene)
      .Field("_tiboScene", &GameScene::_tiboScene)
      .Field("_hintAnimation", &GameScene::_hintAnimation);
}

void GameScene::OnUpdate() {
  GamePlayScene* scene = _scene.Get();
  if (!scene) return;
  // A finish refused during the stage's update below is asked for again here on the next frame.
  scene->RetryPendingFinish();
  _touches.clear();
  TouchController::Instance().UpdateTouchControl(_touches);
  DropTouchesOnTheBackButton();
  scene->OnUpdate(_touches);
}

void GameScene::DropTouchesOnTheBackButton() {
  // Hidden buttons are found too, so the test below checks each frame whether the button is
  // showing.
  if (!_backButton) _backButton = FindBackButton(GetObject(), false);
  const BackButton* button = _backButton.Get();
  if (!button || !button->GetObject().ActiveInHierarchy()) return;
  const auto* rect = engine::RectTransform::Of(button->GetObject().GetTransform());
  if (!rect) return;
  // The start position decides: a finger that slides off the button stays dropped, and one that
  // slides onto it is kept.
  std::erase_if(_touches, [rect](const std::shared_ptr<TouchControlData>& touch) {
    return touch && engine::RectTransformUtility::RectangleContainsScreenPoint(
                        *rect, glm::vec2(touch->_startPosition));
  });
}

void GameScene::SetScene(GamePlayScene* scene, CulturalRelic* culturalRelic) {
  if (!scene) return;
  // The hosted stage is destroyed here, so scene must be a fresh copy and not the one already
  // hosted.
  ClearScene();
  _scene = scene;
  engine::Object& object = scene->GetObject();
  object.SetParent(&GetObject(), false);
  object.SetAsFirstSibling();
  if (auto* rect = engine::RectTransform::Of(object.GetTransform()))
    rect->SetSizeDelta({0.0f, 0.0f});
  object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Templates are kept inactive; the copy is live inside the host (shown when the host is).
  object.SetActive(true);
  // The collaborators go in before Init, so that the stage's Init can already use them.
  scene->SetTransitionScene(_transitionScene.Get());
  scene->SetGameScene(this);
  scene->SetTiboScene(_tiboScene.Get());
  scene->SetHintAnimation(_hintAnimation.Get());
  scene->Init(culturalRelic);
  ShowBackButton();
}

void GameScene::ClearScene() {
  if (GamePlayScene* scene = _scene.Get()) engine::Destroy(&scene->GetObject());
  _scene = nullptr;
}

void GameScene::SetFinishCallback(Tessel::Function<> callback) {
  GamePlayScene* scene = _scene.Get();
  if (!callback || !scene) return;
  // With a transition, the stage's own callback stays unset, so that Finish asks the transition;
  // set on the stage, it would make Finish bypass the transition.
  if (TransitionScene* transition = _transitionScene.Get()) {
    transition->SetFinishCallback(std::move(callback));
  } else {
    scene->SetFinishCallback(std::move(callback));
  }
}

void GameScene::CanPlay(ETiboTool tiboTool) {
  if (GamePlayScene* scene = _scene.Get()) scene->CanPlay(tiboTool);
}

void GameScene::SetCantPlay() {
  if (GamePlayScene* scene = _scene.Get()) scene->SetCantPlay();
}


void GameScene::ShowBackButton() {
  // The search has to include inactive objects, or a button turned off by HideBackButton would not
  // be found again.
  if (BackButton* button = FindBackButton(GetObject(), false)) button->GetObject().SetActive(true);
}

void GameScene::HideBackButton() {
  // The host's own flag is left untested, since an active-only search from a hidden host would end
  // at once.
  BackButton* button = GetObject().GetComponent<BackButton>();
  for (const auto& child : GetObject().Children()) {
    if (!button) button = FindBackButton(*child, true);
  }
  if (button) button->GetObject().SetActive(false);
}
