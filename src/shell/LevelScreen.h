#pragma once

#include "shell/RoadmapCar.h"
#include "shell/UIController.h"
#include "engine/core/Ref.h"
#include "framework/Function.h"

class CulturalRelic;

// The road map as the flow drives it: the two choices it reports, its playable and refreshed
// states and its car. The level buttons, the floating next level and the scrolling come with the
// road map itself; until then the operations below change nothing on screen.
class LevelScreen : public UIController {
 public:
  static constexpr const char* kTypeName = "LevelScreen";
  static void Describe(engine::TypeBuilder<LevelScreen>& type) {
    type.Inherit<UIController>().Field("_car", &LevelScreen::_car);
  }

  void OnUpdate() override {}

  RoadmapCar* Car() const { return _car.Get(); }

  // Empty callbacks are ignored: the previous action stays installed.
  virtual void SetSelectLevelCallback(Tessel::Function<CulturalRelic*> callback) {
    if (callback) _selectLevelCallback = std::move(callback);
  }
  virtual void SetSelectMuseumCallback(Tessel::Function<> callback) {
    if (callback) _selectMuseumCallback = std::move(callback);
  }

  virtual void CanPlay() {}
  virtual void SetCantPlay() {}
  virtual void ClearScene() {}
  virtual void UnlockedFromData() {}
  virtual void UnlockButtonFromData() {}
  // Puts the car where the current player's progress last left it.
  virtual void InitCarPosition();
  virtual void ButtonSlideOut() {}
  virtual void ButtonSlideIn() {}

  // The level buttons' select action: hands the relic to the flow.
  void OnSelectedLevel(CulturalRelic* culturalRelic) {
    if (_selectLevelCallback) _selectLevelCallback(culturalRelic);
  }
  // The museum button's action.
  void OnClickMuseum() {
    if (_selectMuseumCallback) _selectMuseumCallback();
  }

 protected:
  engine::Ref<RoadmapCar> _car;
  Tessel::Function<CulturalRelic*> _selectLevelCallback;
  Tessel::Function<> _selectMuseumCallback;
};
