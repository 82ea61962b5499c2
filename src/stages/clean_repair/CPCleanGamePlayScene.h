#pragma once

#include <memory>

#include "engine/assets/AssetFields.h"
#include "framework/StateMachine.h"
#include "framework/StateMember.h"
#include "stages/clean_repair/CleanGamePlayScene.h"

// The pottery's clean: a cup of water washes the dust off, then each piece is picked clean with
// the tweezers, two taps a piece.
class CPCleanGamePlayScene : public CleanGamePlayScene {
 public:
  static constexpr const char* kTypeName = "CPCleanGamePlayScene";
  static void Describe(engine::TypeBuilder<CPCleanGamePlayScene>& type) {
    type.Inherit<CleanGamePlayScene>()
        .Field("_cup", &CPCleanGamePlayScene::_cup).Required()
        .Field("_tweezers", &CPCleanGamePlayScene::_tweezers).Required();
  }
  // Taps a piece takes from the tweezers: finished when tapped more often than this.
  static constexpr int kTweezersTaps = 1;

  class LittleStateMachine : public Tessel::StateMachine {
   public:
    explicit LittleStateMachine(CPCleanGamePlayScene* gamePlayScene) : _gamePlayScene(gamePlayScene) {}
    void Init() { InitStates(); }
    void StartClean() { SwitchState(cup); }
    void OnUpdate() { UpdateState(); }
    int Steps() const { return _steps; }

   private:
    void State_CupBegin();
    void State_CupUpdate();
    void State_CupEnd() {}
    void State_TweezersBegin();
    void State_TweezersUpdate();
    void State_TweezersEnd() {}
    const Tessel::StateTable& GetStateTable() const override;

    CPCleanGamePlayScene* _gamePlayScene;
    Tessel::StateMember cup;
    Tessel::StateMember tweezers;
    int _steps = -1;
  };

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;

  const LittleStateMachine* Machine() const { return _stateMachine.get(); }

 private:
  engine::SpritePtr _cup;
  engine::SpritePtr _tweezers;
  std::unique_ptr<LittleStateMachine> _stateMachine;
};
