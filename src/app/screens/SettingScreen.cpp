/*
 * Wires the settings page's buttons and fills its labels for the current language. Init may run
 * more than once: the isInit flag keeps each button to a single listener, while the labels are
 * filled again on every run. The sound, language and painting choices belong to ParentsCorner,
 * which gets its set-up, its language changes and its frame time from here.
 */
#include "app/screens/SettingScreen.h"

#include "shell/UIManager.h"
#include "app/screens/ParentsCorner.h"
#include "app/screens/ScreenServices.h"
#include "app/screens/ScreenTexts.h"
#include "engine/platform/BuildSettings.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/TouchGoalPoints.h"

namespace {

void OpenPage(const std::string& url) {
  // With no address configured, a press does nothing.
  if (!url.empty()) engine::Device::OpenUrl(url);
}

}  // namespace

void SettingScreen::Describe(engine::TypeBuilder<SettingScreen>& type) {
  type.Inherit<UIController>()
      .Field("_privacyPolicyButton", &SettingScreen::_privacyPolicyButton)
      .Field("_supportButton", &SettingScreen::_supportButton)
      .Field("_privacyPolicyButtonText", &SettingScreen::_privacyPolicyButtonText)
      .Field("_supportButtonText", &SettingScreen::_supportButtonText)
      .Field("_backButton", &SettingScreen::_backButton)
      .Field("_corner", &SettingScreen::_corner);
}

void SettingScreen::Init() {
  UIController::Init();

  if (!isInit()) {
    // The addresses are read when pressed, so settings installed after start-up count.
    if (_privacyPolicyButton)
      _privacyPolicyButton->OnClick().AddListener(
          [] { OpenPage(engine::BuildSettings::Current().privacyPolicyUrl); });
    if (_supportButton)
      _supportButton->OnClick().AddListener(
          [] { OpenPage(engine::BuildSettings::Current().supportUrl); });
    if (_backButton)
      _backButton->OnClick().AddListener([] {
        if (UIManager* ui = UIManager::Instance()) ui->OnBack();
      });
  }

  if (_corner) _corner->Init();
  ShowLanguage();
  isInit(true);
}

void SettingScreen::ShowLanguage() {
  // The two labels are set as a pair: if either is missing from the content, neither is touched
  // here.
  if (_privacyPolicyButtonText && _supportButtonText) {
    switch (ScreenServices::Language()) {
      case engine::SystemLanguage::Chinese:
      case engine::SystemLanguage::ChineseSimplified:
        _privacyPolicyButtonText->SetText("隐私策略");
        _supportButtonText->SetText("支持");
        break;
      case engine::SystemLanguage::ChineseTraditional:
        _privacyPolicyButtonText->SetText("隱私策略");
        _supportButtonText->SetText("支援");
        break;
      // Languages without a case of their own read English, so a French device shows "Privacy
      // Policy".
      default:
        _privacyPolicyButtonText->SetText("Privacy Policy");
        _supportButtonText->SetText("Support");
        break;
    }
  }
  TranslateScreenTexts(GetObject());
  if (_corner) _corner->ShowLanguage();
}

void SettingScreen::OnUpdate() {
  // Unscaled time keeps a two-second hold at two real seconds, even when game time is slowed or
  // stopped.
  if (_corner) _corner->OnUpdate(engine::Time::UnscaledDeltaTime());
}

bool SettingScreen::NextTouchGoal(TouchGoal& goal) const {
  engine::Button* back = _backButton.Get();
  if (!back || !back->IsInteractable()) return false;
  return TouchGoalPoints::TapOn(back->GetObject(), goal);
}
