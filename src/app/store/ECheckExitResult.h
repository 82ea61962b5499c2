#pragma once

// The answer to "does the player want to leave the game?".
enum class ECheckExitResult {
  EXIT = 0,      // the player confirmed leaving
  CANCELED = 1,  // the player stays
  Unknown = 268435455,
};
