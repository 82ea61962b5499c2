#pragma once

#include <functional>

#include "framework/Function.h"

// The answer to "does the player want to leave the game?", defined with the store bridge:
// EXIT = 0 (leave), CANCELED = 1 (stay), Unknown = 268435455.
enum class ECheckExitResult;

// The store bridge as the flow uses it: whether the scene has one, and the exit confirmation.
// The store layer connects it at start; until then there is no bridge and the back key on the
// start screen quits at once.
class StoreExit {
 public:
  StoreExit() = delete;

  static constexpr ECheckExitResult kExit = static_cast<ECheckExitResult>(0);
  static constexpr ECheckExitResult kCanceled = static_cast<ECheckExitResult>(1);

  using ExistsQuery = std::function<bool()>;
  using CheckExitRequest = std::function<void(Tessel::Function<ECheckExitResult>)>;

  // Whether a store bridge exists in the scene.
  static bool Exists();
  // Asks the bridge to confirm leaving; the answer comes to callback, maybe in a later frame.
  // Nothing without a bridge.
  static void CheckExit(Tessel::Function<ECheckExitResult> callback);

  // Connects the bridge (the store layer at start, tests); empty functions disconnect it.
  static void Connect(ExistsQuery exists, CheckExitRequest checkExit);
};
