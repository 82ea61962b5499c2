// The parents' settings file: what it reads back, and what it makes of files it cannot trust.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Device.h"
#include "persistence/ParentSettings.h"

namespace {

// Gives each test an empty folder of its own as the persistent data path, and removes it
// afterwards.
class ParentSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "relicyard-settings-XXXXXX").string();
    // mkdtemp writes the unique name over the X letters in place, so it needs the string's
    // writable buffer, and the path is known only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    engine::Device::OverridePersistentDataPath(dir);
  }
  void TearDown() override {
    engine::Device::OverridePersistentDataPath(std::nullopt);
    std::filesystem::remove_all(dir);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next Load.
  void Write(const std::string& text) { std::ofstream(ParentSettings::FilePath()) << text; }

  std::string dir;
};

TEST_F(ParentSettingsTest, EveryChoiceReadsBackFromTheFile) {
  EXPECT_EQ(ParentSettings::Load(), ParentSettings{}) << "no file: music and sounds on, the device's language";
  for (auto language : {std::optional<engine::SystemLanguage>{},
                        std::optional{engine::SystemLanguage::ChineseSimplified},
                        std::optional{engine::SystemLanguage::ChineseTraditional},
                        std::optional{engine::SystemLanguage::English}}) {
    // Bit 0 stands for music and bit 1 for sounds, so 2 means music off and sounds on. With four
    // languages that makes 16 combinations.
    for (int bits = 0; bits < 4; ++bits) {
      ParentSettings settings;
      settings.music = bits & 1;
      settings.sounds = bits & 2;
      settings.language = language;
      ASSERT_TRUE(settings.Save());
      EXPECT_EQ(ParentSettings::Load(), settings) << settings.ToText();
    }
  }
  EXPECT_EQ(std::filesystem::path(ParentSettings::FilePath()).parent_path(), dir);
}

// Each line is judged on its own, and a bad one does not spoil the others. Values must match
// exactly: "0" does not turn sounds off and "english" is no language. Windows line ends and a last
// line without a newline are accepted.
TEST_F(ParentSettingsTest, LinesItDoesNotUnderstandKeepTheirDefaults) {
  const struct {
    const char* text;
    bool music, sounds;
    std::optional<engine::SystemLanguage> language;
  } cases[] = {
      {"music=off\r\nsounds=off\r\nlanguage=English\r\n", false, false, engine::SystemLanguage::English},
      {"music=maybe\nsounds=0\nlanguage=Japanese\n", true, true, std::nullopt},
      {"language=english\nvolume=11\n=\nmusic\n", true, true, std::nullopt},
      {"sounds=off", true, false, std::nullopt},
      {"\xEF\xBB\xBF\x00\xFF garbage", true, true, std::nullopt},
  };
  for (const auto& c : cases) {
    Write(c.text);
    const ParentSettings read = ParentSettings::Load();
    EXPECT_EQ(read.music, c.music) << c.text;
    EXPECT_EQ(read.sounds, c.sounds) << c.text;
    EXPECT_EQ(read.language, c.language) << c.text;
  }
}

TEST_F(ParentSettingsTest, ALinkAFolderOrAHugeFileGivesTheDefaults) {
  // The target holds values unlike the defaults, so following the link would show.
  const std::string target = dir + "/elsewhere.txt";
  std::ofstream(target) << "music=off\nsounds=off\n";
  std::filesystem::create_symlink(target, ParentSettings::FilePath());
  EXPECT_EQ(ParentSettings::Load(), ParentSettings{}) << "a link is not followed";
  // Saving replaces the link, and its target is left alone.
  ParentSettings quiet;
  quiet.music = false;
  ASSERT_TRUE(quiet.Save());
  EXPECT_FALSE(std::filesystem::is_symlink(ParentSettings::FilePath()));
  EXPECT_EQ(ParentSettings::Load(), quiet);
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "music=off\nsounds=off\n");

  std::filesystem::remove(ParentSettings::FilePath());
  // The text is ten bytes over the limit and its first line is valid, so getting the defaults
  // proves that nothing of it was used.
  Write("music=off\n" + std::string(ParentSettings::kMaxFileBytes, '#'));
  EXPECT_EQ(ParentSettings::Load(), ParentSettings{}) << "too large to be read";

  std::filesystem::remove(ParentSettings::FilePath());
  std::filesystem::create_directory(ParentSettings::FilePath());
  EXPECT_EQ(ParentSettings::Load(), ParentSettings{});
  EXPECT_FALSE(quiet.Save()) << "a folder in the way is not replaced";
}

}  // namespace
