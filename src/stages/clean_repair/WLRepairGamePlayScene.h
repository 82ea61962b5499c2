#pragma once

#include "stages/clean_repair/RepairStepScene.h"

// The repair stage of the lacquer and the jade: the cover is wiped off with a varnish brush.
struct WLRepairFamily {
  static constexpr const char* kTypeName = "WLRepairGamePlayScene";
  static constexpr const char* kToolField = "_brush";
  static constexpr const char* kFinishingState = "varnish";
  static constexpr const char* kBegin = "State_VarnishBegin";
  static constexpr const char* kUpdate = "State_VarnishUpdate";
  static constexpr const char* kEnd = "State_VarnishEnd";
};
using WLRepairGamePlayScene = RepairStepScene<WLRepairFamily>;
