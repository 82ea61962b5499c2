#pragma once

#include <glm/vec2.hpp>

#include "shell/ITouchGoals.h"
#include "shell/UIController.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/Function.h"

namespace engine {
class Button;
class Image;
class Object;
class TweenAnimation;
}  // namespace engine

// The title screen. Its start button grows in each time the screen is entered; pressed, the
// button jumps and shrinks away, then the title screen slides up off the screen together with
// its background and uncovers the road map behind it, and the flow is told to enter the map.
// It also carries the settings button and the cross-promotion button.
class StartScreen : public UIController, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "StartScreen";
  static void Describe(engine::TypeBuilder<StartScreen>& type);

  void Init() override;
  // Shows on the settings button whether the parental gate is resting.
  void OnUpdate() override;
  // The title art and texts in the game's current language.
  void ShowLanguage();

  virtual void SetStartCallback(Tessel::Function<> callback) { _startCallback = std::move(callback); }
  virtual void SetClickCallback(Tessel::Function<> callback) { _clickCallback = std::move(callback); }
  virtual void SetSettingButtonCallback(Tessel::Function<> callback) {
    _settingButtonCallback = std::move(callback);
  }

  // Called each time the screen is entered: the start button grows in after a short pause and
  // the background is put below the screen, ready to slide up with it.
  virtual void ReadyEnterGame();

  virtual void ShowCrossPromotionButton();
  virtual void HideCrossPromotionButton();

  // The running animations (empty handles when none): tests and the flow look at them.
  engine::Tween BackgroundSlide() const { return _tweener; }
  engine::Tween ScreenSlide() const { return _tweenerSelf; }
  engine::Tween ButtonGrowIn() const { return _tweenerEnterGame; }

  // The start button, once it has grown in and while no slide or parental gate is running.
  bool NextTouchGoal(TouchGoal& goal) const override;

 protected:
  // The flow's callbacks (tests stand in for the flow).
  Tessel::Function<> _settingButtonCallback;
  Tessel::Function<> _startCallback;
  Tessel::Function<> _clickCallback;
  void OnDestroy() override;

 private:
  void EnterGame();
  void EnterGameFinished();
  void Slide();
  void ChooseTitleArt();
  engine::TweenAnimation* IdleAnimation() const;

  engine::Ref<engine::Button> _crossPromotionButton;
  engine::Ref<engine::Image> _title;
  engine::Ref<engine::Object> _background;
  float _localMoveDuration = 3;
  float _localMoveDistance = 1080;
  float _buttonEnterTime = 0.3f;
  float _buttonExitTime = 0.2f;
  float _buttonJumpTime = 0.1f;
  float _buttonJumpScale = 1.3f;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Button> _settingButton;
  // Shown on the settings button while the parental gate rests (a small sleeping cloud).
  engine::Ref<engine::Object> _settingRestBadge;
  // The title picture as authored (the simplified-Chinese art), for a change of language.
  engine::SpritePtr _authoredTitle;
  glm::vec2 _authoredTitleSize{0.0f};
  bool _titleRemembered = false;

  engine::Tween _tweener;
  engine::Tween _tweenerSelf;
  engine::Tween _tweenerEnterGame;
  engine::Sequence _buttonLeave;  // the jump and shrink before the slide
};
