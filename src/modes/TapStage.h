#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "modes/ETransitionSceneMethod.h"
#include "modes/GamePlayScene.h"
#include "shell/ITouchGoals.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// A simple stage that stands in until a stage kind of its own is built: the relic's picture is
// shown, and tapping it _taps times finishes the stage. It keeps the road of a level whole
// (every stage can be finished or left with the back button) while the real stages are made.
class TapStage : public GamePlayScene, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "TapStage";
  static void Describe(engine::TypeBuilder<TapStage>& type);

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;
  void SetCantPlay() override;

  int TapsLeft() const { return _tapsLeft; }
  // The picture, while the stage takes taps.
  bool NextTouchGoal(TouchGoal& goal) const override;

 protected:
  void SetCanPlay() override;

 private:
  void OnTap();

  engine::Ref<engine::Image> _picture;
  engine::Ref<engine::Button> _button;
  int _taps = 3;
  ETransitionSceneMethod _method = ETransitionSceneMethod::Unknown;
  int _tapsLeft = 0;
  int _listener = 0;
  bool _finished = false;
};
