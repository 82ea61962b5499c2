#pragma once

#include <functional>

#include "app/store/ECheckExitResult.h"
#include "framework/Function.h"

// The store bridge as the flow uses it: whether the scene has one, and the exit confirmation.
// The bridge's manager connects itself when it is created (tests connect stand-ins); until then
// there is no bridge and the back key on the start screen quits at once.
class StoreExit {
 public:
  StoreExit() = delete;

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
