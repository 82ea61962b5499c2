#include "app/screens/ScreenServices.h"

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"

engine::SystemLanguage ScreenServices::Language() { return engine::Device::Language(); }

// No sound manager is part of this build yet: nothing is played.
void ScreenServices::PlaySound(ESoundType) {}

// Without a store kit the cross-promotion page opens in the browser, as a desktop build does.
void ScreenServices::ShowCrossPromotion() {
  const std::string& url = engine::BuildSettings::Current().crossPromotionUrl;
  if (!url.empty()) engine::Device::OpenUrl(url);
}
