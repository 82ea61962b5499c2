/*
 * Drives the kit's Java class through the installed JavaBridge. Init binds the Java objects and
 * starts the StartUp routine, which spaces its calls over time; Uninit stops that routine and
 * gives the objects back. A set _bridge marks the kit as initialised, and both methods test it
 * first.
 */
#include "app/store/HMSSDK.h"

#include "app/store/JavaKitBinding.h"
#include "engine/platform/Messages.h"

void HMSSDK::Init() {
  if (_bridge) return;
  _bridge = JavaBridge::Installed();
  if (!_bridge) return;
  JavaKitBinding bound = JavaKitBinding::Bind(*_bridge, kJavaClassName);
  _class = bound.kitClass;
  _playerClass = bound.playerClass;
  _curActivity = bound.activity;
  _bridge->SetMessageReceiver(engine::Ref<engine::Object>(&GetObject()));
  _startUp = engine::Routines::Start(*this, StartUp());
}

engine::Routine HMSSDK::StartUp() {
  // When either object is missing no step is tried, but Uninit still releases whatever was bound.
  if (!_curActivity || !_class) co_return;
  CallOnUiThread("SDKInit", {_curActivity});
  co_await engine::WaitForEndOfFrame{};
  CallOnUiThread("Connect", {_curActivity});
  co_await engine::WaitForSecondsRealtime{kCheckUpdateDelay};
  CallOnUiThread("CheckUpdate", {_curActivity});
}

void HMSSDK::Uninit() {
  if (!_bridge) return;
  // The later start-up steps would talk to objects that are being given back.
  engine::Routines::Stop(_startUp);
  _startUp = {};
  // Has to come before the releases, because the call needs both the class and the activity.
  if (_curActivity && _class) CallOnUiThread("SDKUninit", {});
  _bridge->Release(_class);
  _bridge->Release(_curActivity);
  _bridge->Release(_playerClass);
  _class = _curActivity = _playerClass = JavaRef();
  _bridge->SetMessageReceiver(nullptr);
  // Dropping the bridge makes a second Uninit, such as the one from OnDestroy, return at once, and
  // lets Init bind afresh.
  _bridge.reset();
}

void HMSSDK::CheckExit() { engine::Messages::Send(GetObject(), "ExitState", ""); }

// The text is ignored: any "ExitState" message means leaving, as CheckExit sends it with no text.
ECheckExitResult HMSSDK::GetECheckExitResult(const std::string&) { return ECheckExitResult::EXIT; }

void HMSSDK::CallOnUiThread(const char* method, const std::vector<JavaValue>& args) {
  _bridge->CallStaticOnUiThread(_curActivity, _class, method, args);
}
