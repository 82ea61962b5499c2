#pragma once

#include "stages/clean_repair/RepairStepScene.h"

// The repair stage of the pottery and the porcelain: the cover is wiped off with a writing brush.
struct CPRepairFamily {
  static constexpr const char* kTypeName = "CPRepairGamePlayScene";
  static constexpr const char* kToolField = "_chineseBrush";
  static constexpr const char* kFinishingState = "complement";
  static constexpr const char* kBegin = "State_ComplementBegin";
  static constexpr const char* kUpdate = "State_ComplementUpdate";
  static constexpr const char* kEnd = "State_ComplementEnd";
};
using CPRepairGamePlayScene = RepairStepScene<CPRepairFamily>;
