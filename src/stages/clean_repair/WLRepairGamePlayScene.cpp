#include "stages/clean_repair/WLRepairGamePlayScene.h"

const Tessel::StateTable& WLRepairGamePlayScene::LittleStateMachine::GetStateTable() const {
  static const Tessel::StateTable table =
      Tessel::StateTable::For<LittleStateMachine>()
          .States({{"varnish", &LittleStateMachine::varnish}})
          .Methods({{"State_VarnishBegin", &LittleStateMachine::State_VarnishBegin},
                    {"State_VarnishUpdate", &LittleStateMachine::State_VarnishUpdate},
                    {"State_VarnishEnd", &LittleStateMachine::State_VarnishEnd}})
          .Inherit(RepairStepMachine::GetStateTable());
  return table;
}

void WLRepairGamePlayScene::Init(CulturalRelic* culturalRelic) {
  RepairGamePlayScene::Init(culturalRelic);
  InitTool(_brush.Get());
  _stateMachine = std::make_unique<LittleStateMachine>(this, _brush.Get());
  _stateMachine->Init();
  _stateMachine->StartRepair();
}

void WLRepairGamePlayScene::OnUpdate(const TouchList& touches) {
  RepairGamePlayScene::OnUpdate(touches);
  // Like every stage it waits for the opening transition to end before it plays; its states
  // work on the stage's own copy of this frame's touches.
  if (!_canPlay || !_stateMachine) return;
  _touches = touches;
  _stateMachine->OnUpdate();
}

RepairGamePlayScene::EPhase WLRepairGamePlayScene::Phase() const {
  return _stateMachine ? MachinePhase(*_stateMachine) : EPhase::Done;
}
