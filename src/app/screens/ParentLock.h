#pragma once

#include <vector>

#include "app/screens/GateRest.h"
#include "shell/ITouchGoals.h"
#include "shell/UIController.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/Function.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ParentPageScreen;

// The parental gate: an overlay that asks an adult a one-digit sum or difference in pictures and
// lets the caller through only on the right answer. A caller sets the answer-correctly callback
// and calls Ready; the gate opens, asks, and closes again by itself. One wrong answer ends the
// attempt; after two wrong answers in a row the gate rests for a while before it opens again
// (see GateRest), which its callers show on their buttons.
class ParentLock : public UIController, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "ParentLock";
  static void Describe(engine::TypeBuilder<ParentLock>& type);

  enum class EStage {
    Ready = 0,            // opened; a question is made on the next frame
    Wait = 1,             // the question is shown
    Correct = 2,          // closes on the next frame
    Wrong = 3,            // goes to Exit once the shake has been seen
    Exit = 4,             // closes on the next frame
    Unknown = 268435455,  // closed
  };
  enum class EArithmetic { Addition = 0, Subtraction = 1, Unknown = 268435455 };

  void Init() override;
  void OnUpdate() override;
  // The title in the game's current language.
  void ShowLanguage();

  // An empty callback is ignored and the old one stays.
  virtual void SetAnswerCorrectlyCallback(Tessel::Function<> callback);
  void SetWrongAnswerCallback(Tessel::Function<> callback);
  // Opens a closed gate; an open gate keeps its question, and a resting gate stays closed.
  virtual void Ready();

  EStage Stage() const { return _stage; }
  // From Ready until it has closed again.
  bool IsOpen() const { return _stage != EStage::Unknown; }
  // The right answer of the question shown, or -1.
  int Result() const { return _result; }
  engine::Tween Shake() const { return _tweener; }
  // Resting after wrong answers: Ready does nothing until the rest is over.
  bool IsResting() const;
  double RestRemaining() const;
  int WrongAnswersInARow() const { return _rest.WrongAnswersInARow(); }
  // Forgets the wrong answers and any rest, as a new run starts without them.
  void ForgetWrongAnswers() { _rest.Forget(); }

  // A child cannot answer the sum: the gate's close button, while a question is shown.
  bool NextTouchGoal(TouchGoal& goal) const override;

 protected:
  // The flow's callbacks (tests stand in for the flow).
  Tessel::Function<> _answerCorrectlyCallback;
  void OnDestroy() override;

 private:
  void GenerateQuestion();
  void Confirm(int number);
  engine::SpritePtr Digit(int digit) const;

  std::vector<engine::SpritePtr> _numbers;
  std::vector<engine::SpritePtr> _operation;
  engine::Ref<ParentPageScreen> _questionScreen;
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Text> _parentalControl;

  Tessel::Function<> _wrongAnswerCallback;
  engine::Tween _tweener;
  EArithmetic _arithmetic = EArithmetic::Unknown;
  EStage _stage = EStage::Unknown;
  int _result = -1;
  // Answer buttons pressed down since the gate opened.
  int _answerPresses = 0;
  GateRest _rest;
};
