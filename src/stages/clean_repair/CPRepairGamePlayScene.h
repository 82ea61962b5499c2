/*
 * Declares a repair stage that adds one state, complement, to the inherited step machine and names
 * it as the finishing state. The scene builds the machine in Init, once the base scene and the
 * brush are set up, and from then on copies each frame's touches into itself before ticking it.
 * The three hooks of the state pass straight on to the inherited finishing steps.
 */
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "stages/clean_repair/RepairGamePlayScene.h"
#include "stages/clean_repair/RepairStepMachine.h"

// The repair stage of the pottery and the porcelain: the cover is wiped off with a writing brush. Its steps are the states of its machine.
class CPRepairGamePlayScene : public RepairGamePlayScene {
 public:
  static constexpr const char* kTypeName = "CPRepairGamePlayScene";
  static void Describe(engine::TypeBuilder<CPRepairGamePlayScene>& type) {
    type.Inherit<RepairGamePlayScene>().Field("_chineseBrush", &CPRepairGamePlayScene::_chineseBrush);
  }

  class LittleStateMachine : public RepairStepMachine {
   public:
    using RepairStepMachine::RepairStepMachine;

    Tessel::StateMember complement;

   protected:
    const Tessel::StateTable& GetStateTable() const override;
    Tessel::State* FinishingState() const override { return complement; }

   private:
    void State_ComplementBegin() { FinishingBegin(); }
    void State_ComplementUpdate() { FinishingUpdate(); }
    void State_ComplementEnd() { FinishingEnd(); }
  };

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;
  // Without a machine, as before Init, this answers Done instead of asking the machine for its
  // phase.
  EPhase Phase() const override;

  const LittleStateMachine* Machine() const { return _stateMachine.get(); }

 private:
  engine::Ref<engine::Object> _chineseBrush;
  std::unique_ptr<LittleStateMachine> _stateMachine;
};
