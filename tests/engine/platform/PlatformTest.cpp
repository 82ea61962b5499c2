/*
 * Checks how language codes and names become SystemLanguage values, and how build settings are
 * parsed from JSON text or a file. The language functions differ in how they fail: a locale that
 * is not recognised gives Unknown, while a name or a player's choice gives no value. Parse and
 * LoadFromFile return an empty result and fill in the error text when they refuse their input.
 */
#include <gtest/gtest.h>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/SystemLanguage.h"

using engine::SystemLanguage;

namespace {

// Underscore and hyphen both separate the parts, and an encoding such as ".UTF-8" is ignored. For
// Chinese the region or script decides: CN and Hans give simplified, TW, HK and Hant give
// traditional, and a bare "zh" stays plain Chinese.
TEST(SystemLanguageTest, LocalesMapToTheDeviceLanguage) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  const Case cases[] = {
      {"en_US", SystemLanguage::English},       {"en", SystemLanguage::English},
      {"zh_CN", SystemLanguage::ChineseSimplified}, {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional}, {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional}, {"zh", SystemLanguage::Chinese},
      {"ja_JP", SystemLanguage::Japanese},      {"nb_NO", SystemLanguage::Norwegian},
      {"xx", SystemLanguage::Unknown},          {"", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::SystemLanguageFromLocale(c.locale), c.expected) << c.locale;
  }
}

TEST(SystemLanguageTest, NamesRoundTripAndLetterCaseCounts) {
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_EQ(engine::SystemLanguageFromName("English"), SystemLanguage::English);
  // Names must match letter for letter, so the lowercase form gives no value, just like a language
  // that is not in the list.
  EXPECT_EQ(engine::SystemLanguageFromName("english"), std::nullopt);
  EXPECT_EQ(engine::SystemLanguageFromName("Klingon"), std::nullopt);
}

// Codes and member names are both accepted. "Unknown" is refused although it is a member, since it
// cannot stand for a choice.
TEST(SystemLanguageTest, AChosenLanguageIsACodeOrAMemberName) {
  struct Case {
    const char* choice;
    std::optional<SystemLanguage> expected;
  };
  const Case cases[] = {
      {"en", SystemLanguage::English},          {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh-Hant", SystemLanguage::ChineseTraditional}, {"ja", SystemLanguage::Japanese},
      {"English", SystemLanguage::English},     {"zh", SystemLanguage::Chinese},
      {"klingon", std::nullopt},                {"Unknown", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::SystemLanguageFromChoice(c.choice), c.expected) << c.choice;
  }
}

TEST(BuildSettingsTest, ParsesValuesAndKeepsDefaultsForAbsentKeys) {
  std::string error;
  auto settings = engine::BuildSettings::Parse(
      R"({"productName": "Test Yard", "saveCipherKey": "abc", "saveEncrypted": false})", &error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->productName, "Test Yard");
  EXPECT_EQ(settings->saveCipherKey, "abc");
  EXPECT_FALSE(settings->saveEncrypted);
  // The key is absent from the text above, so this is the default.
  EXPECT_EQ(settings->storeKit, "NONE");
}

TEST(BuildSettingsTest, RejectsMalformedFilesWithAReason) {
  // Three ways to fail: text that is not JSON, JSON whose top level is not an object, and a known
  // key with a value of the wrong type.
  const char* bad[] = {"not json", "[1, 2]", R"({"saveEncrypted": "yes"})"};
  for (const char* text : bad) {
    // Fresh for each text, so a message from the previous pass cannot satisfy the check below.
    std::string error;
    EXPECT_FALSE(engine::BuildSettings::Parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string error;
  EXPECT_FALSE(engine::BuildSettings::LoadFromFile("/nonexistent/settings.json", &error));
  // The message has to name the file, so that a wrong path can be recognised from it.
  EXPECT_NE(error.find("/nonexistent/settings.json"), std::string::npos);
}

TEST(BuildSettingsTest, TheShippedFileIsValidAndHasA32DigitKey) {
  std::string error;
  // The macro is a string literal that joins with the path at compile time, so the file is found
  // whatever the working directory.
  auto settings =
      engine::BuildSettings::LoadFromFile(RELICYARD_SOURCE_DIR "/config/build-settings.json", &error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->productName, "Relic Yard");
  EXPECT_EQ(settings->saveCipherKey.size(), 32u);
  // Decimal digits alone; letters a to f would fail here.
  EXPECT_EQ(settings->saveCipherKey.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace
