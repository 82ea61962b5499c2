// The settings page: its two web pages, its labels per device language and its way back.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "app/screens/HoldButton.h"

namespace screenstest {
namespace {

// Checks the settings page by loading the fixture scene and reading what the page leaves behind:
// the device's list of opened addresses, a back counter, label texts, the active flag and a count
// of completed holds. Touches go through the event system frame by frame, so a button must be
// shown and hit at its real screen position. Tests that press something therefore activate the
// page through the UI manager and step a frame first.
class SettingScreenTest : public ScreensFixture {};

TEST_F(SettingScreenTest, ButtonsOpenThePrivacyAndSupportPagesOfTheBuildSettings) {
  Load();
  UIManager::Instance()->ActiveController("SettingScreen");
  Frame();
  Tap("Canvas/SettingScreen/Panel/PrivacyPolicyButton");
  Tap("Canvas/SettingScreen/Panel/SupportButton");
  const auto& settings = engine::BuildSettings::Current();
  // Two blank addresses could otherwise match the expected list without any page being named. The
  // list is compared in order, so privacy must be tapped before support.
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
  // Plain Chinese shares the simplified texts, and Japanese, which has none of its own here, falls
  // back to English.
  const Case cases[] = {
      {engine::SystemLanguage::ChineseSimplified, "隐私策略", "支持", "设置"},
      {engine::SystemLanguage::Chinese, "隐私策略", "支持", "设置"},
      {engine::SystemLanguage::ChineseTraditional, "隱私策略", "支援", "設定"},
      {engine::SystemLanguage::English, "Privacy Policy", "Support", "Settings"},
      {engine::SystemLanguage::Japanese, "Privacy Policy", "Support", "Settings"},
  };
  for (const Case& c : cases) {
    // Each pass builds a new scene, so components must be looked up again after it. The page is
    // never activated here: the texts have to be in place once registration is done, while it is
    // still hidden.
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
  UIManager::Instance()->ActiveController("SettingScreen");
  EXPECT_TRUE(Object("Canvas/SettingScreen").ActiveSelf());
  UIManager::Instance()->DeactiveController("SettingScreen");
  EXPECT_FALSE(Object("Canvas/SettingScreen").ActiveSelf());
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// The two-second hold that starting again and deleting the paintings want: only one finger
// held on the button for the whole time counts.
TEST_F(SettingScreenTest, OnlyOneFingerHeldForTwoSecondsSetsAHoldButtonOff) {
  struct Case {
    const char* name;
    // At 1/60 s a frame, 120 frames make two seconds; 114 and 126 lie six frames to either side.
    int heldFrames;     // frames the first finger stays down
    int secondFinger;   // frame a second finger comes down on the button (-1: none)
    bool slidesOff;     // the first finger slides off the button halfway
    int expectedHolds;
  };
  const Case cases[] = {
      {"a tap", 1, -1, false, 0},
      {"1.9 seconds", 114, -1, false, 0},
      {"2.1 seconds", 126, -1, false, 1},
      {"six seconds is still one", 360, -1, false, 1},
      {"a second finger joins", 126, 30, false, 0},
      {"slid off halfway", 126, -1, true, 0},
  };
  Load();
  UIManager::Instance()->ActiveController("SettingScreen");
  Frame();
  const std::string path = "Canvas/SettingScreen/Panel/Corner/StartAgainButton";
  auto& hold = Get<HoldButton>(path);
  int holds = 0;
  hold.SetHeldCallback([&holds] { ++holds; });
  for (const Case& c : cases) {
    // The same button serves every case, so the count starts afresh.
    holds = 0;
    engine::Touch first;
    first.fingerId = 1;
    first.position = ScreenPoint(Object(path));
    first.phase = engine::TouchPhase::Began;
    // Copied while the phase is still Began, then moved 40 pixels sideways.
    engine::Touch second = first;
    second.fingerId = 2;
    second.position += glm::vec2(40, 0);
    for (int frame = 0; frame < c.heldFrames; ++frame) {
      std::vector<engine::Touch> touches{first};
      if (c.secondFinger >= 0 && frame >= c.secondFinger) {
        second.phase = frame == c.secondFinger ? engine::TouchPhase::Began
                                               : engine::TouchPhase::Stationary;
        touches.push_back(second);
      }
      Frame(touches);
      // Changed only after the frame has run, so the press is reported as Began exactly once.
      first.phase = engine::TouchPhase::Stationary;
      // With 126 frames this happens after frame 63; frame 64 reports the move, and the finger
      // stays 400 pixels away until it lifts.
      if (c.slidesOff && frame == c.heldFrames / 2) {
        first.position += glm::vec2(0, 400);
        first.phase = engine::TouchPhase::Moved;
      }
    }
    first.phase = engine::TouchPhase::Ended;
    second.phase = engine::TouchPhase::Ended;
    Frame(c.secondFinger >= 0 ? std::vector<engine::Touch>{first, second}
                              : std::vector<engine::Touch>{first});
    EXPECT_EQ(holds, c.expectedHolds) << c.name;
    // Release must clear the hold whether or not it completed, or the next case would start with a
    // part-filled bar.
    EXPECT_FALSE(hold.IsHeld()) << c.name;
    EXPECT_FLOAT_EQ(hold.Progress(), 0.0f) << c.name << ": the bar is empty again";
  }
}

}  // namespace
}  // namespace screenstest
