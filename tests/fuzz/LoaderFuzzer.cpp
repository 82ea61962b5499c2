// Feeds arbitrary save files to the save-data store's loader. Whatever the file holds, the game
// must end up with a block of this device: the file's own when it is a readable save of this
// device, otherwise a fresh one that is also on disk. It must never crash, and never log.
//
// The first byte picks how the rest becomes the file:
//   0: the file's bytes as they are, read with encryption on;
//   1: XML text, encrypted with the key before it is written (to reach the XML reader);
//   2: the file's bytes as they are, read with encryption off.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "persistence/GameDataManager.h"
#include "persistence/UserData.h"
#include "persistence/XmlSaver.h"

namespace {

constexpr const char* kKey = "11112222333344445555666677778888";
constexpr const char* kDevice = "test-device-0001";

size_t& LoggedLines() {
  static size_t lines = 0;
  return lines;
}

std::string MakeDataDirectory() {
  const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/relicyard-fuzz-XXXXXX";
  char* made = ::mkdtemp(pattern.data());
  FUZZ_CHECK(made != nullptr);
  return made;
}

// Kept on the heap so that it outlives the clean-up at exit, which removes the folder.
const std::string& DataDirectory() {
  static const std::string* directory = [] {
    std::string made = MakeDataDirectory();
    engine::BuildSettings settings;
    settings.productName = "Relic Yard";
    settings.saveCipherKey = kKey;
    settings.saveEncrypted = true;
    engine::BuildSettings::Install(settings);
    engine::Device::OverridePersistentDataPath(made);
    engine::Device::OverrideUniqueIdentifier(std::string(kDevice));
    engine::Log::SetSink([](const engine::LogEntry& entry) {
      std::fprintf(stderr, "logged: %s\n", entry.text.c_str());
      ++LoggedLines();
    });
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(DataDirectory(), ignored);
    });
    return new std::string(made);
  }();
  return *directory;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& directory = DataDirectory();
  if (size == 0) return 0;
  const int mode = data[0] % 3;
  std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool encrypted = mode != 2;
  if (mode == 1) {
    auto cipher = Tessel::XmlSaver::Encrypt(body, kKey);
    FUZZ_CHECK(cipher.has_value());
    body = *cipher;
  }
  const std::string path = directory + "/relic_yard_save.dat";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << body;
  LoggedLines() = 0;

  bool loadedFromFile = false;
  {
    engine::Scene scene;
    auto root = engine::Object::Create("Managers");
    auto& userData = root->AddComponent<UserData>();
    auto& manager = root->AddComponent<Tessel::GameDataManager>();
    manager.gameData = &userData;
    manager.usingEncrypt = encrypted;
    scene.Add(std::move(root));  // loads

    auto* block = manager.Data<UserSerializedData>();
    FUZZ_CHECK(block != nullptr);
    FUZZ_CHECK(block->key == kDevice);

    // What is on disk now reads back as a block of this device.
    const std::string onDisk = ReadFile(path);
    loadedFromFile = onDisk == body;
    Tessel::XmlSaver saver;
    saver.SetEnableEncrypt(encrypted);
    auto text = saver.LoadXML(path, kKey);
    FUZZ_CHECK(text.has_value());
    auto fromDisk = saver.DeserializeObject<UserSerializedData>(*text);
    FUZZ_CHECK(fromDisk != nullptr);
    FUZZ_CHECK(fromDisk->key == kDevice);
    if (!loadedFromFile) {
      // A fresh block: no progress at all.
      for (int i = 0; i < fromDisk->GetUserCount(); ++i) {
        FUZZ_CHECK(fromDisk->GetUser(i)->List().empty());
      }
      FUZZ_CHECK(block->GetUserCount() == 0);
    }

    // Whatever was loaded is saved and read back unchanged.
    const std::string once = saver.SerializeObject(*block);
    auto again = saver.DeserializeObject<UserSerializedData>(once);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(saver.SerializeObject(*again) == once);
  }
  FUZZ_CHECK(LoggedLines() == 0);
  return 0;
}
