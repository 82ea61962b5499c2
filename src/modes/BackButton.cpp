/*
 * Turns clicks into a two-step back action: OnTap arms the button and Update disarms it when the
 * time runs out. With _doubleClick off, the first tap already goes back. Every new rotation first
 * ends the running tween, so only one is in play.
 */
#include "modes/BackButton.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "modes/TransitionScene.h"
#include "services/SoundManager.h"
#include "shell/UIManager.h"

void BackButton::Start() {
  _isActive = false;
  _timer.Reset();
  _timer.SetTime(_duration);
  KillTween(true);
  _button = GetObject().GetComponentInChildren<engine::Button>(true);
  if (engine::Button* button = _button.Get()) {
    _listener = button->OnClick().AddListener([self = engine::Ref<BackButton>(this)] {
      if (BackButton* backButton = self.Get()) backButton->OnTap();
    });
  }
}

void BackButton::OnDestroy() {
  if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(_listener);
  // Dropped without completing, unlike the other calls, as the button is going away.
  KillTween(false);
}

void BackButton::Update() {
  if (engine::Input::BackKeyReleased()) {
    // Sent through the click event, so the key reaches the same listeners as a finger.
    if (engine::Button* button = _button.Get()) button->OnClick().Invoke();
  }
  if (!_isActive) return;
  _timer.Update(engine::Time::DeltaTime());
  if (_timer.OutOfTime()) {
    _timer.Reset();
    TurnBack();
    _isActive = false;
  }
}

void BackButton::OnTap() {
  if (TransitionRunning()) return;
  if (Tessel::MonoSingleton<SoundManager>::Exist() && _button) {
    Tessel::MonoSingleton<SoundManager>::Instance()->Play(ESoundType::SFX_General_BackButton,
                                                          &_button->GetObject());
  }
  if (!_doubleClick) {
    OnBack();
    return;
  }
  if (_isActive) {
    OnBack();
    TurnBack();
    _isActive = false;
    // Gives the next arming its full time instead of what is left of this one.
    _timer.Reset();
    return;
  }
  // Completes a running turn back before the angle is read. From rest at 0 a turn of 90 ends at
  // -90; read halfway back, at -45, it would end at -135.
  KillTween(true);
  // Clockwise on screen is a negative angle.
  glm::vec3 angles = GetTransform().LocalEulerAngles();
  GetTransform().SetLocalEulerAngles({angles.x, angles.y, angles.z - _rotate});
  _isActive = true;
}

void BackButton::TurnBack() {
  KillTween(true);
  // Returns to angle 0, not to the angle held before the tap.
  _tweener = engine::Tweens::LocalRotate(GetTransform(), 0.0f, 0.3f);
}

void BackButton::OnBack() {
  KillTween(true);
  if (UIManager* manager = Tessel::MonoSingleton<UIManager>::Instance()) manager->OnBack();
}

void BackButton::KillTween(bool complete) {
  if (_tweener) _tweener.Kill(complete);
  _tweener = {};
}

// Looks through the active controllers on each tap, so no pointer to a transition is kept.
bool BackButton::TransitionRunning() {
  if (!Tessel::MonoSingleton<UIManager>::Exist()) return false;
  for (UIController* controller :
       Tessel::MonoSingleton<UIManager>::Instance()->ActiveControllers()) {
    if (auto* transition = dynamic_cast<TransitionScene*>(controller);
        transition && transition->IsBusy())
      return true;
  }
  return false;
}
