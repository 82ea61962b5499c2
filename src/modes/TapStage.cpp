/*
 * Runs a stage that is finished by tapping one picture. Init resets the count and connects the
 * button and the idle hint. After that a click reaches OnTap, which counts down and, at zero,
 * locks the stage and calls Finish with the configured transition. _canPlay and _finished together
 * decide whether a tap counts.
 */
#include "modes/TapStage.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/CulturalRelic.h"
#include "modes/HintAnimation.h"
#include "services/SoundManager.h"
#include "shell/TouchGoalPoints.h"

void TapStage::Describe(engine::TypeBuilder<TapStage>& type) {
  type.Inherit<GamePlayScene>()
      .Field("_picture", &TapStage::_picture)
      .Field("_button", &TapStage::_button)
      .Field("_taps", &TapStage::_taps)
      .Field("_method", &TapStage::_method);
}

void TapStage::Init(CulturalRelic* culturalRelic) {
  // At least one tap is needed: a _taps of 0 or -2 gives 1, so the first tap finishes the stage.
  _tapsLeft = std::max(1, _taps);
  _finished = false;
  engine::Image* picture = _picture.Get();
  if (picture && culturalRelic && culturalRelic->GetData()._completePicture)
    picture->SetSprite(culturalRelic->GetData()._completePicture);
  if (engine::Button* button = _button.Get()) {
    // This listener and the hint's lambda below hold Refs and test them when called, since the
    // stage or picture may be gone by then.
    _listener = button->OnClick().AddListener([self = engine::Ref<TapStage>(this)] {
      if (TapStage* stage = self.Get()) stage->OnTap();
    });
  }
  if (HintAnimation* hint = _hintAnimation.Get()) {
    engine::Ref<engine::Image> target = _picture;
    hint->ShowHint(
        EHintType::Clean,
        [target]() -> engine::Object* { return target ? &target->GetObject() : nullptr; }, nullptr,
        nullptr);
  }
}

void TapStage::SetCanPlay() {
  GamePlayScene::SetCanPlay();
  if (engine::Button* button = _button.Get()) button->SetInteractable(true);
}

void TapStage::SetCantPlay() {
  GamePlayScene::SetCantPlay();
  if (engine::Button* button = _button.Get()) button->SetInteractable(false);
}

void TapStage::OnUpdate(const TouchList& touches) {
  if (!_canPlay) return;
  if (HintAnimation* hint = _hintAnimation.Get()) hint->UpdateTimer(touches);
}

void TapStage::OnTap() {
  if (!_canPlay || _finished) return;
  if (Tessel::MonoSingleton<SoundManager>::Exist())
    Tessel::MonoSingleton<SoundManager>::Instance()->Play(ESoundType::SFX_Repair_Attached);
  if (engine::Image* picture = _picture.Get()) {
    engine::Tweens::Kill(picture->GetTransform());
    picture->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Tweens::ShakeRotation(picture->GetTransform(), 0.3f, 10.0f);
  }
  // With _taps at 3 the first two taps leave 2 and 1 and return here; the third reaches 0 and goes
  // on.
  if (--_tapsLeft > 0) return;
  // Set before SetCantPlay and Finish, so a tap that arrives during or after them is dropped even
  // if play is enabled again.
  _finished = true;
  SetCantPlay();
  Finish(_method);
}

bool TapStage::NextTouchGoal(TouchGoal& goal) const {
  engine::Image* picture = _picture.Get();
  return _canPlay && !_finished && picture && TouchGoalPoints::TapOn(picture->GetObject(), goal);
}
