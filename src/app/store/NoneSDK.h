#pragma once

#include <string>

#include "app/store/ISDKInterface.h"
#include "engine/core/Component.h"

// No store: nothing to start, and leaving the game needs no confirmation.
class NoneSDK : public engine::Component, public ISDKInterface {
 public:
  static constexpr const char* kTypeName = "NoneSDK";

  void Init() override {}
  void Uninit() override {}
  // Sends "ExitState" to its own object, so the answer is in before this returns.
  void CheckExit() override;
  ECheckExitResult GetECheckExitResult(const std::string&) override {
    return ECheckExitResult::EXIT;
  }
};
