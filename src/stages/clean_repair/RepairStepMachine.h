#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/StateMachine.h"
#include "framework/StateMember.h"

class RepairGamePlayScene;

// The machine of the repair stages that run their steps as states (the pottery and the
// lacquer): repair, then the finishing state in which the tool wipes the cover (steps 0: the
// hand brings the tool, 1: wiping, 2: the tool flies off), then check (steps 0: the buttons
// come, 1: waiting for a press, 2: pressed). Each family names its finishing state itself;
// `drag` is never entered.
class RepairStepMachine : public Tessel::StateMachine {
 public:
  RepairStepMachine(RepairGamePlayScene* gamePlayScene, engine::Object* tool);

  void Init() { InitStates(); }
  void StartRepair() { SwitchState(repair); }
  void OnUpdate() { UpdateState(); }
  int Steps() const { return _steps; }
  bool IsFinishing() const { return IsState(FinishingState()); }

  Tessel::StateMember repair;
  Tessel::StateMember drag;
  Tessel::StateMember check;

 protected:
  const Tessel::StateTable& GetStateTable() const override;
  virtual Tessel::State* FinishingState() const = 0;

  void FinishingBegin();
  void FinishingUpdate();
  void FinishingEnd();

 private:
  void State_RepairUpdate();
  void State_CheckBegin();
  void State_CheckUpdate();
  void State_CheckEnd();
  void OnCheckPressed();

  engine::Ref<RepairGamePlayScene> _gamePlayScene;
  engine::Ref<engine::Object> _tool;
  int _steps = -1;
};
