#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/store/ISDKInterface.h"
#include "app/store/JavaBridge.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Routines.h"

// The Huawei Mobile Services kit. It starts the kit in three steps across frames (initialise,
// connect, then check for an update five seconds later) and never asks the player before
// leaving: an exit request is answered "leave" at once.
class HMSSDK : public engine::Component, public ISDKInterface {
 public:
  static constexpr const char* kTypeName = "HMSSDK";
  static constexpr const char* kJavaClassName = "com.brightkin.relicyard.Main";
  // Real seconds between connecting and asking for an update.
  static constexpr float kCheckUpdateDelay = 5.0f;

  // Does nothing without a Java side.
  void Init() override;
  void Uninit() override;
  // Sends "ExitState" to its own object, so the answer is in before this returns.
  void CheckExit() override;
  ECheckExitResult GetECheckExitResult(const std::string& state) override;

 protected:
  // A kit destroyed on its own still gives its Java objects back.
  void OnDestroy() override { Uninit(); }

 private:
  engine::Routine StartUp();
  void CallOnUiThread(const char* method, const std::vector<JavaValue>& args);

  std::shared_ptr<JavaBridge> _bridge;
  JavaRef _class;
  JavaRef _playerClass;
  JavaRef _curActivity;
  engine::RoutineId _startUp;
};
