#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/Timer.h"

namespace engine {
class Button;
}

// The back button of a screen: the first tap turns it and arms it, a second tap within
// _duration seconds performs the UI manager's back action; the device back key counts as a tap.
// Taps are ignored while a transition covers the screen, so nothing is left pointing at a stage
// that the back action destroys.
class BackButton : public engine::Component {
 public:
  static constexpr const char* kTypeName = "BackButton";
  static void Describe(engine::TypeBuilder<BackButton>& type) {
    type.Field("_doubleClick", &BackButton::_doubleClick)
        .Field("_duration", &BackButton::_duration)
        .Field("_rotate", &BackButton::_rotate);
  }

  BackButton() : Component(engine::Tick::Update) {}

  bool IsArmed() const { return _isActive; }
  // The tap, as the button's click event and the back key call it.
  void OnTap();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnBack();
  void TurnBack();
  void KillTween(bool complete);
  static bool TransitionRunning();

  bool _doubleClick = true;
  float _duration = 1.0f;
  float _rotate = 90.0f;
  Tessel::Timer _timer;
  engine::Ref<engine::Button> _button;
  engine::Tween _tweener;
  bool _isActive = false;
  int _listener = 0;
};
