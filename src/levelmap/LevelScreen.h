#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/Function.h"
#include "levelmap/Level.h"
#include "levelmap/RoadmapCar.h"
#include "modes/TransitionScene.h"
#include "shell/ILevelScreen.h"
#include "shell/ITouchGoals.h"
#include "shell/TouchController.h"
#include "shell/UIController.h"

namespace engine {
class ScrollRect;
}  // namespace engine

// The road map: a wide picture that scrolls sideways, with a level button per relic along a
// winding road, the car that drives to the level the child taps, things to tap for fun, a back
// button and the museum button. It refreshes itself from the progress whenever the flow shows it,
// keeps the car in view and lets the next level to play float up and down.
class LevelScreen : public UIController, public ILevelScreen, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "LevelScreen";
  static void Describe(engine::TypeBuilder<LevelScreen>& type) {
    type.Inherit<UIController>()
        .Field("_museum", &LevelScreen::_museum)
        .Field("_backButton", &LevelScreen::_backButton)
        .Field("_transitionScene", &LevelScreen::_transitionScene)
        .Field("_car", &LevelScreen::_car)
        .Field("_animationCurveY", &LevelScreen::_animationCurveY);
  }

  static constexpr float kSlideDistance = 200.0f;
  static constexpr float kSlideDuration = 0.5f;

  ~LevelScreen() override;

  void Init() override;
  void OnUpdate() override;
  void OnDeactive() override;

  IRoadmapCar* Car() const override;
  RoadmapCar* GetCar() const { return _car.Get(); }

  void SetSelectLevelCallback(Tessel::Function<CulturalRelic*> callback) override;
  void SetSelectMuseumCallback(Tessel::Function<> callback) override;
  void ClearCallbacks() override;
  void CanPlay() override;
  void SetCantPlay() override;
  void ClearScene() override;
  void UnlockedFromData() override;
  void UnlockButtonFromData() override;
  void InitCarPosition() override;
  void ButtonSlideOut() override;
  void ButtonSlideIn() override;

  const std::vector<engine::Ref<Level>>& Levels() const { return _levels; }
  Level* NextLevel() const { return _nextLevel.Get(); }
  std::vector<Level*> FloatingLevels() const;

  // The next level to play: tapped when it is on screen, otherwise the map is dragged towards
  // it. With every level restored, the museum. Nothing while the car drives or a level starts.
  bool NextTouchGoal(TouchGoal& goal) const override;

 private:
  void OnSelectedLevel(CulturalRelic* culturalRelic);
  void OnClickMuseum();
  void SetPlayable(bool playable);
  void AdjustPosition();
  engine::ScrollRect* Scroller() const;
  void Rest(Level& level) const;
  void KillSlides();

  engine::Ref<engine::Button> _museum;
  engine::Ref<engine::Button> _backButton;
  engine::Ref<TransitionScene> _transitionScene;
  engine::Ref<RoadmapCar> _car;
  engine::AnimationCurve _animationCurveY;

  std::vector<engine::Ref<Level>> _levels;
  std::vector<engine::Ref<Level>> _levelBubbles;
  Tessel::Function<CulturalRelic*> _selectLevelCallback;
  Tessel::Function<> _selectMuseumCallback;
  TouchList _touches;
  int _justUnlockedLevel = -1;
  float _floatingTimer = -1.0f;
  engine::Ref<Level> _nextLevel;
  glm::vec3 _backButtonPreviousPosition{0.0f};
  glm::vec3 _museumButtonPreviousPosition{0.0f};
  engine::Tween _backSlide;
  engine::Tween _museumSlide;
  int _museumListener = 0;
};
