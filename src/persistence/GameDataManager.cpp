#include "persistence/GameDataManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"

namespace Tessel {

GameDataManager::GameDataManager()
    : usingEncrypt(engine::BuildSettings::Current().saveEncrypted),
      encrypt32ByteKey(engine::BuildSettings::Current().saveCipherKey) {}

// The key is not an authored field, so no scene or prefab file ever holds it: it comes only
// from the build settings.
void GameDataManager::Describe(engine::TypeBuilder<GameDataManager>& type) {
  type.Field("usingEncrypt", &GameDataManager::usingEncrypt)
      .Field("gameData", &GameDataManager::gameData);
}

void GameDataManager::Awake() {
  // Load resets the carried block and stamps it with this device's identifier first.
  Load();
}

std::string GameDataManager::DataFileFullPath() const {
  return GetDataPath() + "/" + BuildDataFileName();
}

void GameDataManager::Load() {
  GameData* data = gameData.Get();
  if (!data) return;
  GameSerializableData* carried = data->Data();
  if (!carried) {
    // Without a block there is no type to read the file as, nor anything to write.
    engine::Log::Warning("The save data component carries no block; nothing is loaded.",
                         &data->GetObject());
    return;
  }
  const std::string device = engine::Device::UniqueIdentifier();
  carried->Reset();
  carried->key = device;

  const std::string path = DataFileFullPath();
  if (XmlSaver::hasFile(path)) {
    xs.SetEnableEncrypt(usingEncrypt);
    std::unique_ptr<GameSerializableData> loaded;
    if (auto text = xs.LoadXML(path, encrypt32ByteKey)) {
      loaded = xs.DeserializeObject(*text, *carried);
    }
    if (loaded && loaded->key == device) {
      data->SetData(std::move(loaded));
      return;
    }
    // Unreadable, or written on another device: start afresh.
    carried->Reset();
  }
  Save();
}

bool GameDataManager::Save() {
  GameData* data = gameData.Get();
  if (!data || !data->Data()) return false;
  xs.SetEnableEncrypt(usingEncrypt);
  std::string text = xs.SerializeObject(*data->Data());
  return xs.CreateXML(DataFileFullPath(), text, encrypt32ByteKey);
}

std::string GameDataManager::GetDataPath() { return engine::Device::PersistentDataPath(); }

std::string GameDataManager::BuildDataFileName() {
  std::string name = engine::Device::ProductName();
  std::replace(name.begin(), name.end(), ' ', '_');
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name + "_save.dat";
}

std::string GameDataManager::SetAsideFileFullPath() const { return DataFileFullPath() + ".set-aside"; }

bool GameDataManager::SetSaveAside() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(DataFileFullPath(), error)))
    return false;
  std::filesystem::rename(DataFileFullPath(), SetAsideFileFullPath(), error);
  return !error;
}

bool GameDataManager::BringBackSetAsideSave() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(SetAsideFileFullPath(), error)))
    return false;
  std::filesystem::rename(SetAsideFileFullPath(), DataFileFullPath(), error);
  return !error;
}

}  // namespace Tessel
