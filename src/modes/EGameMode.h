#pragma once

// Which game mode the flow creates for a level or the museum. Authored data stores the numbers.
enum class EGameMode : int {
  Museum = 0,
  BronzeAndCeramic = 1,
  Unknown = 268435455,  // none
};
