// What survives when the save or the device identifier beside it is damaged: the game keeps
// one good generation back and moves what it cannot use aside, so at most the last step is lost.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileAside.h"
#include "persistence/SaveFixture.h"

namespace {

namespace fs = std::filesystem;

// Lists the first user's relics in stored order. A null block and a block without users both give
// an empty list, so callers cannot tell them apart by it.
std::vector<int> Relics(const UserSerializedData* block) {
  std::vector<int> ids;
  if (block && block->GetUserCount() > 0)
    for (const auto& record : block->GetUser(0)->List()) ids.push_back(record.Id());
  return ids;
}

const std::vector<int> kFiveRelics = {0, 1, 2, 3, 4};
const std::vector<int> kSixRelics = {0, 1, 2, 3, 4, 5};

// Adds a known pair of generations to the save fixture, and a way to see what a new run makes of
// them.
class SaveGenerationsTest : public GameDataManagerTest {
 protected:
  // Two saves, as two restorations make them: the file holds six relics, the previous
  // generation five. Answers the file's bytes.
  std::string PlayTwoSaves() {
    // Clears both generations with remove_all because an earlier case may have left a folder, a
    // FIFO or a link there; a link is removed without touching its target. Files kept aside stay.
    fs::remove_all(SavePath());
    fs::remove_all(PreviousPath());
    GameDataManager& manager = StartGame();
    User& user = manager.Data<UserSerializedData>()->AddUser();
    for (int id : kFiveRelics) user.CulturalRelicUnlocked(id);
    EXPECT_TRUE(manager.Save());
    user.CulturalRelicUnlocked(5);
    // Each save pushes the file before it back one generation, so this one moves the five relics
    // to the previous file and writes six.
    EXPECT_TRUE(manager.Save());
    return ReadFile(SavePath());
  }

  std::string PreviousPath() const { return SavePath() + ".previous"; }
  // Every call is a new run, which ends the one before it and may itself repair or replace files.
  std::vector<int> LoadedRelics() { return Relics(StartGame().Data<UserSerializedData>()); }
};

TEST_F(SaveGenerationsTest, EachSaveKeepsTheOneBeforeIt) {
  PlayTwoSaves();
  EXPECT_EQ(Relics(ReadBackSave().get()), kSixRelics);
  XmlSaver saver;
  saver.SetEnableEncrypt(true);
  auto previous = saver.DeserializeObject<UserSerializedData>(
      *saver.LoadXML(PreviousPath(), kTestKey));
  ASSERT_TRUE(previous);
  EXPECT_EQ(Relics(previous.get()), kFiveRelics);
  EXPECT_TRUE(engine::FileAside::List(SavePath()).empty());
}

// How a file can stop being a save; each makes the game fall back to the previous generation and
// keep the damaged one aside.
struct Damage {
  const char* name;
  // Gets the save's path and its good bytes, and leaves the damaged thing at that path.
  std::function<void(const std::string& path, const std::string& good)> apply;
  // What the file kept aside must be; unset: the damaged bytes themselves.
  std::function<bool(const std::string& kept)> keptAs;
};

// Flips one bit, counted from the lowest: bit 1 turns 'Q' (0x51) into 'S' (0x53). The offset must
// lie inside the string.
std::string Flipped(std::string bytes, size_t offset, int bit) {
  bytes[offset] = static_cast<char>(bytes[offset] ^ (1 << bit));
  return bytes;
}

TEST_F(SaveGenerationsTest, ADamagedSaveFallsBackToThePreviousGenerationAndIsKeptAside) {
  // The old file has to go first, since a folder, FIFO or link cannot be created where something
  // already exists.
  auto replaceBy = [](const std::string& path, auto make) {
    fs::remove(path);
    make(path);
  };
  // Cases with their own check are those whose bytes should not be read back: a FIFO would block,
  // /dev/zero never ends, and 400 MB is a waste. Their checks look at the kept entry itself,
  // without following links.
  const Damage damages[] = {
      {"truncated to half", [](auto& p, auto& g) { WriteFile(p, g.substr(0, g.size() / 2)); }, {}},
      {"truncated by one byte", [](auto& p, auto& g) { WriteFile(p, g.substr(0, g.size() - 1)); }, {}},
      {"empty", [](auto& p, auto&) { WriteFile(p, ""); }, {}},
      {"from another device",
       [](auto& p, auto&) {
         WriteFile(p, *XmlSaver::Encrypt(Replace(kSampleXml, kTestDevice, "other-device"),
                                         kTestKey));
       },
       {}},
      {"a directory",
       [&](auto& p, auto&) { replaceBy(p, [](auto& at) { fs::create_directory(at); }); },
       [](auto& kept) { return fs::is_directory(fs::symlink_status(kept)); }},
      {"a FIFO", [&](auto& p, auto&) { replaceBy(p, [](auto& at) { ::mkfifo(at.c_str(), 0600); }); },
       [](auto& kept) { return fs::is_fifo(fs::symlink_status(kept)); }},
      {"a link to /dev/zero",
       [&](auto& p, auto&) { replaceBy(p, [](auto& at) { fs::create_symlink("/dev/zero", at); }); },
       [](auto& kept) { return fs::read_symlink(kept) == "/dev/zero"; }},
      {"a link to a good save",
       [&](auto& p, auto& g) {
         // The link leads to the good six relics, so loading five shows that it was not followed.
         WriteFile(p + ".elsewhere", g);
         replaceBy(p, [](auto& at) { fs::create_symlink(at + ".elsewhere", at); });
       },
       [](auto& kept) { return fs::is_symlink(fs::symlink_status(kept)); }},
      {"400 MB", [](auto& p, auto&) { fs::resize_file(p, 400u << 20); },
       [](auto& kept) { return fs::file_size(kept) == 400u << 20; }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const std::string good = PlayTwoSaves();
    damage.apply(SavePath(), good);
    // Read only when the bytes are compared later, because reading some of these things would hang
    // the test.
    const std::string damagedBytes = damage.keptAs ? "" : ReadFile(SavePath());
    const size_t asideBefore = engine::FileAside::List(SavePath()).size();
    engine::LogCapture log;
    EXPECT_EQ(LoadedRelics(), kFiveRelics) << "only the last step is lost";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << "the file set aside, the older loaded";
    EXPECT_EQ(Relics(ReadBackSave().get()), kFiveRelics) << "the file is the previous generation";
    auto kept = engine::FileAside::List(SavePath());
    // Files kept aside pile up over the cases, so the count grows by one until it reaches the
    // limit and then stays there.
    ASSERT_EQ(kept.size(), std::min(asideBefore + 1, GameDataManager::kSavesKeptAside));
    if (damage.keptAs) EXPECT_TRUE(damage.keptAs(kept.back()));
    else EXPECT_EQ(ReadFile(kept.back()), damagedBytes);
  }
}

TEST_F(SaveGenerationsTest, NoSingleBitFlipLosesMoreThanTheLastStep) {
  const std::string good = PlayTwoSaves(), previous = ReadFile(PreviousPath());
  size_t harmless = 0, fellBack = 0;
  // A step of 7 visits all four letter positions of a Base64 group (0, 3, 2, 1) and moves the
  // flipped bit on by one each time, because 7 leaves 1 when divided by 6.
  for (size_t offset = 0; offset < good.size(); offset += 7) {
    const int bit = static_cast<int>(offset % 6);  // Base64 carries six bits a letter
    SCOPED_TRACE("offset " + std::to_string(offset) + " bit " + std::to_string(bit));
    // Both generations as two saves leave them, then the flip.
    WriteFile(PreviousPath(), previous);
    const std::string damaged = Flipped(good, offset, bit);
    WriteFile(SavePath(), damaged);
    const std::vector<int> loaded = LoadedRelics();
    if (loaded == kSixRelics) {
      ++harmless;  // a flip in bits Base64 ignores leaves the same save
      continue;
    }
    ++fellBack;
    EXPECT_EQ(loaded, kFiveRelics);
    EXPECT_EQ(ReadFile(engine::FileAside::List(SavePath()).back()), damaged);
  }
  // These bounds keep the loop honest: enough flips must really have done damage, and harmless
  // ones must stay below a tenth of that number.
  EXPECT_GT(fellBack, 100u);
  EXPECT_LT(harmless, fellBack / 10);
}

// Each damaged generation is kept beside its own path, with one warning apiece.
TEST_F(SaveGenerationsTest, WhenBothGenerationsAreDamagedBothAreKeptAndAFreshSaveBegins) {
  PlayTwoSaves();
  WriteFile(SavePath(), "garbage");
  WriteFile(PreviousPath(), "more garbage");
  engine::LogCapture log;
  EXPECT_TRUE(LoadedRelics().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
  ExpectFreshSaveOnDisk();
  EXPECT_EQ(NewestAside(SavePath()), "garbage");
  EXPECT_EQ(NewestAside(PreviousPath()), "more garbage");
  EXPECT_FALSE(fs::exists(PreviousPath())) << "a fresh save has no generation before it";
}

// Save looks at the file on disk before making it the previous generation. Garbage found there is
// put aside, and the older good generation stays where it is.
TEST_F(SaveGenerationsTest, AFileDamagedWhileTheGameRunsIsNotTakenAsThePreviousGeneration) {
  PlayTwoSaves();
  GameDataManager& manager = StartGame();
  WriteFile(SavePath(), "garbage");
  manager.Data<UserSerializedData>()->GetUser(0)->CulturalRelicUnlocked(6);
  {
    engine::LogCapture log;
    ASSERT_TRUE(manager.Save());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  }
  EXPECT_EQ(NewestAside(SavePath()), "garbage");
  // The previous generation is still the five relics, not the garbage.
  WriteFile(SavePath(), "garbage again");
  // The save with relic 6 was overwritten by the second garbage, so the next run falls back past
  // it to the five relics.
  EXPECT_EQ(LoadedRelics(), kFiveRelics);
}

// The device identifier keys the save; losing it must not lose the progress.
class DeviceIdentifierTest : public SaveGenerationsTest {
 protected:
  // The base fixture pins a fixed identifier. Lifting it afterwards makes the device use the one
  // in its own file.
  void SetUp() override {
    SaveGenerationsTest::SetUp();
    engine::Device::OverrideUniqueIdentifier(std::nullopt);
  }
  // A new run of the program: the identifier is read again from its file.
  std::vector<int> RestartedRelics() {
    // Setting the same folder again is what makes the device drop the identifier it holds; without
    // it the damaged file would go unnoticed.
    engine::Device::OverridePersistentDataPath(_directory.Path());
    return LoadedRelics();
  }
  std::string IdentifierPath() const { return _directory.Path() + "/device-id"; }
};

// The save carries the identifier as its key, so when the identifier file is missing or malformed,
// the value is recovered from there and written back. Whatever unusable thing stood in its place
// is kept aside; a deleted file leaves nothing to keep.
TEST_F(DeviceIdentifierTest, ALostOrDamagedIdentifierIsTakenBackFromTheSave) {
  const struct {
    const char* name;
    std::function<void(const std::string& path, const std::string& id)> apply;
    bool keptAside;
  } cases[] = {
      {"deleted", [](auto& p, auto&) { fs::remove(p); }, false},
      {"empty", [](auto& p, auto&) { WriteFile(p, ""); }, true},
      {"garbage", [](auto& p, auto&) { WriteFile(p, "not an identifier\n"); }, true},
      {"letters in upper case",
       [](auto& p, auto& id) {
         std::string upper = id;
         for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         WriteFile(p, upper + "\n");
       },
       true},
      {"one digit short", [](auto& p, auto& id) { WriteFile(p, id.substr(1) + "\n"); }, true},
      {"a directory", [](auto& p, auto&) { fs::remove(p), fs::create_directory(p); }, true},
      {"a FIFO", [](auto& p, auto&) { fs::remove(p), ::mkfifo(p.c_str(), 0600); }, true},
      {"a link to /dev/zero", [](auto& p, auto&) { fs::remove(p), fs::create_symlink("/dev/zero", p); },
       true},
      {"a megabyte long", [](auto& p, auto& id) { WriteFile(p, id + std::string(1 << 20, 'a')); },
       true},
  };
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.name);
    // Each case starts from an empty folder, so the counts of files kept aside below are exact and
    // not sums over the cases.
    fs::remove_all(_directory.Path());
    fs::create_directories(_directory.Path());
    engine::Device::OverridePersistentDataPath(_directory.Path());
    PlayTwoSaves();
    const std::string id = engine::Device::UniqueIdentifier();
    ASSERT_TRUE(engine::Device::IsWellFormedIdentifier(id));
    damage.apply(IdentifierPath(), id);

    EXPECT_EQ(RestartedRelics(), kSixRelics) << "nothing is lost";
    EXPECT_EQ(engine::Device::UniqueIdentifier(), id);
    EXPECT_EQ(ReadFile(IdentifierPath()), id + "\n") << "the identifier is kept again";
    EXPECT_EQ(engine::FileAside::List(IdentifierPath()).size(), damage.keptAside ? 1u : 0u);
    // The save was good all along and must not be put aside because the identifier was lost.
    EXPECT_TRUE(engine::FileAside::List(SavePath()).empty());
    // And the next run reads it as usual.
    engine::LogCapture log;
    EXPECT_EQ(RestartedRelics(), kSixRelics);
    // Silence shows that the first restart repaired the identifier for good.
    EXPECT_TRUE(log.Entries().empty());
  }
}

// The current save is unreadable, so the identifier has to come from the previous generation,
// along with its five relics.
TEST_F(DeviceIdentifierTest, WithTheIdentifierAndTheSaveLostThePreviousGenerationGivesItBack) {
  PlayTwoSaves();
  const std::string id = engine::Device::UniqueIdentifier();
  fs::remove(IdentifierPath());
  WriteFile(SavePath(), "garbage");
  EXPECT_EQ(RestartedRelics(), kFiveRelics);
  EXPECT_EQ(engine::Device::UniqueIdentifier(), id);
}

// An identifier is taken from a save only when the device's own is lost. If a mere mismatch were
// enough, a copied save would replace both the identifier and the progress.
TEST_F(DeviceIdentifierTest, AKeptIdentifierStillRefusesAnotherDevicesSave) {
  PlayTwoSaves();
  const std::string ours = engine::Device::UniqueIdentifier();
  // The other device's save stands where ours was; ours is the previous generation.
  WriteFile(SavePath(), *XmlSaver::Encrypt(Replace(kSampleXml, kTestDevice,
                                                   "0123456789abcdef0123456789abcdef"),
                                           kTestKey));
  EXPECT_EQ(RestartedRelics(), kFiveRelics) << "the previous generation is ours";
  EXPECT_EQ(engine::Device::UniqueIdentifier(), ours);
  // The other device's save is kept aside and not deleted.
  EXPECT_EQ(engine::FileAside::List(SavePath()).size(), 1u);
}

}  // namespace
