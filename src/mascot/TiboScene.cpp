/*
 * Drives the mascot overlay through two mechanisms: moods, which may run on a timer, and a stage
 * machine that OnUpdate advances by one step per call. Each accepted mood request drops the finish
 * callback of the one before it, so a callback has to be set after PlayTiboAnimation and not
 * before. The mascot's walk and the hand's trip share one stage, target and speed, which is why a
 * new move is refused until the stage is Unknown again. UpdateTimer turns a lack of touches into
 * boredom or a nap, and OnDeactive drops the callbacks and puts the overlay back to rest.
 */
#include "mascot/TiboScene.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/MonoSingleton.h"
#include "mascot/Tibo.h"
#include "pieces/FlyTarget.h"
#include "pieces/SmoothDamp.h"
#include "services/ParticleManager.h"

namespace {

// The mascot's own moves take a second whatever the hand's durations say.
constexpr float kMoveSmoothTime = 1.0f;
// The Dig stage leaves its pieces' target under the tray by this name.
constexpr const char* kDrayFlyTargetName = "FlyTarget";

// Asks Exist first, so callers get null to test when there is no manager.
ParticleManager* Particles() {
  return Tessel::MonoSingleton<ParticleManager>::Exist()
             ? Tessel::MonoSingleton<ParticleManager>::Instance()
             : nullptr;
}

void SetShown(engine::Object* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void TiboScene::Describe(engine::TypeBuilder<TiboScene>& type) {
  type.Inherit<UIController>()
      .Field("_tibo", &TiboScene::_tibo)
      .Field("_tiboHand", &TiboScene::_tiboHand)
      .Field("_dray", &TiboScene::_dray)
      .Field("_target", &TiboScene::_target)
      .Field("_targetOutOfScreen", &TiboScene::_targetOutOfScreen)
      .Field("_targetInScreen", &TiboScene::_targetInScreen)
      .Field("_moveInDuration", &TiboScene::_moveInDuration)
      .Field("_moveOutDuration", &TiboScene::_moveOutDuration)
      .Field("_maxSpeed", &TiboScene::_maxSpeed)
      .Field("_bubble", &TiboScene::_bubble)
      .Field("_tool", &TiboScene::_tool)
      .Field("_culturalRelicImage", &TiboScene::_culturalRelicImage)
      .Field("_idleTime", &TiboScene::_idleTime);
}

void TiboScene::Init() {
  UIController::Init();
  Tibo* tibo = _tibo.Get();
  if (tibo) tibo->Init();
  _tiboAnimation = ETiboAnimation::Unknown;

  if (tibo) {
    if (auto* button = tibo->GetObject().GetComponent<engine::Button>()) {
      // The listener looks the overlay up on each click, so a click that comes after the overlay
      // is gone does nothing.
      button->OnClick().AddListener([self = engine::Ref<TiboScene>(this)] {
        if (TiboScene* scene = self.Get()) scene->OnTiboClicked();
      });
    }
    _transform = engine::RectTransform::Of(tibo->GetTransform());
  }
  SetShown(_dray.Get(), false);
  SetShown(_bubble.Get(), false);
  SetShown(_tiboHand.Get(), false);

  _method = ETransitionSceneMethod::Unknown;
  _needAnimationTimer = false;
  _onFinishCallback = {};
  _timer.Reset();
  _idleTimer.Reset();
  _idleTimer.SetTime(_idleTime);
  ClearPicture(_culturalRelicImage.Get());
  ClearPicture(_tool.Get());
  _stage = ETiboSceneStage::Unknown;
  isInit(true);
}

void TiboScene::OnTiboClicked() {
  // A sleeping or busy mascot does not laugh.
  if (_tiboAnimation == ETiboAnimation::Tibo_Idle_Stand ||
      _tiboAnimation == ETiboAnimation::Tibo_Idle_Boring ||
      _tiboAnimation == ETiboAnimation::Unknown) {
    // A time of 0 plays the laugh once; the request also clears the finish callback, so the mascot
    // goes back to standing afterwards.
    PlayTiboAnimation(ETiboAnimation::Tibo_Laughing, 0, ETiboTool::Unknown);
  }
}

bool TiboScene::IsBoredOrAsleep() const {
  return _tiboAnimation == ETiboAnimation::Tibo_Idle_Boring ||
         _tiboAnimation == ETiboAnimation::Tibo_Sleeping;
}

bool TiboScene::CountsAsIdle() const {
  return _tiboAnimation == ETiboAnimation::Tibo_Idle_Stand ||
         (_tiboAnimation == ETiboAnimation::Tibo_HoldTool && _restingInLastPose);
}

// The sign of time picks the kind of mood: below 0 loops until the next request, above 0 loops for
// that many seconds and then returns to standing, and 0 plays once and ends in OnOneShotFinished.
// BackToStanding passes -1, a bored fidget 3, the laugh 0.
void TiboScene::PlayTiboAnimation(ETiboAnimation animation, float time, ETiboTool tool) {
  const bool calming =
      animation == ETiboAnimation::Tibo_Idle_Boring || animation == ETiboAnimation::Tibo_Sleeping;
  // Dropped before anything is cleared: boredom asked for in the middle of a nap leaves the nap's
  // timer and its callback as they were.
  if (calming && IsBoredOrAsleep()) return;

  _onSkeletonAnimationFinished = nullptr;
  _restingInLastPose = false;
  _finishWithoutMascot = false;
  ++_requests;
  Tibo* tibo = _tibo.Get();
  if (time < 0) {
    if (tibo) tibo->PlayTiboAnimation(animation, true, tool);
    _needAnimationTimer = false;
  } else if (time > 0) {
    _timer.SetTime(time);
    _timer.Reset();
    if (tibo) tibo->PlayTiboAnimation(animation, true, tool);
    _needAnimationTimer = true;
  } else {
    _needAnimationTimer = false;
    // Without its mascot the overlay finishes the one-shot itself on its next frame.
    _finishWithoutMascot = !tibo;
    if (tibo) {
      // Held weakly: the event may outlive the overlay.
      tibo->PlayTiboAnimation(animation, false, tool)
          ->AddListener([self = engine::Ref<TiboScene>(this)] {
            if (TiboScene* scene = self.Get()) scene->OnOneShotFinished();
          });
    }
  }
  // Recorded even without a mascot, so the idle rules keep working on an overlay that has none.
  _tiboAnimation = animation;
}

// The callback's answer decides what follows: true, or no callback at all, sends the mascot back
// to standing, false keeps it where it is. A callback that starts a new mood must therefore return
// false, or standing replaces that mood at once.
void TiboScene::OnOneShotFinished() {
  // Taken out before the call, because the callback may start another one-shot and set a new
  // callback; clearing the member afterwards would lose that one.
  SkeletonAnimationFinished callback = std::move(_onSkeletonAnimationFinished);
  _onSkeletonAnimationFinished = nullptr;
  // If the count is 4 here and the callback starts a mood, it is 5 afterwards, and the new mood is
  // not mistaken for a resting pose.
  const int requests = _requests;
  const bool backToStanding = !callback || callback();
  if (backToStanding) {
    BackToStanding();
  } else if (requests == _requests) {
    // Nothing new was started from the callback: the mascot waits on this pose.
    _restingInLastPose = true;
  }
}

void TiboScene::BackToStanding() {
  PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Stand, -1, ETiboTool::Unknown);
}

void TiboScene::SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished callback) {
  // An empty callback is ignored and does not clear the one already set; a new mood request does
  // that.
  if (callback) _onSkeletonAnimationFinished = std::move(callback);
}

// The effect is stopped by the mascot's object, the same one UpdateTimer passes when it starts it;
// the two must stay in step.
void TiboScene::StopDizzy() {
  Tibo* tibo = _tibo.Get();
  if (ParticleManager* particles = Particles(); particles && tibo) {
    particles->Stop(EParticleType::FX_Dizzy, &tibo->GetObject());
  }
}

void TiboScene::UpdateTimer(const TouchList& touches) {
  if (!touches.empty()) {
    if (IsBoredOrAsleep()) {
      StopDizzy();
      BackToStanding();
    }
    // Any touch restarts the wait, whatever the mood, but only boredom and sleep are interrupted
    // by it.
    _idleTimer.Reset();
    return;
  }
  if (CountsAsIdle()) _idleTimer.Update(engine::Time::DeltaTime());
  // The idle timer stays expired while the mascot is bored or asleep. PlayTiboAnimation would
  // refuse the repeat, but without the second test the dizzy effect could be started again on each
  // call.
  if (!_idleTimer.OutOfTime() || IsBoredOrAsleep()) return;

  if (engine::Random::Range(0, 2) == 1) {
    Tibo* tibo = _tibo.Get();
    engine::Object* bubble = _bubble.Get();
    // Only the effect depends on these three; the nap below starts without them too.
    if (ParticleManager* particles = Particles(); particles && tibo && bubble) {
      particles->Play(bubble->GetTransform().Position(), EParticleType::FX_Dizzy,
                      &tibo->GetObject());
    }
    PlayTiboAnimation(ETiboAnimation::Tibo_Sleeping,
                      engine::Random::Range(kSleepMinTime, kSleepMaxTime), ETiboTool::Unknown);
  } else {
    PlayTiboAnimation(ETiboAnimation::Tibo_Idle_Boring, kBoredTime, ETiboTool::Unknown);
  }
}

void TiboScene::OnUpdate() {
  if (Tibo* tibo = _tibo.Get()) tibo->OnUpdate({});
  if (_finishWithoutMascot) {
    // Cleared before the call, since the finish callback may ask for another one-shot, which sets
    // the flag again for the next frame.
    _finishWithoutMascot = false;
    OnOneShotFinished();
  }

  if (_needAnimationTimer) {
    _timer.Update(engine::Time::DeltaTime());
    if (_timer.OutOfTime()) {
      StopDizzy();
      BackToStanding();
      // After a fidget or nap the idle timer is still past its limit; without this the next
      // UpdateTimer would send the mascot straight back to boredom or sleep.
      _idleTimer.Reset();
      _timer.SetTime(0);
      _timer.Reset();
      _needAnimationTimer = false;
    }
  }

  // One transition per call: after MoveTowards the first call only turns Ready into Move, the
  // second takes the first step, and the callback runs on the call after the one that sees the
  // arrival.
  switch (_stage) {
    case ETiboSceneStage::Ready:
      _stage = ETiboSceneStage::Move;
      break;
    case ETiboSceneStage::Move:
      // A missing mascot counts as arrived, so whoever waits for the finish callback still gets
      // it.
      if (Tibo* tibo = _tibo.Get();
          !tibo || MoveToCurrentTarget(tibo->GetObject(), kMoveSmoothTime))
        _stage = ETiboSceneStage::End;
      break;
    case ETiboSceneStage::End: {
      // Set before the callback runs, because MoveTowards and the hand moves are refused in any
      // other stage and the callback may want to start one.
      _stage = ETiboSceneStage::Unknown;
      // Moved out and cleared first, so it runs once and a callback set from inside it is kept for
      // the next move.
      Tessel::Function<ETransitionSceneMethod> callback = std::move(_onFinishCallback);
      _onFinishCallback = {};
      if (callback) callback(_method);
      // Looked up again because the callback may have changed things, and done after it so that
      // the callback still finds the mascot where it arrived.
      if (Tibo* tibo = _tibo.Get()) tibo->ResetPosition();
      break;
    }
    case ETiboSceneStage::ReadyMoveHand:
      _stage = ETiboSceneStage::MoveHand;
      break;
    case ETiboSceneStage::MoveHand:
      if (engine::Object* hand = _tiboHand.Get();
          !hand || MoveToCurrentTarget(*hand, _moveDuration))
        _stage = ETiboSceneStage::MoveHandEnd;
      break;
    case ETiboSceneStage::MoveHandEnd:
      _stage = ETiboSceneStage::Unknown;
      // A copy: the callback stays set for the next arrival even if it replaces itself.
      if (Tessel::Function<> callback = _onHandOnPositionCallback) callback();
      break;
    case ETiboSceneStage::Unknown:
      break;
  }
}

bool TiboScene::MoveToCurrentTarget(engine::Object& object, float smoothTime) {
  FlyTarget* target = _targetCurrent.Get();
  auto* rect = engine::RectTransform::Of(object.GetTransform());
  // Nothing to reach: count it as reached rather than moving forever.
  if (!target || !rect) return true;
  const glm::vec3 from = object.GetTransform().Position();
  const glm::vec3 to = target->GetTransform().Position();
  const glm::vec2 step = SmoothDamp({from.x, from.y}, {to.x, to.y}, _currentSpeed, smoothTime,
                                    _maxSpeed, engine::Time::DeltaTime());
  // Only x and y are smoothed; z is forced to 0. Arrival is tested after this step, so the last
  // step and the arrival fall in the same frame.
  object.GetTransform().SetPosition({step.x, step.y, 0});
  return target->IsArrived(*rect);
}

// Even without a hand the callback comes on a later OnUpdate, not from inside this call.
void TiboScene::StartHandMove(FlyTarget* target, float smoothTime) {
  _moveDuration = smoothTime;
  _targetCurrent = target;
  // Without a hand the stages would wait for an arrival that never comes.
  _stage = _tiboHand ? ETiboSceneStage::ReadyMoveHand : ETiboSceneStage::MoveHandEnd;
}

void TiboScene::MoveHandIntoScreen() {
  // A request made during another move is dropped, not queued, and its caller gets no separate
  // arrival call.
  if (_stage != ETiboSceneStage::Unknown) return;
  if (Tibo* tibo = _tibo.Get()) tibo->GetObject().SetActive(false);
  if (engine::Object* hand = _tiboHand.Get()) {
    hand->SetActive(true);
    if (FlyTarget* outside = _targetOutOfScreen.Get())
      hand->GetTransform().SetPosition(outside->GetTransform().Position());
  }
  if (engine::Image* tool = _tool.Get()) tool->GetObject().SetActive(true);
  StartHandMove(_targetInScreen.Get(), _moveInDuration);
}

void TiboScene::MoveHandOutOfScreen() {
  if (_stage != ETiboSceneStage::Unknown) return;
  // The tool vanishes as the hand starts to leave. The hand itself stays active until OnDeactive,
  // and the mascot stays hidden until ShowTibo.
  if (engine::Image* tool = _tool.Get()) tool->GetObject().SetActive(false);
  StartHandMove(_targetOutOfScreen.Get(), _moveOutDuration);
}

void TiboScene::SetHandOnPositionCallback(Tessel::Function<> callback) {
  if (callback) _onHandOnPositionCallback = std::move(callback);
}

void TiboScene::SetTool(std::shared_ptr<engine::Sprite> picture) {
  engine::Image* tool = _tool.Get();
  if (!tool) return;
  if (!picture) {
    ClearPicture(tool);
    return;
  }
  // Undoes the zero alpha left by ClearPicture; without it a new picture would stay invisible.
  tool->SetColor(engine::Color::White());
  tool->SetSprite(std::move(picture));
}

void TiboScene::ClearPicture(engine::Image* image) {
  if (!image) return;
  image->SetColor({1, 1, 1, 0});
  image->SetSprite(nullptr);
}

void TiboScene::ShowTibo(bool show) {
  if (Tibo* tibo = _tibo.Get()) tibo->GetObject().SetActive(show);
}

void TiboScene::ShowDray(bool show) { SetShown(_dray.Get(), show); }

void TiboScene::ShowBubble(bool show) { SetShown(_bubble.Get(), show); }

void TiboScene::MoveTowards(const glm::vec2& point) {
  if (_stage != ETiboSceneStage::Unknown) return;
  FlyTarget* target = _target.Get();
  // The target itself is moved to the point, since arrival is judged by the target. With no target
  // the move counts as finished without the mascot moving.
  if (target) target->GetTransform().SetPosition({point.x, point.y, 0});
  _targetCurrent = target;
  _stage = ETiboSceneStage::Ready;
}

void TiboScene::SetFinishCallback(Tessel::Function<ETransitionSceneMethod> callback,
                                  ETransitionSceneMethod method) {
  // An empty callback leaves the method alone as well, so the stored pair always belongs together.
  if (!callback) return;
  _onFinishCallback = std::move(callback);
  _method = method;
}

void TiboScene::OnDeactive() {
  // Closing an overlay that was not initialised skips the visual reset, but the callbacks below
  // are dropped either way.
  if (isInit()) {
    if (engine::Object* dray = _dray.Get()) {
      if (engine::Object* flyTarget = dray->Find(kDrayFlyTargetName)) engine::Destroy(flyTarget);
    }
    SetShown(_dray.Get(), false);
    SetShown(_bubble.Get(), false);
    SetShown(_tiboHand.Get(), false);
    // MoveHandIntoScreen may have hidden the mascot, and Init does not show it again.
    ShowTibo(true);
    StopDizzy();
    if (Tibo* tibo = _tibo.Get()) tibo->OnDeactive();
    // Written directly and not through PlayTiboAnimation, which would start an animation while the
    // overlay closes.
    _tiboAnimation = ETiboAnimation::Unknown;
    _restingInLastPose = false;
    _stage = ETiboSceneStage::Unknown;
    ClearPicture(_culturalRelicImage.Get());
    _timer.Reset();
    _idleTimer.Reset();
    if (Tibo* tibo = _tibo.Get()) tibo->ResetPosition();
    ClearPicture(_tool.Get());
    _needAnimationTimer = false;
    _method = ETransitionSceneMethod::Unknown;
  }
  _onFinishCallback = {};
  _onSkeletonAnimationFinished = nullptr;
  _finishWithoutMascot = false;
  // The stage that set it is gone once the overlay closes.
  _onHandOnPositionCallback = {};
  UIController::OnDeactive();
}
