#include "modes/TransitionScene.h"

#include <algorithm>

#include "engine/assets/AssetCache.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreparePictures.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "modes/TransitionSceneCleanRepair.h"
#include "modes/TransitionSceneDigClean.h"
#include "modes/TransitionSceneDiscovery.h"
#include "modes/TransitionSceneDiscoveryDig.h"
#include "shell/UIManager.h"

TransitionScene::~TransitionScene() = default;

void TransitionScene::Describe(engine::TypeBuilder<TransitionScene>& type) {
  type.Inherit<UIController>()
      .Field("_transitionSpeed", &TransitionScene::_transitionSpeed)
      .Field("_waitTime", &TransitionScene::_waitTime)
      .Field("_discovery", &TransitionScene::_discovery)
      .Field("_discoveryDig", &TransitionScene::_discoveryDig)
      .Field("_digClean", &TransitionScene::_digClean)
      .Field("_cleanRepair", &TransitionScene::_cleanRepair);
}

void TransitionScene::Init() {
  UIController::Init();
  // The cover has a canvas of its own above every other: nothing shows through it but what it
  // hosts (its themed animation), however high the canvases of a room or a board are sorted.
  engine::Canvas* canvas = GetObject().GetComponent<engine::Canvas>();
  if (!canvas) canvas = &GetObject().AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(engine::SortingLayer::kUI);
  canvas->SetSortingOrder(kCoverSortingOrder);
  _image = GetObject().GetComponent<engine::Image>();
  _timer.Reset();
  _timer.SetTime(_waitTime);
  _stage = EStage::Unknown;
}

ITransitionSceneMethod* TransitionScene::Method() const { return _method.Get(); }

ITransitionSceneMethod* TransitionScene::MethodFor(ETransitionSceneMethod method) const {
  switch (method) {
    case ETransitionSceneMethod::Discovery:
      return _discovery.Get();
    case ETransitionSceneMethod::DiscoveryDig:
      return _discoveryDig.Get();
    // Clean to repair shows the same bobbing tools as dig to clean.
    case ETransitionSceneMethod::DigClean:
    case ETransitionSceneMethod::CleanRepair:
      return _digClean.Get();
    // A method without a case here gives no animation; the cover then fades and holds on its own.
    default:
      return nullptr;
  }
}

bool TransitionScene::Ready(ETransitionSceneMethod method) {
  if (_stage != EStage::Unknown) return false;
  if (UIManager* manager = Tessel::MonoSingleton<UIManager>::Instance())
    manager->ActiveController(Name());
  _method = MethodFor(method);
  if (ITransitionSceneMethod* animation = _method.Get()) animation->Init(_waitTime);
  _timer.Reset();
  _stage = EStage::Ready;
  _heldBeforeChange = 0.0f;
  if (UIController* next = _nextScreen.Get()) engine::PreparePicturesUnder(next->GetObject());
  _nextScreen = nullptr;
  return true;
}

void TransitionScene::SetFinishCallback(Tessel::Function<> callback) {
  if (callback) _onFinishCallback = std::move(callback);
}

void TransitionScene::SetEndCallback(Tessel::Function<> callback) {
  if (callback) _onEndCallback = std::move(callback);
}

void TransitionScene::ClearCallbacks() {
  _onFinishCallback = nullptr;
  _onEndCallback = nullptr;
  _nextScreen = nullptr;
}

void TransitionScene::ApplyAlpha() {
  if (engine::Image* image = _image.Get()) image->SetColor({color.r, color.g, color.b, _alpha});
  if (ITransitionSceneMethod* animation = _method.Get()) animation->Fade(_alpha);
}

bool TransitionScene::PicturesReady(bool askAgain) {
  if (askAgain) {
    if (const engine::Scene* scene = engine::Scene::Active()) engine::PreparePicturesIn(*scene);
  }
  return engine::PicturesPrepared();
}

void TransitionScene::OnUpdate() {
  // Read back every frame, so a cover colour set in the scene stays; only alpha is driven.
  if (engine::Image* image = _image.Get()) color = image->GetColor();
  switch (_stage) {
    case EStage::Unknown:
      break;
    case EStage::Ready:
      _alpha = 0.0f;
      _stage = EStage::In;
      ApplyAlpha();
      engine::UnloadUnusedAssets();
      break;
    case EStage::In:
      _alpha = std::clamp(_alpha + _transitionSpeed, 0.0f, 1.0f);
      ApplyAlpha();
      if (_alpha >= 1.0f) {
        if (!engine::PicturesPrepared() && _heldBeforeChange < kMostHeldForPictures) {
          _heldBeforeChange += engine::Time::DeltaTime();
          break;
        }
        _stage = EStage::Wait;
        _heldForPictures = -1.0f;  // not asked for yet
        // A copy: the action may replace or clear the installed one while it runs.
        if (Tessel::Function<> finish = _onFinishCallback) finish();
      }
      break;
    case EStage::Wait: {
      // The first frame under the whole cover: the screen behind it is in place by now.
      if (_heldForPictures < 0.0f) {
        PicturesReady(true);
        _heldForPictures = 0.0f;
      }
      _timer.Update(engine::Time::DeltaTime());
      if (ITransitionSceneMethod* animation = _method.Get())
        animation->OnUpdate(engine::Time::DeltaTime());
      if (!_timer.OutOfTime()) break;
      // The authored hold is the least; what was switched on meanwhile is asked for too.
      const bool lastLook = _heldForPictures == 0.0f;
      _heldForPictures += engine::Time::DeltaTime();
      if (!PicturesReady(lastLook) && _heldForPictures < kMostHeldForPictures) break;
      if (ITransitionSceneMethod* animation = _method.Get()) animation->OnOut();
      _stage = EStage::Out;
      break;
    }
    case EStage::Out:
      _alpha = std::clamp(_alpha - _transitionSpeed, 0.0f, 1.0f);
      ApplyAlpha();
      if (_alpha <= 0.0f) _stage = EStage::End;
      break;
    case EStage::End: {
      if (ITransitionSceneMethod* animation = _method.Get()) animation->OnEnd();
      _method = nullptr;
      Tessel::Function<> end = std::move(_onEndCallback);
      _onEndCallback = nullptr;
      _stage = EStage::Unknown;
      if (end) end();
      if (_stage == EStage::Unknown) {
        if (UIManager* manager = Tessel::MonoSingleton<UIManager>::Instance())
          manager->DeactiveController(Name());
      }
      break;
    }
  }
}
