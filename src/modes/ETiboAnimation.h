#pragma once

// The mascot's moods, the vocabulary the stages use to ask for them.
enum class ETiboAnimation : int {
  Tibo_Idle_Stand = 0,
  Tibo_Idle_Boring = 1,
  Tibo_Compliment = 2,
  Tibo_Cheers = 3,
  Tibo_Drilling = 4,
  Tibo_Sleeping = 5,
  Tibo_Laughing = 6,
  Tibo_HoldTool = 7,
  Tibo_Speak = 8,
  Unknown = 268435455,
};
