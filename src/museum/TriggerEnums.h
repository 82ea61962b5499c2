#pragma once

// The kinds and states of the room's fixed triggers and switches. Authored data stores the
// numbers.
enum class EItemTriggerType : int {
  Static = 0,
  CloseAndOpen = 1,
  Unknown = 268435455,
};

enum class EItemTriggerState : int {
  Closed = 0,
  Opened = 1,
  Unknown = 268435455,
};

enum class EToggleState : int {
  Closed = 0,
  Opened = 1,
  Unknown = 268435455,  // between states; an authored switch left at it starts closed
};
