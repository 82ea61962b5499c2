#pragma once

#include <memory>

#include "engine/assets/AssetFields.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/StateMachine.h"
#include "framework/StateMember.h"
#include "framework/Timer.h"
#include "stages/clean_repair/CleanGamePlayScene.h"

// The lacquer and jade clean: a water gun and a small brush, then the pieces fly into the
// washing machine, the tap fills it, the child pours the potion into the water and presses the
// green button to finish.
class WLCleanGamePlayScene : public CleanGamePlayScene {
 public:
  static constexpr const char* kTypeName = "WLCleanGamePlayScene";
  static void Describe(engine::TypeBuilder<WLCleanGamePlayScene>& type) {
    type.Inherit<CleanGamePlayScene>()
        .Field("_cup", &WLCleanGamePlayScene::_cup).Required()
        .Field("_brush", &WLCleanGamePlayScene::_brush).Required()
        .Field("_potion", &WLCleanGamePlayScene::_potion).Required()
        .Field("_tap", &WLCleanGamePlayScene::_tap).Required()
        .Field("_buttonRed", &WLCleanGamePlayScene::_buttonRed).Required()
        .Field("_buttonGreen", &WLCleanGamePlayScene::_buttonGreen).Required()
        .Field("_water", &WLCleanGamePlayScene::_water).Required()
        .Field("_paddlesOn", &WLCleanGamePlayScene::_paddlesOn).Required()
        .Field("_paddlesOff", &WLCleanGamePlayScene::_paddlesOff).Required();
  }
  // The tap opens by a degree a frame up to this angle, and closes back to 0 the same way.
  static constexpr int kTapOpenDegrees = 45;
  static constexpr float kWaterFillSeconds = 7.0f;
  static constexpr float kWaterFillDelay = 0.69f;
  static constexpr float kWaterDrainSeconds = 2.5f;
  static constexpr float kPieceInWasherScale = 0.4f;
  static constexpr float kPieceShrinkSeconds = 0.6f;
  // A piece stops flying as soon as its rectangle holds its place, while it is still large from
  // the shelf; it then glides onto the place in this time, so it lies inside the porthole.
  static constexpr float kPieceSettleSeconds = 0.3f;

  class LittleStateMachine : public Tessel::StateMachine {
   public:
    explicit LittleStateMachine(WLCleanGamePlayScene* gamePlayScene) : _gamePlayScene(gamePlayScene) {}
    ~LittleStateMachine() override { Stop(); }
    // Ends the water's and the button's tweens (the scene is going away).
    void Stop();
    void Init() { InitStates(); }
    void StartClean() { SwitchState(cup); }
    void OnUpdate() { UpdateState(); }
    int Steps() const { return _steps; }
    bool ButtonClicked() const { return _buttonClick; }

   private:
    void State_CupBegin();
    void State_CupUpdate();
    void State_BrushBegin();
    void State_BrushUpdate();
    void State_WashBegin();
    void State_WashUpdate();
    void State_WashEnd();
    void State_PotionBegin();
    void State_PotionUpdate();
    void State_PotionEnd();
    void OnGreenButton();
    void JumpGreenButton();
    void RaiseSteps() { ++_steps; }
    const Tessel::StateTable& GetStateTable() const override;

    WLCleanGamePlayScene* _gamePlayScene;
    Tessel::StateMember cup;
    Tessel::StateMember brush;
    Tessel::StateMember wash;
    Tessel::StateMember potion;
    int _steps = -1;
    bool _buttonClick = false;
    Tessel::Timer _timer;
    engine::Sequence _sequence;
    engine::Tween _waterTween;
    int _buttonListener = 0;
  };

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;
  bool NextTouchGoal(TouchGoal& goal) const override;

  const LittleStateMachine* Machine() const { return _stateMachine.get(); }
  // The tap's opening in whole degrees, counted as it turns (never read back from its rotation).
  int TapDegrees() const { return _tapDegrees; }
  engine::Object* GreenButton() const { return _buttonGreen.Get(); }
  engine::Object* Water() const { return _water.Get(); }

 protected:
  void OnDestroy() override;

 private:
  bool CheckIfAllArrived() const;
  bool TurnOnTap();
  bool TurnOffTap();
  void TurnPaddles(bool isOn);
  void SetTapAngle();

  engine::SpritePtr _cup;
  engine::SpritePtr _brush;
  engine::SpritePtr _potion;
  engine::Ref<engine::Object> _tap;
  engine::Ref<engine::Object> _buttonRed;
  engine::Ref<engine::Object> _buttonGreen;
  engine::Ref<engine::Object> _water;
  engine::Ref<engine::Object> _paddlesOn;
  engine::Ref<engine::Object> _paddlesOff;
  std::unique_ptr<LittleStateMachine> _stateMachine;
  int _tapDegrees = 0;
};
