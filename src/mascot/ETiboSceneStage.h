#pragma once

// What the mascot's overlay is moving: the mascot toward a point, or the helping hand.
enum class ETiboSceneStage : int {
  Ready = 0,
  Move = 1,
  End = 2,
  ReadyMoveHand = 3,
  MoveHand = 4,
  MoveHandEnd = 5,
  Unknown = 268435455,
};
