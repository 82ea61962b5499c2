/*
 * Carries a request to leave from StoreExit to the chosen kit, and the kit's answer back as a
 * message. CheckExit parks the callback and asks the kit; ExitState has the same kit translate the
 * text and passes the result to the callback. One request at most is open at a time.
 */
#include "app/store/SDKManager.h"

#include "app/StoreExit.h"
#include "app/store/HMSSDK.h"
#include "app/store/NoneSDK.h"
#include "app/store/UCGAMESDK.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Messages.h"

void SDKManager::Awake() {
  // The flow asks the bridge to confirm leaving through this seam.
  StoreExit::Connect([] { return Exist(); },
                     [](Tessel::Function<ECheckExitResult> callback) {
                       // With no manager alive the callback is dropped and nobody gets an answer.
                       if (SDKManager* manager = Instance()) manager->CheckExit(std::move(callback));
                     });
  // Both listeners go in before Init starts the kit, so a message sent while it starts finds them.
  engine::Messages::Listen(*this, "ExitState",
                           [this](const std::string& text) { ExitState(text); });
  engine::Messages::Listen(*this, "OutPutLog",
                           [this](const std::string& text) { OutPutLog(text); });

  const std::string& setting = engine::BuildSettings::Current().storeKit;
  std::optional<ESDK> kit = ESDKFromName(setting);
  if (!kit) {
    // Without a kit the back key on the start screen could never quit the game.
    engine::Log::Error(
        "STORE: the build setting storeKit names no kit: \"" + setting + "\"; using NONE",
        &GetObject());
    kit = ESDK::NONE;
  }
  Init(*kit);
}

void SDKManager::OnDestroy() {
  // Uninit can run again from the kit's own OnDestroy, so it has to bear a second call. A callback
  // still waiting is dropped uncalled.
  if (ISDKInterface* kit = _iSDK.Get()) kit->Uninit();
  _iSDK = nullptr;
  _callbackExit = nullptr;
}

void SDKManager::Init(ESDK sdk) {
  if (_iSDK) return;
  ISDKInterface* kit = nullptr;
  switch (sdk) {
    case ESDK::HMSSDK:
      kit = &GetObject().AddComponent<HMSSDK>();
      break;
    case ESDK::UCGAMESDK:
      kit = &GetObject().AddComponent<UCGAMESDK>();
      break;
    case ESDK::NONE:
      kit = &GetObject().AddComponent<NoneSDK>();
      break;
    default:
      engine::Log::Error(
          "STORE: no store kit for the value " + std::to_string(static_cast<int>(sdk)),
          &GetObject());
      return;
  }
  // Set only for a known value: after the default case a later Init can still choose a kit.
  _iSDK = kit;
  kit->Init();
}

void SDKManager::CheckExit(Tessel::Function<ECheckExitResult> callback) {
  ISDKInterface* kit = _iSDK.Get();
  if (!kit || _callbackExit) return;
  // Stored before the kit is asked: NoneSDK sends "ExitState" inside its CheckExit, and ExitState
  // ignores an answer that finds no callback.
  _callbackExit = std::move(callback);
  kit->CheckExit();
}

void SDKManager::ExitState(const std::string& state) {
  ISDKInterface* kit = _iSDK.Get();
  if (!kit || !_callbackExit) return;
  ECheckExitResult result = kit->GetECheckExitResult(state);
  // Cleared before the call, so a callback that asks again keeps its new request.
  Tessel::Function<ECheckExitResult> callback = std::move(_callbackExit);
  _callbackExit = nullptr;
  callback(result);
}

void SDKManager::ShowCrossPromotion() {
  const std::string& url = engine::BuildSettings::Current().crossPromotionUrl;
  if (url.empty()) {
    engine::Log::Warning("STORE: the build has no crossPromotionUrl", &GetObject());
    return;
  }
  engine::Device::OpenUrl(url);
}

void SDKManager::OutPutLog(const std::string&) {}
