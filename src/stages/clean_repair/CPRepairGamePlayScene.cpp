#include "stages/clean_repair/CPRepairGamePlayScene.h"

const Tessel::StateTable& CPRepairGamePlayScene::LittleStateMachine::GetStateTable() const {
  static const Tessel::StateTable table =
      Tessel::StateTable::For<LittleStateMachine>()
          .States({{"complement", &LittleStateMachine::complement}})
          .Methods({{"State_ComplementBegin", &LittleStateMachine::State_ComplementBegin},
                    {"State_ComplementUpdate", &LittleStateMachine::State_ComplementUpdate},
                    {"State_ComplementEnd", &LittleStateMachine::State_ComplementEnd}})
          .Inherit(RepairStepMachine::GetStateTable());
  return table;
}

void CPRepairGamePlayScene::Init(CulturalRelic* culturalRelic) {
  RepairGamePlayScene::Init(culturalRelic);
  InitTool(_chineseBrush.Get());
  _stateMachine = std::make_unique<LittleStateMachine>(this, _chineseBrush.Get());
  _stateMachine->Init();
  _stateMachine->StartRepair();
}

void CPRepairGamePlayScene::OnUpdate(const TouchList& touches) {
  RepairGamePlayScene::OnUpdate(touches);
  // Like every stage it waits for the opening transition to end before it plays; its states
  // work on the stage's own copy of this frame's touches.
  if (!_canPlay || !_stateMachine) return;
  _touches = touches;
  _stateMachine->OnUpdate();
}

RepairGamePlayScene::EPhase CPRepairGamePlayScene::Phase() const {
  return _stateMachine ? MachinePhase(*_stateMachine) : EPhase::Done;
}
