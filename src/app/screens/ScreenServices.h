#pragma once

#include "engine/platform/SystemLanguage.h"
#include "services/ESoundType.h"

// What the screens ask of the rest of the game: the device language read at start-up, the shared
// sound player and the store bridge. Each is one call here so the screens do not depend on how
// the game provides it.
class ScreenServices {
 public:
  // The device language as start-up stored it (unreduced: the screens pick art and texts).
  static engine::SystemLanguage Language();
  // Plays a sound when the game has a sound manager.
  static void PlaySound(ESoundType sound);
  // Asks the store bridge for its cross-promotion page.
  static void ShowCrossPromotion();
};
