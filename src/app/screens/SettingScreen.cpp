#include "app/screens/SettingScreen.h"

#include "shell/UIManager.h"
#include "app/screens/ScreenServices.h"
#include "app/screens/ScreenTexts.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

void OpenPage(const std::string& url) {
  if (!url.empty()) engine::Device::OpenUrl(url);
}

}  // namespace

void SettingScreen::Describe(engine::TypeBuilder<SettingScreen>& type) {
  type.Inherit<UIController>()
      .Field("_privacyPolicyButton", &SettingScreen::_privacyPolicyButton)
      .Field("_supportButton", &SettingScreen::_supportButton)
      .Field("_privacyPolicyButtonText", &SettingScreen::_privacyPolicyButtonText)
      .Field("_supportButtonText", &SettingScreen::_supportButtonText)
      .Field("_backButton", &SettingScreen::_backButton);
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
    if (_backButton) _backButton->OnClick().AddListener([] {
        if (UIManager* ui = UIManager::Instance()) ui->OnBack();
      });
  }

  if (_privacyPolicyButtonText && _supportButtonText) {
    const engine::SystemLanguage language = ScreenServices::Language();
    // Traditional Chinese devices read the simplified texts too.
    const bool chinese = language == engine::SystemLanguage::Chinese ||
                         language == engine::SystemLanguage::ChineseSimplified ||
                         language == engine::SystemLanguage::ChineseTraditional;
    _privacyPolicyButtonText->SetText(chinese ? "隐私策略" : "Privacy Policy");
    _supportButtonText->SetText(chinese ? "支持" : "Support");
  }
  TranslateScreenTexts(GetObject());
  isInit(true);
}
