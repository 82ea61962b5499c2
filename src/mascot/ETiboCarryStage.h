#pragma once

// Where the mascot is in carrying a restored relic's picture to its place in the museum.
enum class ETiboCarryStage : int { BeforeUpdateItem = 0, UpdateItem = 1, Unknown = 268435455 };
