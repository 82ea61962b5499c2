#pragma once

// The steps of the clean stage; a piece tells apart only the three running levels.
enum class ECleanStage : int {
  BeforeReadyToClean = 0,
  ReadyToClean = 1,
  Clean_LV1 = 2,
  Clean_LV1_Finished = 3,
  BeforeClean_LV2 = 4,
  Clean_LV2 = 5,
  Clean_LV2_Finished = 6,
  BeforeClean_LV3 = 7,
  Clean_LV3 = 8,
  Clean_LV3_Finished = 9,
  AfterClean = 10,
  Unknown = 268435455,
};
