#pragma once

#include "shell/UIController.h"
#include "framework/Function.h"

class CulturalRelic;

// The museum room as the flow drives it: the back-to-map action and the restored relics shown
// from the progress record. The room itself (its items, the mascot, the delivery) is the
// museum's MuseumGamePlayScene, which implements this.
class MuseumScreen : public UIController {
 public:
  static constexpr const char* kTypeName = "MuseumScreen";
  static void Describe(engine::TypeBuilder<MuseumScreen>& type) {
    type.Inherit<UIController>();
  }

  void OnUpdate() override {}

  // Stored in every case, none included.
  virtual void SetBackToLevelCallback(Tessel::Function<> callback) {
    _backToLevelCallback = std::move(callback);
  }
  // Shows the restored relics, leaving the given one (may be none) for the mascot's delivery.
  virtual void UnlockedFromData(CulturalRelic* culturalRelic) { (void)culturalRelic; }

  // The back-to-map control's action.
  void BackToLevel() {
    if (_backToLevelCallback) _backToLevelCallback();
  }
  const Tessel::Function<>& BackToLevelCallback() const { return _backToLevelCallback; }

 protected:
  Tessel::Function<> _backToLevelCallback;
};
