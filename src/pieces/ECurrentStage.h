#pragma once

// The stage a tool is used on; it picks the tool's swing (a chop, a dig, a tilt, none).
enum class ECurrentStage : int {
  Discovery = 0,
  Dig = 1,
  Clean = 2,
  Repair = 3,
  Unknown = 268435455,
};
