#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "stages/clean_repair/RepairGamePlayScene.h"
#include "stages/clean_repair/RepairStepMachine.h"

// The repair stage of the lacquer and the jade: the cover is wiped off with a varnish brush. Its steps are the states of its machine.
class WLRepairGamePlayScene : public RepairGamePlayScene {
 public:
  static constexpr const char* kTypeName = "WLRepairGamePlayScene";
  static void Describe(engine::TypeBuilder<WLRepairGamePlayScene>& type) {
    type.Inherit<RepairGamePlayScene>().Field("_brush", &WLRepairGamePlayScene::_brush);
  }

  class LittleStateMachine : public RepairStepMachine {
   public:
    using RepairStepMachine::RepairStepMachine;

    Tessel::StateMember varnish;

   protected:
    const Tessel::StateTable& GetStateTable() const override;
    Tessel::State* FinishingState() const override { return varnish; }

   private:
    void State_VarnishBegin() { FinishingBegin(); }
    void State_VarnishUpdate() { FinishingUpdate(); }
    void State_VarnishEnd() { FinishingEnd(); }
  };

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;
  EPhase Phase() const override;

  const LittleStateMachine* Machine() const { return _stateMachine.get(); }

 private:
  engine::Ref<engine::Object> _brush;
  std::unique_ptr<LittleStateMachine> _stateMachine;
};
