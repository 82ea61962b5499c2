#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "stages/clean_repair/RepairGamePlayScene.h"
#include "stages/clean_repair/RepairStepMachine.h"

// A repair stage whose steps are the states of its machine (the pottery with its writing brush,
// the lacquer with its varnish brush). The two families differ only in the names of the stage,
// its tool field and the finishing state, which Family gives:
//   kTypeName, kToolField, kFinishingState and the state's methods kBegin, kUpdate, kEnd.
template <typename Family>
class RepairStepScene : public RepairGamePlayScene {
 public:
  static constexpr const char* kTypeName = Family::kTypeName;
  static void Describe(engine::TypeBuilder<RepairStepScene>& type) {
    type.template Inherit<RepairGamePlayScene>().Field(Family::kToolField, &RepairStepScene::_tool)
        .Required();
  }

  class LittleStateMachine : public RepairStepMachine {
   public:
    using RepairStepMachine::RepairStepMachine;

    // The finishing state, named by the family (complement, varnish).
    Tessel::StateMember finishing;

   protected:
    const Tessel::StateTable& GetStateTable() const override {
      static const Tessel::StateTable table =
          Tessel::StateTable::For<LittleStateMachine>()
              .States({{Family::kFinishingState, &LittleStateMachine::finishing}})
              .Methods({{Family::kBegin, &LittleStateMachine::FinishingBegin},
                        {Family::kUpdate, &LittleStateMachine::FinishingUpdate},
                        {Family::kEnd, &LittleStateMachine::FinishingEnd}})
              .Inherit(RepairStepMachine::GetStateTable());
      return table;
    }
    Tessel::State* FinishingState() const override { return finishing; }
  };

  void Init(CulturalRelic* culturalRelic) override {
    RepairGamePlayScene::Init(culturalRelic);
    InitTool(_tool.Get());
    _stateMachine = std::make_unique<LittleStateMachine>(this, _tool.Get());
    _stateMachine->Init();
    _stateMachine->StartRepair();
  }

  void OnUpdate(const TouchList& touches) override {
    RepairGamePlayScene::OnUpdate(touches);
    // Like every stage it waits for the opening transition to end before it plays; its states
    // work on the stage's own copy of this frame's touches.
    if (!_canPlay || !_stateMachine) return;
    _touches = touches;
    _stateMachine->OnUpdate();
  }

  EPhase Phase() const override {
    return _stateMachine ? MachinePhase(*_stateMachine) : EPhase::Done;
  }

  const LittleStateMachine* Machine() const { return _stateMachine.get(); }

 private:
  engine::Ref<engine::Object> _tool;
  std::unique_ptr<LittleStateMachine> _stateMachine;
};
