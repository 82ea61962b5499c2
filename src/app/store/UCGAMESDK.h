#pragma once

#include <memory>
#include <string>

#include "app/store/ISDKInterface.h"
#include "app/store/JavaBridge.h"
#include "engine/core/Component.h"

// The UC game store kit. Leaving the game goes through the kit's own dialog, which answers
// later with "ExitState" and the text "EXIT" when the player confirmed.
class UCGAMESDK : public engine::Component, public ISDKInterface {
 public:
  static constexpr const char* kTypeName = "UCGAMESDK";
  static constexpr const char* kJavaClassName = "com.brightkin.relicyard.uc.Main";
  static constexpr const char* kExitAnswer = "EXIT";

  // Does nothing without a Java side.
  void Init() override;
  void Uninit() override;
  // Opens the kit's exit dialog; without the kit's Java objects no answer ever comes.
  void CheckExit() override;
  ECheckExitResult GetECheckExitResult(const std::string& state) override;

 protected:
  // A kit destroyed on its own still gives its Java objects back.
  void OnDestroy() override { Uninit(); }

 private:
  std::shared_ptr<JavaBridge> _bridge;
  JavaRef _class;
  JavaRef _playerClass;
  JavaRef _curActivity;
};
