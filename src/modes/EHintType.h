#pragma once

// The kind of idle hint a stage shows.
enum class EHintType : int {
  Discovery = 0,
  Dig = 1,
  Clean = 2,
  Repair_Before = 3,
  Repair_After = 4,
  Unknown = 268435455,
};
