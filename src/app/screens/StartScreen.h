#pragma once

#include "app/UIController.h"
#include "framework/Function.h"

// The title screen as the flow drives it: the three callbacks, the entry animation and the
// cross-promotion button. The title art, the buttons and their animations come with the start
// screen itself; until then entering does nothing visible.
class StartScreen : public UIController {
 public:
  static constexpr const char* kTypeName = "StartScreen";
  static void Describe(engine::TypeBuilder<StartScreen>& type) { type.Inherit<UIController>(); }

  void OnUpdate() override {}

  // An empty callback is allowed (the flow clears the start callback this way).
  virtual void SetStartCallback(Tessel::Function<> callback) {
    _startCallback = std::move(callback);
  }
  virtual void SetClickCallback(Tessel::Function<> callback) {
    _clickCallback = std::move(callback);
  }
  virtual void SetSettingButtonCallback(Tessel::Function<> callback) {
    _settingButtonCallback = std::move(callback);
  }
  // Called each time the screen is entered.
  virtual void ReadyEnterGame() {}
  virtual void ShowCrossPromotionButton() {}
  virtual void HideCrossPromotionButton() {}

 protected:
  Tessel::Function<> _settingButtonCallback;
  Tessel::Function<> _startCallback;
  Tessel::Function<> _clickCallback;
};
