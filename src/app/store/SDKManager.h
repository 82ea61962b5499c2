#pragma once

#include <string>

#include "app/store/ECheckExitResult.h"
#include "app/store/ESDK.h"
#include "app/store/ISDKInterface.h"
#include "engine/core/Ref.h"
#include "framework/Function.h"
#include "framework/MonoSingleton.h"

// The bridge to the store the game is published through. When it is created it picks the kit
// the build setting "storeKit" names and starts it; when it is destroyed it lets the kit go.
// It carries the one question the game asks the store (may the player leave?) and opens the
// game's cross-promotion page. The kit's answers arrive as "ExitState" messages to its object.
class SDKManager : public Tessel::MonoSingleton<SDKManager> {
 public:
  static constexpr const char* kTypeName = "SDKManager";

  // Adds the kit for sdk to this object and starts it, unless a kit is chosen already.
  void Init(ESDK sdk);
  // Asks the kit to confirm leaving; callback gets the answer. While a request is pending a new
  // one is dropped, its callback with it.
  void CheckExit(Tessel::Function<ECheckExitResult> callback);
  // The kit's answer to the pending request; without one it is ignored.
  void ExitState(const std::string& state);
  // Opens the build's cross-promotion address in the device's browser.
  void ShowCrossPromotion();
  // A log line from the Java side; not kept.
  void OutPutLog(const std::string& log);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<ISDKInterface> _iSDK;
  Tessel::Function<ECheckExitResult> _callbackExit;
};
