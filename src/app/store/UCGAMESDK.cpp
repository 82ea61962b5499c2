/*
 * Binds the kit's Java objects through the installed bridge, starts the Java side and asks it to
 * exit; the answer returns as text.
 */
#include "app/store/UCGAMESDK.h"

#include "app/store/JavaKitBinding.h"

void UCGAMESDK::Init() {
  if (_bridge) return;
  _bridge = JavaBridge::Installed();
  if (!_bridge) return;
  JavaKitBinding bound = JavaKitBinding::Bind(*_bridge, kJavaClassName);
  _class = bound.kitClass;
  _playerClass = bound.playerClass;
  _curActivity = bound.activity;
  _bridge->SetMessageReceiver(engine::Ref<engine::Object>(&GetObject()));
  if (_curActivity && _class) _bridge->CallStaticOnUiThread(_curActivity, _class, "SDKInit", {});
}

void UCGAMESDK::Uninit() {
  // A second call ends here, as the bridge pointer is reset below.
  if (!_bridge) return;
  _bridge->Release(_curActivity);
  _bridge->Release(_class);
  _bridge->Release(_playerClass);
  _class = _curActivity = _playerClass = JavaRef();
  // The bridge is shared and may outlive this kit, so it must stop pointing at this object.
  _bridge->SetMessageReceiver(nullptr);
  _bridge.reset();
}

void UCGAMESDK::CheckExit() {
  if (!_bridge || !_curActivity || !_class) return;
  _bridge->CallStaticOnUiThread(_curActivity, _class, "SDKExit", {_curActivity});
}

ECheckExitResult UCGAMESDK::GetECheckExitResult(const std::string& state) {
  return state == kExitAnswer ? ECheckExitResult::EXIT : ECheckExitResult::CANCELED;
}
