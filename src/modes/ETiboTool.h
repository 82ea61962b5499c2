#pragma once

// The tool the mascot holds before a stage becomes playable.
enum class ETiboTool : int { Pickaxe = 0, Shovel = 1, Unknown = 268435455 };
