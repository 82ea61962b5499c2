#pragma once

#include <string>

#include "app/store/ECheckExitResult.h"

// What the store manager asks of a store kit. Kits are components on the manager's object, so
// the kit's answers, sent as "ExitState" messages to that object, reach the manager.
class ISDKInterface {
 public:
  virtual ~ISDKInterface() = default;

  virtual void Init() = 0;
  // Lets go of everything Init took; safe to call when Init took nothing.
  virtual void Uninit() = 0;
  // Asks the player to confirm leaving; the answer comes later as an "ExitState" message.
  virtual void CheckExit() = 0;
  // The meaning of an "ExitState" message's text.
  virtual ECheckExitResult GetECheckExitResult(const std::string& state) = 0;
};
