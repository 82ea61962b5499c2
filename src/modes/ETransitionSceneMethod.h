#pragma once

// Which themed animation plays while the transition holds the screen covered.
enum class ETransitionSceneMethod : int {
  Discovery = 0,
  DiscoveryDig = 1,
  DigClean = 2,
  CleanRepair = 3,
  Unknown = 268435455,
};
