/*
 * Exercises the static Device interface: the stored identifier, the record of web addresses, the
 * quit request, the screen size and internet reachability. Device's state outlives a test, so the
 * fixture gives each test its own directory and undoes overrides afterwards. The identifier tests
 * set the data path again, even to the same directory, to stand for a new start: the next
 * UniqueIdentifier call then has to go by the file there. The last test checks how the build
 * setting behind reachability is parsed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/core/SafeFileWriter.h"

using engine::Device;
using engine::InternetReachability;

namespace {

// Takes the first line without its newline, so a file holding an identifier and "\n" compares
// equal to the bare identifier. A missing or empty file gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  std::string text;
  std::getline(file, text);
  return text;
}

// Upper-case digits do not count, so a 32-character string with "ABCDEF" in it is refused just as
// one of 31 characters is.
bool IsIdentifier(const std::string& text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Each test gets data directories of its own and leaves the device as it found it.
class DeviceTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests that run at the same time apart. Only leftovers are
  // cleared here: the directory is not created, so a test that plants files must create it first.
  void SetUp() override {
    _root = std::filesystem::temp_directory_path() /
            ("relicyard-device-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_root);
  }
  // Runs after a failed ASSERT too. The size set here is the one the screen size test expects to
  // start from, and cancelling the quit request lets the quit test begin with none.
  void TearDown() override {
    Device::OverridePersistentDataPath(std::nullopt);
    Device::OverrideUniqueIdentifier(std::nullopt);
    Device::OverrideReachability(std::nullopt);
    Device::ClearOpenedUrls();
    Device::CancelQuit();
    Device::SetScreenSize(1920, 1080);
    std::filesystem::remove_all(_root);
  }
  std::string Dir(const std::string& name) const { return (_root / name).string(); }

  std::filesystem::path _root;
};

TEST_F(DeviceTest, TheIdentifierIsRandomKeptInTheDataDirectoryAndStable) {
  Device::OverridePersistentDataPath(Dir("first"));
  std::string first = Device::UniqueIdentifier();
  EXPECT_TRUE(IsIdentifier(first)) << first;
  EXPECT_EQ(Device::UniqueIdentifier(), first);
  EXPECT_EQ(ReadAll(Dir("first") + "/device-id"), first);

  // A new start reads it back from the directory.
  Device::OverridePersistentDataPath(Dir("first"));
  EXPECT_EQ(Device::UniqueIdentifier(), first);

  // A directory without an identifier gets a new one, which shows that it belongs to the directory
  // and not to the machine or the process.
  Device::OverridePersistentDataPath(Dir("second"));
  std::string second = Device::UniqueIdentifier();
  EXPECT_TRUE(IsIdentifier(second)) << second;
  EXPECT_NE(second, first);
}

TEST_F(DeviceTest, ACorruptStoredIdentifierIsReplacedAndKept) {
  // In turn: nothing stored, wrong characters and length, 32 digits in upper case, and 31 digits,
  // one short.
  const char* corrupt[] = {"", "not-an-identifier", "0123456789ABCDEF0123456789ABCDEF",
                           "0123456789abcdef0123456789abcde"};
  for (const char* stored : corrupt) {
    std::filesystem::create_directories(Dir("data"));
    std::ofstream(Dir("data") + "/device-id", std::ios::trunc) << stored << "\n";
    // Setting the path again makes Device look at the file just planted instead of answering with
    // the identifier of the previous round.
    Device::OverridePersistentDataPath(Dir("data"));
    std::string identifier = Device::UniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(identifier)) << stored;
    EXPECT_EQ(ReadAll(Dir("data") + "/device-id"), identifier) << stored;
    // A further start must accept the replacement, or the device would change its identifier at
    // each run.
    Device::OverridePersistentDataPath(Dir("data"));
    EXPECT_EQ(Device::UniqueIdentifier(), identifier) << stored;
  }
}

TEST_F(DeviceTest, ALinkPlantedAsTheIdentifierIsReplacedWithoutWritingItsTarget) {
  std::filesystem::create_directories(Dir("data"));
  const std::string target = Dir("precious");
  std::ofstream(target) << "keep me\n";
  std::filesystem::create_symlink(target, Dir("data") + "/device-id");
  // The second link covers a writer that fills a temporary file first: following either link would
  // overwrite the target's text.
  std::filesystem::create_symlink(target, Dir("data") + "/device-id.tmp");
  Device::OverridePersistentDataPath(Dir("data"));
  const std::string identifier = Device::UniqueIdentifier();
  EXPECT_TRUE(IsIdentifier(identifier)) << identifier;
  EXPECT_EQ(ReadAll(target), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(Dir("data") + "/device-id"));
  EXPECT_EQ(ReadAll(Dir("data") + "/device-id"), identifier);
}

TEST_F(DeviceTest, AFullDiskAtFirstStartWarnsAndLeavesNoEmptyIdentifier) {
  Device::OverridePersistentDataPath(Dir("data"));
  engine::LogCapture log;
  // The simulated failure stays on until it is set back to 0, which has to happen before the later
  // start that expects to store its identifier.
  engine::SafeFileWriter::SimulateWriteFailure(ENOSPC);
  const std::string identifier = Device::UniqueIdentifier();
  engine::SafeFileWriter::SimulateWriteFailure(0);
  EXPECT_TRUE(IsIdentifier(identifier)) << "this run still has one";
  // This must stop the test on failure, because back() on an empty list of entries is undefined.
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_NE(log.Entries().back().text.find("cannot keep the device identifier"), std::string::npos)
      << log.Entries().back().text;
  EXPECT_FALSE(std::filesystem::exists(Dir("data") + "/device-id"));
  EXPECT_FALSE(std::filesystem::exists(Dir("data") + "/device-id.tmp"));
  // With room again, the next start keeps a fresh one.
  Device::OverridePersistentDataPath(Dir("data"));
  const std::string next = Device::UniqueIdentifier();
  EXPECT_EQ(ReadAll(Dir("data") + "/device-id"), next);
}

TEST_F(DeviceTest, AnOverriddenIdentifierWinsWithoutTouchingTheDirectory) {
  Device::OverridePersistentDataPath(Dir("data"));
  // The value is not 32 hex digits, which shows that an override is handed out as given, without
  // the check that stored identifiers go through.
  Device::OverrideUniqueIdentifier("fixed-id");
  EXPECT_EQ(Device::UniqueIdentifier(), "fixed-id");
  EXPECT_FALSE(std::filesystem::exists(Dir("data") + "/device-id"));
}

TEST_F(DeviceTest, WebAddressesAreRecordedInsteadOfOpenedUntilTheBrowserIsAllowed) {
  Device::OpenUrl("https://example.org/privacy");
  Device::OpenUrl("https://example.org/support");
  EXPECT_EQ(Device::OpenedUrls(), (std::vector<std::string>{"https://example.org/privacy",
                                                            "https://example.org/support"}));

  engine::LogCapture log;
  Device::OpenUrl("");
  // Still the two addresses from above: the empty one is refused with a warning and not recorded.
  EXPECT_EQ(Device::OpenedUrls().size(), 2u);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "DEVICE: asked to open an empty web address"));
  Device::ClearOpenedUrls();
  EXPECT_TRUE(Device::OpenedUrls().empty());
}

TEST_F(DeviceTest, AnAddressTheSystemCannotOpenGetsOneWarningNamingIt) {
  // No program to open addresses with: an empty search path.
  const char* path = std::getenv("PATH");
  // Copied at once, because the setenv call below may invalidate the pointer that getenv returned.
  const std::string savedPath = path ? path : "";
  ::setenv("PATH", Dir("nothing").c_str(), 1);
  Device::AllowBrowser(true);
  engine::LogCapture log;
  Device::OpenUrl("https://example.org/support");
  // Switched back before the first ASSERT, which could end the test early; TearDown does not reset
  // this, and later tests would then open real addresses.
  Device::AllowBrowser(false);
  ::setenv("PATH", savedPath.c_str(), 1);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_NE(log.Entries()[0].text.find("https://example.org/support"), std::string::npos)
      << log.Entries()[0].text;
}

TEST_F(DeviceTest, QuitIsARequestTheFrameLoopReads) {
  EXPECT_FALSE(Device::QuitRequested());
  // Only a request is recorded, so the process and this test carry on.
  Device::Quit();
  EXPECT_TRUE(Device::QuitRequested());
  Device::CancelQuit();
  EXPECT_FALSE(Device::QuitRequested());
}

TEST_F(DeviceTest, TheScreenSizeIsWhatTheBackEndSetsAndNeverEmpty) {
  EXPECT_EQ(Device::ScreenWidth(), 1920);
  EXPECT_EQ(Device::ScreenHeight(), 1080);
  Device::SetScreenSize(1280, 720);
  EXPECT_EQ(Device::ScreenWidth(), 1280);
  EXPECT_EQ(Device::ScreenHeight(), 720);
  // One bad side refuses the whole call: the valid height of 500 is not taken either, and 1280 by
  // 720 stays.
  Device::SetScreenSize(0, 500);
  EXPECT_EQ(Device::ScreenWidth(), 1280);
  EXPECT_EQ(Device::ScreenHeight(), 720);
}

TEST_F(DeviceTest, ReachabilityFollowsTheRunSettingThenTheBuildSetting) {
  // TearDown does not restore the build settings, so the test has to put this copy back itself
  // once the offline variant has been tried.
  engine::BuildSettings saved = engine::BuildSettings::Current();
  Device::OverrideReachability(InternetReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Device::Reachability(), InternetReachability::ReachableViaLocalAreaNetwork);
  Device::OverrideReachability(InternetReachability::NotReachable);
  EXPECT_EQ(Device::Reachability(), InternetReachability::NotReachable);

  // With the run's override lifted, the build setting is next to decide.
  Device::OverrideReachability(std::nullopt);
  engine::BuildSettings offline = saved;
  offline.internetAccess = false;
  engine::BuildSettings::Install(offline);
  EXPECT_EQ(Device::Reachability(), InternetReachability::NotReachable);

  // Allowed: the answer is the machine's own interfaces.
  engine::BuildSettings::Install(saved);
  // Only reachable or not is compared, since the kind of connection depends on the machine the
  // tests run on.
  EXPECT_EQ(Device::Reachability() != InternetReachability::NotReachable,
            engine::AnyNetworkInterfaceUp());
}

TEST(BuildSettingsInternetTest, TheInternetSettingIsReadAndDefaultsToAllowed) {
  std::string error;
  auto absent = engine::BuildSettings::Parse("{}", &error);
  ASSERT_TRUE(absent) << error;
  EXPECT_TRUE(absent->internetAccess);
  auto off = engine::BuildSettings::Parse(R"({"internetAccess": false})", &error);
  ASSERT_TRUE(off) << error;
  EXPECT_FALSE(off->internetAccess);
  // A value of the wrong type fails the whole parse; it does not fall back to the default of
  // allowed.
  EXPECT_FALSE(engine::BuildSettings::Parse(R"({"internetAccess": "no"})", &error));
}

}  // namespace
