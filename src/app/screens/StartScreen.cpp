/*
 * Drives the title screen from its entrance to the hand-over to the flow. ReadyEnterGame sets the
 * opening positions and grows the start button in; a press then runs EnterGame, Slide and
 * EnterGameFinished in turn, each started when the animation before it ends. The tween handles are
 * the shared state: they tell NextTouchGoal when to wait, and they are killed before their objects
 * are placed by hand. Language and parental-gate changes are shown separately and don't touch that
 * chain.
 */
#include "app/screens/StartScreen.h"

#include "shell/UIManager.h"
#include "app/screens/ParentLock.h"
#include "app/screens/ScreenServices.h"
#include "app/screens/ScreenTexts.h"
#include "engine/core/FieldChecks.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/TouchGoalPoints.h"

namespace {

constexpr float kButtonEnterDelay = 0.5f;

}  // namespace

void StartScreen::Describe(engine::TypeBuilder<StartScreen>& type) {
  type.Inherit<UIController>()
      .Field("_crossPromotionButton", &StartScreen::_crossPromotionButton)
      .Field("_title", &StartScreen::_title)
      .Field("_background", &StartScreen::_background)
      .Field("_localMoveDuration", &StartScreen::_localMoveDuration, engine::CheckDuration)
      .Field("_localMoveDistance", &StartScreen::_localMoveDistance)
      .Field("_buttonEnterTime", &StartScreen::_buttonEnterTime, engine::CheckDuration)
      .Field("_buttonExitTime", &StartScreen::_buttonExitTime, engine::CheckDuration)
      .Field("_buttonJumpTime", &StartScreen::_buttonJumpTime, engine::CheckDuration)
      .Field("_buttonJumpScale", &StartScreen::_buttonJumpScale)
      .Field("_button", &StartScreen::_button)
      .Field("_settingButton", &StartScreen::_settingButton)
      .Field("_settingRestBadge", &StartScreen::_settingRestBadge);
}

void StartScreen::Init() {
  UIController::Init();

  // Listeners hold the screen weakly: a button may outlive it.
  engine::Ref<StartScreen> self(this);
  // Init can run again, and a second listener would make one press act twice, so listeners are
  // added only the first time.
  if (!isInit()) {
    if (_button)
      _button->OnClick().AddListener([self] {
        if (self) self->EnterGame();
      });
    if (_settingButton)
      _settingButton->OnClick().AddListener([self] {
        if (self && self->_settingButtonCallback) self->_settingButtonCallback();
      });
  }

  // A slide still running from before would go on moving the screen, so both halves are stopped
  // and their handles emptied.
  _tweener.Kill();
  _tweener = {};
  _tweenerSelf.Kill();
  _tweenerSelf = {};

  ShowLanguage();

  if (_crossPromotionButton) {
    // Hidden again on every Init; it appears only after ShowCrossPromotionButton is called.
    _crossPromotionButton->GetObject().SetActive(false);
    if (!isInit()) {
      // Leads out of the game, so it goes through the parental gate first.
      _crossPromotionButton->OnClick().AddListener([] {
        UIManager* ui = UIManager::Instance();
        ParentLock* gate = ui ? ui->Controller<ParentLock>("ParentLock") : nullptr;
        if (!gate) return;
        // Set at the press and before Ready, so the gate already knows what a right answer leads
        // to when it opens.
        gate->SetAnswerCorrectlyCallback([] { ScreenServices::ShowCrossPromotion(); });
        gate->Ready();
      });
    }
  }
  isInit(true);
}

void StartScreen::ShowLanguage() {
  ChooseTitleArt();
  TranslateScreenTexts(GetObject());
}

void StartScreen::OnUpdate() {
  const UIManager* ui = UIManager::Instance();
  const ParentLock* gate = ui ? ui->Controller<ParentLock>("ParentLock") : nullptr;
  // Without a manager or a gate this is false, and the buttons show at full strength.
  const bool resting = gate && gate->IsResting();
  // Gently: the buttons behind the gate fade and a small cloud sleeps on the settings button; a
  // tap on them meanwhile does nothing.
  for (engine::Button* button : {_settingButton.Get(), _crossPromotionButton.Get()}) {
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    engine::Color color = image->GetColor();
    // Alpha is written on each update, so a fade applied to these images elsewhere would be
    // overwritten; the other colour channels are kept.
    color.a = resting ? 0.45f : 1.0f;
    image->SetColor(color);
  }
  // Switches the badge only when its state differs, not on every frame.
  if (_settingRestBadge && _settingRestBadge->ActiveSelf() != resting)
    _settingRestBadge->SetActive(resting);
}

void StartScreen::ChooseTitleArt() {
  if (!_title) return;
  auto* titleRect = dynamic_cast<engine::RectTransform*>(&_title->GetTransform());
  // The authored picture and size must be remembered before the first replacement below, or a
  // change from English back to simplified Chinese would have nothing to restore.
  if (!_titleRemembered) {
    _authoredTitle = _title->GetSprite();
    if (titleRect) _authoredTitleSize = titleRect->SizeDelta();
    _titleRemembered = true;
  }
  const engine::SystemLanguage language = ScreenServices::Language();
  if (language == engine::SystemLanguage::Chinese ||
      language == engine::SystemLanguage::ChineseSimplified) {
    // The title as authored.
    _title->SetSprite(_authoredTitle);
    if (titleRect) titleRect->SetSizeDelta(_authoredTitleSize);
    return;
  }
  const char* artName =
      language == engine::SystemLanguage::ChineseTraditional ? "Title_CNT" : "Title_EN";
  // The other titles are looked up by object name among the images under this screen. If none has
  // the name, the title keeps the picture it had.
  for (engine::Image* image : GetObject().GetComponentsInChildren<engine::Image>(true)) {
    if (image->GetObject().Name() != artName) continue;
    _title->SetSprite(image->GetSprite());
    // The replacement takes its own size, which is why the authored size is put back along with
    // the authored sprite.
    _title->SetNativeSize();
  }
}

engine::TweenAnimation* StartScreen::IdleAnimation() const {
  return _button ? _button->GetComponent<engine::TweenAnimation>() : nullptr;
}

void StartScreen::ReadyEnterGame() {
  engine::Ref<StartScreen> self(this);
  if (_button) {
    engine::Transform& button = _button->GetTransform();
    // A grow-in left over from an earlier entry would fight this one.
    _tweenerEnterGame.Kill();
    // Starts from nothing: with the default times the button waits 0.5 s, grows for 0.3 s and is
    // full size 0.8 s after entry, when its idle animation starts.
    button.SetLocalScale(glm::vec3(0.0f));
    _tweenerEnterGame = engine::Tweens::Scale(button, 1.0f, _buttonEnterTime)
                            .SetDelay(kButtonEnterDelay)
                            .OnComplete([self] {
                              if (!self) return;
                              self->_tweenerEnterGame = {};
                              if (auto* idle = self->IdleAnimation()) idle->Restart();
                            });
  }
  if (_background) {
    // Placed, not moved: the start screen is entered again after the settings page without a
    // slide that would have put the background back at 0.
    engine::Transform& background = _background->GetTransform();
    const glm::vec3 place = background.LocalPosition();
    // Only the height changes. With the default distance the background waits at y = -1080, and
    // Slide later brings it to 0.
    background.SetLocalPosition({place.x, -_localMoveDistance, place.z});
  }
}

void StartScreen::EnterGame() {
  if (!_button) return;
  // Blocks a second press while the button leaves and the screen slides; EnterGameFinished enables
  // it again.
  _button->SetEnabled(false);
  if (_clickCallback) _clickCallback();
  // An early press can arrive during the grow-in. It is finished first so that it doesn't fight
  // the jump, and the idle animation is rewound afterwards because the grow-in's completion
  // restarts it.
  if (_tweenerEnterGame.IsPlaying()) _tweenerEnterGame.Complete();
  if (auto* idle = IdleAnimation()) idle->Rewind();

  engine::Ref<StartScreen> self(this);
  engine::Transform& button = _button->GetTransform();
  _buttonLeave = engine::Tweens::NewSequence();
  // With the defaults the button goes to 1.3 in 0.1 s and to 0 in 0.2 s, so the slide begins 0.3 s
  // after the press and the flow is told about 3 s later.
  _buttonLeave.Append(engine::Tweens::Scale(button, _buttonJumpScale, _buttonJumpTime))
      .Append(engine::Tweens::Scale(button, 0.0f, _buttonExitTime))
      .AppendCallback([self] {
        if (self) self->Slide();
      });
  ScreenServices::PlaySound(ESoundType::SFX_BGM_GMStart);
}

void StartScreen::Slide() {
  // Without a background the screen stays where it is and the flow is never told.
  if (!_background) return;
  engine::Ref<StartScreen> self(this);
  // Both moves share one duration, so they end together; only the screen's move carries the
  // completion, which keeps the flow from being told twice.
  _tweener = engine::Tweens::LocalMoveY(_background->GetTransform(), 0.0f, _localMoveDuration);
  _tweenerSelf = engine::Tweens::LocalMoveY(GetTransform(), _localMoveDistance, _localMoveDuration)
                     .OnComplete([self] {
                       if (!self) return;
                       // The flow is told while the title is still off the screen, since
                       // EnterGameFinished moves it back to y = 0. The callback may destroy this
                       // screen, so self is checked again after it.
                       if (self->_startCallback) self->_startCallback();
                       if (self) self->EnterGameFinished();
                     });
}

void StartScreen::EnterGameFinished() {
  if (_button) {
    _button->SetEnabled(true);
    _button->GetTransform().SetLocalScale(glm::vec3(1.0f));
  }
  if (!_background) return;
  // The handles are emptied before the positions are reset, so no slide can overwrite them and
  // ScreenSlide and BackgroundSlide report nothing running.
  _tweener.Kill();
  _tweener = {};
  _tweenerSelf.Kill();
  _tweenerSelf = {};
  engine::Transform& background = _background->GetTransform();
  glm::vec3 place = background.LocalPosition();
  background.SetLocalPosition({place.x, 0.0f, place.z});
  place = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({place.x, 0.0f, place.z});
}

void StartScreen::ShowCrossPromotionButton() {
  if (_crossPromotionButton) _crossPromotionButton->GetObject().SetActive(true);
}

void StartScreen::HideCrossPromotionButton() {
  if (_crossPromotionButton) _crossPromotionButton->GetObject().SetActive(false);
}

void StartScreen::OnDestroy() {
  // These four animate this screen's objects, so they end with it.
  _buttonLeave.Kill();
  _tweenerEnterGame.Kill();
  _tweener.Kill();
  _tweenerSelf.Kill();
}

bool StartScreen::NextTouchGoal(TouchGoal& goal) const {
  engine::Button* button = _button.Get();
  if (!button || !button->IsInteractable()) return false;
  // The button counts as a goal only at rest: not while growing in, jumping away or sliding with
  // the screen.
  if (_tweenerEnterGame.IsPlaying() || _buttonLeave.IsPlaying() || _tweenerSelf.IsPlaying())
    return false;
  const UIManager* ui = UIManager::Instance();
  const ParentLock* gate = ui ? ui->Controller<ParentLock>("ParentLock") : nullptr;
  if (gate && gate->IsOpen()) return false;
  return TouchGoalPoints::TapOn(button->GetObject(), goal);
}
