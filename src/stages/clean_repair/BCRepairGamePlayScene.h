#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "stages/clean_repair/RepairGamePlayScene.h"

// The repair stage of the bronzes: the cover is wiped off with sponges. It runs its steps as a
// numbered stage in its per-frame update.
class BCRepairGamePlayScene : public RepairGamePlayScene {
 public:
  static constexpr const char* kTypeName = "BCRepairGamePlayScene";
  static void Describe(engine::TypeBuilder<BCRepairGamePlayScene>& type) {
    type.Inherit<RepairGamePlayScene>().Field("_sponges", &BCRepairGamePlayScene::_sponges).Required();
  }

  enum class RepairStage : int {
    ReadyToRepair = 0,
    Repair = 1,
    ReadyToClean = 2,
    BeforeClean = 3,
    Clean = 4,
    AfterRepair = 5,
    ReadyToCheck = 6,
    Check = 7,
    AfterCheck = 8,
    Unknown = 268435455,
  };

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;
  EPhase Phase() const override;

  RepairStage Stage() const { return _stage; }

 private:
  void OnCheckPressed();

  engine::Ref<engine::Object> _sponges;
  RepairStage _stage = RepairStage::Unknown;
};
