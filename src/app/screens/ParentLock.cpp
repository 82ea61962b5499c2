/*
 * Runs the parental gate as a small state machine. Ready opens it, and OnUpdate makes the
 * question, waits and closes the gate, at most one stage a frame. A press on an answer button
 * reaches Confirm, which uses up the question, picks the next stage and calls the matching
 * callback. _result is -1 whenever no question is pending. Init has to come before the callbacks
 * are set, because it clears them.
 */
#include "app/screens/ParentLock.h"

#include "shell/UIManager.h"
#include "app/screens/ParentPageButton.h"
#include "app/screens/ParentPageScreen.h"
#include "app/screens/ScreenServices.h"
#include "app/screens/ScreenTexts.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/TouchGoalPoints.h"

void ParentLock::Describe(engine::TypeBuilder<ParentLock>& type) {
  type.Inherit<UIController>()
      .Field("_numbers", &ParentLock::_numbers)
      .Field("_operation", &ParentLock::_operation)
      .Field("_questionScreen", &ParentLock::_questionScreen)
      .Field("_exitButton", &ParentLock::_exitButton)
      .Field("_parentalControl", &ParentLock::_parentalControl);
}

void ParentLock::Init() {
  UIController::Init();

  // Complete comes before Kill so that a running shake is taken to its end; stopped part-way, it
  // could leave the gate out of place.
  if (_tweener) {
    _tweener.Complete();
    _tweener.Kill();
  }
  _tweener = {};

  engine::Tweens::Init(false, true, engine::LogBehaviour::Verbose);

  engine::Ref<ParentLock> self(this);
  // Listeners are added on the first Init only, or one press would be handled several times. The
  // state, callbacks and texts below are reset on every call.
  if (!isInit()) {
    if (_exitButton)
      _exitButton->OnClick().AddListener([self] {
        // Exit counts only while a question waits, so a late press cannot cut short the Wrong
        // stage and its shake.
        if (self && self->_stage == EStage::Wait) self->_stage = EStage::Exit;
      });
    for (ParentPageButton* answer : GetObject().GetComponentsInChildren<ParentPageButton>(true)) {
      answer->Init();
      answer->SetClickCallback([self](int number) {
        if (self) self->Confirm(number);
      });
      answer->SetNumberSprite(Digit(answer->Number()));
    }
  }

  if (_parentalControl) {
    switch (ScreenServices::Language()) {
      case engine::SystemLanguage::Chinese:
      case engine::SystemLanguage::ChineseSimplified:
        _parentalControl->SetText("家长控制");
        break;
      case engine::SystemLanguage::ChineseTraditional:
        _parentalControl->SetText("家長控制");
        break;
      default:
        _parentalControl->SetText("PARENTAL CONTROL");
        break;
    }
  }

  _answerCorrectlyCallback = {};
  _wrongAnswerCallback = {};
  _arithmetic = EArithmetic::Unknown;
  _stage = EStage::Unknown;
  _result = -1;
  TranslateScreenTexts(GetObject());
  isInit(true);
}

engine::SpritePtr ParentLock::Digit(int digit) const {
  // A digit without a picture gives a null sprite instead of a read past the list.
  if (digit < 0 || digit >= static_cast<int>(_numbers.size())) return nullptr;
  return _numbers[static_cast<size_t>(digit)];
}

void ParentLock::SetAnswerCorrectlyCallback(Tessel::Function<> callback) {
  if (callback) _answerCorrectlyCallback = std::move(callback);
}

void ParentLock::SetWrongAnswerCallback(Tessel::Function<> callback) {
  if (callback) _wrongAnswerCallback = std::move(callback);
}

void ParentLock::Ready() {
  // Only a closed gate opens. The question itself is made by the next OnUpdate.
  if (_stage != EStage::Unknown) return;
  if (UIManager* ui = UIManager::Instance()) ui->ActiveController(Name());
  _stage = EStage::Ready;
}

void ParentLock::GenerateQuestion() {
  // One-digit answers only: a sum of two digits up to 9, or a difference with the larger first.
  int a = 0;
  int b = 0;
  int result = 0;
  _arithmetic = engine::Random::Range(0, 2) == 1 ? EArithmetic::Subtraction : EArithmetic::Addition;
  if (_arithmetic == EArithmetic::Subtraction) {
    // With Range's upper bound left out, a is 2 to 9 and b is 1 to a - 1, so the difference lies
    // between 1 and 8 and is never 0.
    a = engine::Random::Range(2, 10);
    b = engine::Random::Range(1, a);
    result = a - b;
  } else {
    a = engine::Random::Range(1, 9);
    // The bound depends on a to keep the sum at 9 or less: a = 8 leaves only b = 1, a = 3 allows b
    // up to 6.
    b = engine::Random::Range(1, 10 - a);
    result = a + b;
  }
  _result = result;
  if (_questionScreen) {
    // _operation holds the plus picture first and the minus picture second.
    const size_t sign = _arithmetic == EArithmetic::Addition ? 0 : 1;
    engine::SpritePtr operation = sign < _operation.size() ? _operation[sign] : nullptr;
    _questionScreen->UpdateScreen({Digit(a), operation, Digit(b)});
  }
  _arithmetic = EArithmetic::Unknown;
}

void ParentLock::OnUpdate() {
  switch (_stage) {
    case EStage::Ready:
      GenerateQuestion();
      _stage = EStage::Wait;
      break;
    case EStage::Correct:
    case EStage::Exit:
      // Leaving from Wait still has an answer stored; clearing it makes Result report -1 once the
      // gate is closed.
      _result = -1;
      if (UIManager* ui = UIManager::Instance()) ui->DeactiveController(Name());
      // Back to Unknown, the one stage from which Ready opens the gate again.
      _stage = EStage::Unknown;
      break;
    case EStage::Wrong:
      // The adult sees the shake before the gate goes.
      if (!_tweener.IsPlaying()) _stage = EStage::Exit;
      break;
    case EStage::Wait:
      // The back key leaves the gate as its exit button does.
      if (engine::Input::BackKeyReleased()) _stage = EStage::Exit;
      break;
    case EStage::Unknown:
      break;
  }
}

void ParentLock::Confirm(int number) {
  // One answer per question: the first press decides, and every later press (another finger in
  // the same frame, a quick second tap) finds no question pending.
  if (number == -1 || _result == -1 || _stage != EStage::Wait) return;
  // Compared before _result is cleared, since clearing it is what turns later presses away.
  const bool right = number == _result;
  _result = -1;
  _stage = right ? EStage::Correct : EStage::Wrong;
  Tessel::Function<>& slot = right ? _answerCorrectlyCallback : _wrongAnswerCallback;
  // The callback is moved out and its slot emptied before the call, so it runs for one answer only
  // and may itself set a new callback without losing it. The other slot keeps its callback.
  Tessel::Function<> callback = std::move(slot);
  slot = {};
  if (!right && !_tweener) {
    engine::Ref<ParentLock> self(this);
    _tweener = engine::Tweens::ShakePosition(GetTransform(), 0.5f, glm::vec3(7.0f, 7.0f, 0.0f), 10,
                                             90, false, true)
                   .OnKill([self] {
                     // Emptying the handle lets the next wrong answer start a new shake, which the
                     // test of _tweener above would otherwise prevent.
                     if (self) self->_tweener = {};
                   });
  }
  // Called last, when the stage and result are settled and no member is used afterwards.
  if (callback) callback();
}

// Stops a shake still running, so it does not go on moving a transform that is being destroyed.
void ParentLock::OnDestroy() { _tweener.Kill(); }

bool ParentLock::NextTouchGoal(TouchGoal& goal) const {
  engine::Button* exit = _exitButton.Get();
  // Offers a touch only while the question waits and the exit button can be pressed; in other
  // stages SceneGoals::Next moves on to the component below.
  if (_stage != EStage::Wait || !exit || !exit->IsInteractable()) return false;
  return TouchGoalPoints::TapOn(exit->GetObject(), goal);
}
