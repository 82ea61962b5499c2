/*
 * Runs the parental gate as a small state machine. Ready opens the screen, and the next OnUpdate
 * makes the question and waits; a click on an answer button reaches Confirm, which picks Correct
 * or Wrong, and later updates close the gate. The exit button and the back key go straight to
 * Exit. The pending result, the count of answer presses and the rest timer together decide whether
 * an answer counts and whether the gate may open again.
 */
#include "app/screens/ParentLock.h"

#include "shell/UIManager.h"
#include "app/screens/GateQuestion.h"
#include "app/screens/ParentPageButton.h"
#include "app/screens/ParentPageScreen.h"
#include "app/screens/ScreenServices.h"
#include "app/screens/ScreenTexts.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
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

  // Complete comes before Kill so that a shake still running is finished rather than stopped
  // midway.
  if (_tweener) {
    _tweener.Complete();
    _tweener.Kill();
  }
  _tweener = {};

  engine::Tweens::Init(false, true, engine::LogBehaviour::Verbose);

  engine::Ref<ParentLock> self(this);
  // Init can run again, but the listeners are added only the first time; otherwise one click would
  // act several times.
  if (!isInit()) {
    if (_exitButton)
      _exitButton->OnClick().AddListener([self] {
        // Exit is accepted only while a question waits, so it cannot cut short a shake or a
        // closing already under way.
        if (self && self->_stage == EStage::Wait) self->_stage = EStage::Exit;
      });
    for (ParentPageButton* answer : GetObject().GetComponentsInChildren<ParentPageButton>(true)) {
      answer->Init();
      answer->SetClickCallback([self](int number) {
        if (self) self->Confirm(number);
      });
      answer->SetPressCallback([self] {
        if (self && self->IsOpen()) ++self->_answerPresses;
      });
      answer->SetNumberSprite(Digit(answer->Number()));
    }
  }

  ShowLanguage();

  // Every Init drops both callbacks and closes the state, so callers must set their callbacks
  // after it.
  _answerCorrectlyCallback = {};
  _wrongAnswerCallback = {};
  _arithmetic = EArithmetic::Unknown;
  _stage = EStage::Unknown;
  _result = -1;
  isInit(true);
}

void ParentLock::ShowLanguage() {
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
  TranslateScreenTexts(GetObject());
}

engine::SpritePtr ParentLock::Digit(int digit) const {
  // A digit outside the sprite list, such as a button's default of -1, gives no picture.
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
  // Does nothing unless the gate is closed and rested. The press count starts at zero here, before
  // any answer button can be pressed for the new question.
  if (_stage != EStage::Unknown || IsResting()) return;
  _answerPresses = 0;
  if (UIManager* ui = UIManager::Instance()) ui->ActiveController(Name());
  _stage = EStage::Ready;
}

void ParentLock::GenerateQuestion() {
  const GateQuestion question = GateQuestion::Make();
  _arithmetic = question.subtract ? EArithmetic::Subtraction : EArithmetic::Addition;
  _result = question.answer;
  if (_questionScreen) {
    // The operator sprites are ordered plus, then minus; a missing one leaves a null picture.
    const size_t sign = _arithmetic == EArithmetic::Addition ? 0 : 1;
    engine::SpritePtr operation = sign < _operation.size() ? _operation[sign] : nullptr;
    _questionScreen->UpdateScreen({Digit(question.a), operation, Digit(question.b)});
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
      // With the result back at -1, Confirm refuses any click until the next question.
      _result = -1;
      if (UIManager* ui = UIManager::Instance()) ui->DeactiveController(Name());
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
  // One answer per question: the first click decides, and every later one (another finger in
  // the same frame, a quick second tap) finds no question pending. An answer given while more
  // than one answer button was pressed since the gate opened is wrong whatever its digit, so
  // mashing many fingers or sweeping a hand does no better than one random digit.
  if (number == -1 || _result == -1 || _stage != EStage::Wait) return;
  // One press followed by its click leaves the count at 1 and the digit decides; a second answer
  // button touched first makes it 2, and even the right digit is wrong.
  const bool right = number == _result && _answerPresses <= 1;
  _result = -1;
  _stage = right ? EStage::Correct : EStage::Wrong;
  if (right) {
    _rest.OnRightAnswer();
  } else {
    _rest.OnWrongAnswer(engine::Time::RealtimeSinceStartup());
  }
  Tessel::Function<>& slot = right ? _answerCorrectlyCallback : _wrongAnswerCallback;
  // The callback is moved out and its slot emptied before the call, so it runs once per setting
  // and may itself set a new one. The slot for the other outcome keeps its callback.
  Tessel::Function<> callback = std::move(slot);
  slot = {};
  // Only one shake exists at a time. OnKill empties the handle, which lets the next wrong answer
  // start another.
  if (!right && !_tweener) {
    engine::Ref<ParentLock> self(this);
    _tweener = engine::Tweens::ShakePosition(GetTransform(), 0.5f, glm::vec3(7.0f, 7.0f, 0.0f), 10,
                                             90, false, true)
                   .OnKill([self] {
                     if (self) self->_tweener = {};
                   });
  }
  // The stage is still Correct or Wrong here, so a callback that calls Ready on this gate has no
  // effect.
  if (callback) callback();
}

bool ParentLock::IsResting() const {
  return _rest.IsResting(engine::Time::RealtimeSinceStartup());
}

double ParentLock::RestRemaining() const {
  return _rest.Remaining(engine::Time::RealtimeSinceStartup());
}

void ParentLock::OnDestroy() { _tweener.Kill(); }

bool ParentLock::NextTouchGoal(TouchGoal& goal) const {
  engine::Button* exit = _exitButton.Get();
  // Offered only in Wait, the one stage in which the exit button's click is heeded.
  if (_stage != EStage::Wait || !exit || !exit->IsInteractable()) return false;
  return TouchGoalPoints::TapOn(exit->GetObject(), goal);
}
