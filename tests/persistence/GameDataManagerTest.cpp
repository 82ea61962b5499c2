/*
 * Tests how a game run loads, replaces and writes its encrypted save. Each test prepares the file
 * in a temporary folder and calls StartGame, which loads while it puts the manager into a new
 * scene. It then compares the block in memory, the file on disk, the files kept aside and the
 * captured log. StartGame destroys the scene before it, so managers, blocks and users from an
 * earlier run must not be used after the next call.
 */
#include "persistence/GameDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileAside.h"
#include "persistence/Aes256Ecb.h"
#include "persistence/Base64.h"
#include "persistence/SaveFixture.h"

namespace {

TEST_F(GameDataManagerTest, TheFirstRunWritesAFreshEncryptedFile) {
  engine::LogCapture log;
  GameDataManager& manager = StartGame();
  EXPECT_EQ(manager.DataFileFullPath(), SavePath());
  std::string content = ReadFile(SavePath());
  ASSERT_FALSE(content.empty());
  // Decode accepts only canonical Base64, so even one trailing newline in the file would make this
  // fail.
  EXPECT_TRUE(Tessel::Base64::Decode(content)) << "one line of Base64, no line break";
  auto saved = ReadBackSave();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->key, kTestDevice);
  EXPECT_EQ(saved->GetUserCount(), 0);
  ASSERT_NE(manager.Data<UserSerializedData>(), nullptr);
  EXPECT_EQ(manager.Data<UserSerializedData>()->key, kTestDevice);
  // A missing file is the normal first start and logs nothing, unlike an unusable one, which costs
  // a warning.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(GameDataManagerTest, LoadsTheFileOfThisDeviceWithoutRewritingIt) {
  // Whitespace the writer would never produce shows whether the file was written again.
  std::string spaced = Replace(kSampleXml, "<_users>", "\n  <_users>");
  // The exact bytes are kept so that the later comparison notices a rewrite, even one that saves
  // the same data.
  std::string content = *XmlSaver::Encrypt(spaced, kTestKey);
  WriteFile(SavePath(), content);

  GameDataManager& manager = StartGame();
  auto* block = manager.Data<UserSerializedData>();
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->GetUserCount(), 1);
  EXPECT_EQ(block->GetUser(0)->List(), MakeSampleBlock().GetUser(0)->List());
  EXPECT_EQ(ReadFile(SavePath()), content);

  // The second load of the start-up sequence reads the same contents again.
  manager.Load();
  // The block is asked for again instead of going through the pointer taken before Load, so the
  // check does not depend on that block surviving the reload.
  EXPECT_EQ(manager.Data<UserSerializedData>()->GetUser(0)->List(),
            MakeSampleBlock().GetUser(0)->List());
}

// Cuts the cipher bytes and not their text, then encodes them again, so the result is valid Base64
// and the damage can only show after decoding. The count must stay below the cipher's length,
// because resize would otherwise append zero bytes.
std::string EncryptedPrefix(size_t bytes) {
  std::string cipher = *XmlSaver::Encrypt(kSampleXml, kTestKey);
  auto raw = *Tessel::Base64::Decode(cipher);
  raw.resize(bytes);
  return Tessel::Base64::Encode(raw);
}

// The content is a std::string and not a C string because one case holds a zero byte, which would
// end a C string early.
struct BadFile {
  const char* name;
  std::string content;
};

// All cases share one folder, so each start adds a file to those kept aside, and the last check
// can see that the older ones are dropped.
TEST_F(GameDataManagerTest, AnUnusableOnlyFileIsKeptAsideAndAFreshOneWritten) {
  std::string edited = kSampleCipherText;
  // Swaps one letter for another of the Base64 alphabet, whichever is not there already, so the
  // text still decodes and only the cipher differs. Letter 400 opens group 100, which carries
  // bytes 300 to 302.
  edited[400] = edited[400] == 'Q' ? 'R' : 'Q';
  // The truncations fail at different depths. 401 letters are no multiple of four, so Base64
  // refuses them. 400 letters decode to 300 bytes, which is no multiple of the 16-byte AES block.
  // 320 bytes are exactly 20 blocks, so the loss shows only in what comes out of decryption. The
  // case of another device decrypts and parses well, and is refused for its key alone.
  const BadFile cases[] = {
      {"another device",
       *XmlSaver::Encrypt(Replace(kSampleXml, kTestDevice, "other-device"), kTestKey)},
      {"another key", *XmlSaver::Encrypt(kSampleXml, "99999999999999999999999999999999")},
      {"truncated inside Base64", kSampleCipherText.substr(0, 401)},
      {"truncated on a Base64 group", kSampleCipherText.substr(0, 400)},
      {"truncated on a cipher block", EncryptedPrefix(320)},
      {"edited in the middle", edited},
      {"edited at the end", kSampleCipherText + "x"},
      {"a line break added", kSampleCipherText + "\n"},
      {"plain XML", kSampleXml},
      {"empty", ""},
      {"binary", std::string("\0\x01\x02\xFF\xFE", 5)},
      {"another block type",
       *XmlSaver::Encrypt(Replace(Replace(kSampleXml, "<UserSerializedData ", "<OtherData "),
                                  "</UserSerializedData>", "</OtherData>"),
                          kTestKey)},
      {"a value that is no number",
       *XmlSaver::Encrypt(Replace(kSampleXml, "<_id>3</_id>", "<_id>three</_id>"), kTestKey)},
      {"malformed XML", *XmlSaver::Encrypt(Replace(kSampleXml, "</User>", "</Usr>"), kTestKey)},
  };
  for (const BadFile& bad : cases) {
    SCOPED_TRACE(bad.name);
    WriteFile(SavePath(), bad.content);
    engine::LogCapture log;
    GameDataManager& manager = StartGame();
    auto* block = manager.Data<UserSerializedData>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->key, kTestDevice);
    EXPECT_EQ(block->GetUserCount(), 0);
    ExpectFreshSaveOnDisk();
    EXPECT_EQ(NewestAside(SavePath()), bad.content) << "the unusable file is kept, not overwritten";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  }
  // Fourteen cases each put a file aside, yet the list stops at the limit.
  EXPECT_EQ(engine::FileAside::List(SavePath()).size(), GameDataManager::kSavesKeptAside)
      << "only the newest few are kept aside";
}

// When a reload fails, the users stay in the block but lose their records, and that emptied block
// is what gets written. The save on disk therefore counts one user with an empty list, not zero
// users.
TEST_F(GameDataManagerTest, AFailedReloadEmptiesTheUsersButKeepsThem) {
  WriteFile(SavePath(), kSampleCipherText);
  GameDataManager& manager = StartGame();
  ASSERT_EQ(manager.Data<UserSerializedData>()->GetUserCount(), 1);
  WriteFile(SavePath(), "garbage");
  manager.Load();
  auto* block = manager.Data<UserSerializedData>();
  ASSERT_EQ(block->GetUserCount(), 1);
  EXPECT_TRUE(block->GetUser(0)->List().empty());
  ExpectFreshSaveOnDisk();
  EXPECT_EQ(ReadBackSave()->GetUserCount(), 1);
}

TEST_F(GameDataManagerTest, WithEncryptionOffTheFileIsPlainXmlThatAnEncryptedRunReplaces) {
  WriteFile(SavePath(), *XmlSaver::Encrypt(kSampleXml, kTestKey));
  // The flag is set through configure because the first load happens inside StartGame; set
  // afterwards, it would come too late for that load.
  GameDataManager& plainRun = StartGame([](GameDataManager& m) { m.usingEncrypt = false; });
  // The encrypted file is unreadable as XML, so it was replaced by a fresh plain one.
  std::string content = ReadFile(SavePath());
  EXPECT_TRUE(content.starts_with("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"))
      << content;
  plainRun.Data<UserSerializedData>()->AddUser().CulturalRelicUnlocked(2);
  ASSERT_TRUE(plainRun.Save());
  XmlSaver plain;
  auto saved = plain.DeserializeObject<UserSerializedData>(ReadFile(SavePath()));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->GetUser(0)->IsCulturalRelicUnlocked(2));

  // The plain XML cannot be decrypted, so this run starts with no users and relic 2 is not carried
  // over. The reference plainRun is dead from here on.
  GameDataManager& encryptedRun = StartGame();
  EXPECT_EQ(encryptedRun.Data<UserSerializedData>()->GetUserCount(), 0);
  ExpectFreshSaveOnDisk();
}

TEST_F(GameDataManagerTest, ASaveInterruptedBeforeTheRenameLeavesThePreviousSave) {
  WriteFile(SavePath(), kSampleCipherText);
  GameDataManager& manager = StartGame();
  User& user = *manager.Data<UserSerializedData>()->GetUser(0);
  user.CulturalRelicUnlocked(5);
  user.RoadmapCarPositionChanged(5, 0.75f);
  // The hook is called before the new file takes the save's place, and answering false gives up
  // there. It is set on this manager's own saver, so the restarted game below saves without it.
  manager.xs.SetBeforeReplace([] { return false; });  // the power fails here
  {
    engine::LogCapture log;
    EXPECT_FALSE(manager.Save());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }

  // The next start finds the previous save whole.
  GameDataManager& restarted = StartGame();
  // This user belongs to the new run; the one changed above went away with its scene. Relic 5 was
  // only ever in memory, so it must be missing here.
  const User& loaded = *restarted.Data<UserSerializedData>()->GetUser(0);
  EXPECT_EQ(loaded.List(), MakeSampleBlock().GetUser(0)->List());
  EXPECT_FALSE(loaded.IsCulturalRelicUnlocked(5));

  // And saving works again, over the leftover of the interrupted one.
  restarted.Data<UserSerializedData>()->GetUser(0)->CulturalRelicUnlocked(5);
  ASSERT_TRUE(restarted.Save());
  EXPECT_TRUE(ReadBackSave()->GetUser(0)->IsCulturalRelicUnlocked(5));
  // The finished save has renamed the temporary file into place, so none may remain.
  EXPECT_FALSE(std::filesystem::exists(engine::SafeFileWriter::TemporaryPath(SavePath())));
}

// AES-256 needs a key of 32 bytes and this one has five. The good save must stay in place byte for
// byte, since a wrong key says nothing about the file.
TEST_F(GameDataManagerTest, AKeyThatDoesNotFitWritesNothing) {
  WriteFile(SavePath(), kSampleCipherText);
  engine::LogCapture log;
  GameDataManager& manager = StartGame([](GameDataManager& m) { m.encrypt32ByteKey = "short"; });
  // The file cannot be read with this key, and the fresh block cannot be written with it.
  EXPECT_EQ(manager.Data<UserSerializedData>()->GetUserCount(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(ReadFile(SavePath()), kSampleCipherText);
}

TEST_F(GameDataManagerTest, TheSettingsComeFromTheBuild) {
  GameDataManager& manager = StartGame();
  EXPECT_EQ(manager.encrypt32ByteKey, kTestKey);
  EXPECT_TRUE(manager.usingEncrypt);
  engine::BuildSettings settings = engine::BuildSettings::Current();
  // Starts from a copy of the current settings so that only this switch changes. The installed
  // settings are global; TearDown puts the earlier ones back.
  settings.saveEncrypted = false;
  engine::BuildSettings::Install(settings);
  EXPECT_FALSE(StartGame().usingEncrypt);
}

// The name is put in lower case and each space becomes its own underscore, without merging: the
// two spaces in "My  Big GAME" give "my__big_game", and then "_save.dat" is added.
TEST_F(GameDataManagerTest, TheFileNameComesFromTheProductName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Relic Yard", "relic_yard_save.dat"},
      {"My  Big GAME", "my__big_game_save.dat"},
      {"game", "game_save.dat"},
  };
  for (const auto& [product, file] : cases) {
    engine::BuildSettings settings = engine::BuildSettings::Current();
    settings.productName = product;
    engine::BuildSettings::Install(settings);
    EXPECT_EQ(GameDataManager::BuildDataFileName(), file);
  }
  EXPECT_EQ(GameDataManager::GetDataPath(), _directory.Path());
}

// With no carrier for the block there is nothing to fill or write: Save answers false, Load does
// nothing visible, and no file appears.
TEST_F(GameDataManagerTest, WithoutGameDataNothingIsLoadedOrSaved) {
  GameDataManager& manager = StartGame({}, false);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_FALSE(manager.Save());
  manager.Load();
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_EQ(manager.Data<UserSerializedData>(), nullptr);
}

TEST_F(GameDataManagerTest, IsTheScenesSingleton) {
  GameDataManager& manager = StartGame();
  EXPECT_EQ(GameDataManager::Instance(), &manager);
  // Both ways lead to the same block, so a change made through one is seen through the other.
  EXPECT_EQ(GameDataManager::Instance()->Data<UserSerializedData>(), manager.gameData->Data());
}

TEST_F(GameDataManagerTest, ABlocklessCarrierIsLeftAlone) {
  GameDataManager& manager = StartGame();
  std::string before = ReadFile(SavePath());
  // The carrier stays but its block is gone. Load must neither make a new block's save nor touch
  // the good file, and the two calls together log a single warning.
  manager.gameData->SetData(nullptr);
  engine::LogCapture log;
  manager.Load();
  EXPECT_FALSE(manager.Save());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(ReadFile(SavePath()), before);
}

}  // namespace
