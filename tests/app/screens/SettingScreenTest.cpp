// The settings page: its two web pages, its labels per device language and its way back.
#include <gtest/gtest.h>

#include "ScreensFixture.h"

namespace screenstest {
namespace {

// Drives the settings page through the fixture scene: each test loads it, and those that press
// something activate the page and step one frame before tapping by object path. Outcomes are read
// from the recorded page openings, a callback counter, the label texts or the page's active flag.
class SettingScreenTest : public ScreensFixture {};

TEST_F(SettingScreenTest, ButtonsOpenThePrivacyAndSupportPagesOfTheBuildSettings) {
  Load();
  UIManager::Instance()->ActiveController("SettingScreen");
  Frame();
  Tap("Canvas/SettingScreen/Panel/PrivacyPolicyButton");
  Tap("Canvas/SettingScreen/Panel/SupportButton");
  const auto& settings = engine::BuildSettings::Current();
  // Blank addresses would let the comparison below match on empty entries. Load clears the record,
  // so it must hold just these two taps, privacy first.
  ASSERT_FALSE(settings.privacyPolicyUrl.empty());
  ASSERT_FALSE(settings.supportUrl.empty());
  EXPECT_EQ(engine::Device::OpenedUrls(),
            (std::vector<std::string>{settings.privacyPolicyUrl, settings.supportUrl}));
}

TEST_F(SettingScreenTest, BackButtonTakesTheGamesBackAction) {
  Load();
  int backs = 0;
  UIManager::Instance()->SetOnBackCallback([&backs] { ++backs; });
  UIManager::Instance()->ActiveController("SettingScreen");
  Frame();
  Tap("Canvas/SettingScreen/Panel/BackButton");
  // A tap spans two frames, finger down and then lifted, yet must count as one press.
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(engine::Device::OpenedUrls().empty());
}

TEST_F(SettingScreenTest, LabelsAndHeadingFollowTheDeviceLanguage) {
  struct Case {
    engine::SystemLanguage language;
    const char* privacy;
    const char* support;
    const char* heading;
  };
  // Plain Chinese is expected to share the simplified texts, and Japanese to get the English ones.
  const Case cases[] = {
      {engine::SystemLanguage::ChineseSimplified, "隐私策略", "支持", "设置"},
      {engine::SystemLanguage::Chinese, "隐私策略", "支持", "设置"},
      {engine::SystemLanguage::ChineseTraditional, "隱私策略", "支援", "設定"},
      {engine::SystemLanguage::English, "Privacy Policy", "Support", "Settings"},
      {engine::SystemLanguage::Japanese, "Privacy Policy", "Support", "Settings"},
  };
  // Load builds a new scene for each language. The page is not activated, as lookup by path finds
  // hidden objects too.
  for (const Case& c : cases) {
    Load(c.language);
    SCOPED_TRACE(std::string(engine::SystemLanguageName(c.language)));
    EXPECT_EQ(Get<engine::Text>("Canvas/SettingScreen/Panel/PrivacyPolicyButton/Label").GetText(),
              c.privacy);
    EXPECT_EQ(Get<engine::Text>("Canvas/SettingScreen/Panel/SupportButton/Label").GetText(),
              c.support);
    EXPECT_EQ(Get<engine::Text>("Canvas/SettingScreen/Panel/Heading").GetText(), c.heading);
  }
}

TEST_F(SettingScreenTest, HiddenAtRegistrationAndShownWhenActivated) {
  Load();
  EXPECT_FALSE(Object("Canvas/SettingScreen").ActiveSelf());
  // No frame is stepped in this test, so the flag must change within the call itself.
  UIManager::Instance()->ActiveController("SettingScreen");
  EXPECT_TRUE(Object("Canvas/SettingScreen").ActiveSelf());
  UIManager::Instance()->DeactiveController("SettingScreen");
  EXPECT_FALSE(Object("Canvas/SettingScreen").ActiveSelf());
}

}  // namespace
}  // namespace screenstest
