#pragma once

// The kinds and states of containers and how they test whether an item fits. Authored data
// stores the numbers.
enum class EItemContainerType : int {
  Opening = 0,       // always open
  CloseAndOpen = 1,  // opened and closed by a tap
  Unknown = 268435455,
};

enum class EItemContainerState : int {
  Closed = 0,
  Opened = 1,
  Unknown = 268435455,  // between states
};

enum class EOverlapCheckMethods : int {
  Width = 0,
  Height = 1,
  WidthAndHeight = 2,
};
