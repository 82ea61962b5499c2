#include "persistence/GameDataManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileAside.h"
#include "engine/core/SafeFileReader.h"
#include "engine/core/SafeFileWriter.h"

namespace Tessel {
namespace {

// Renames a file the game wrote, never a link or anything else planted at its place.
bool RenameRegularFile(const std::string& from, const std::string& to) {
  if (!engine::SafeFileReader::IsRegularFile(from)) return false;
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

}  // namespace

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

std::string GameDataManager::PreviousFileFullPath() const { return DataFileFullPath() + ".previous"; }

bool GameDataManager::CipherKeyFits() const {
  return !usingEncrypt || encrypt32ByteKey.size() == 32;
}

GameDataManager::ReadFile GameDataManager::Read(const std::string& path,
                                                const GameSerializableData& ofType) {
  ReadFile file;
  std::string error;
  switch (engine::SafeFileReader::Read(path, XmlSaver::kMaxFileBytes, &file.bytes, &error)) {
    case engine::SafeFileReader::Result::kMissing:
      return file;
    case engine::SafeFileReader::Result::kRead:
      break;
    default:
      file.state = FileState::kUnusable;
      file.why = error;
      return file;
  }
  xs.SetEnableEncrypt(usingEncrypt);
  if (auto text = xs.TextOfFile(file.bytes, encrypt32ByteKey))
    file.block = xs.DeserializeObject(*text, ofType);
  if (!file.block) {
    file.state = FileState::kUnusable;
    file.why = path + " cannot be read as a save";
    return file;
  }
  file.state = file.block->key == engine::Device::UniqueIdentifier() ? FileState::kGood
                                                                     : FileState::kForeign;
  if (file.state == FileState::kForeign) file.why = path + " was written on another device";
  return file;
}

void GameDataManager::AdoptIdentifierOf(ReadFile& file) {
  if (file.state == FileState::kForeign && engine::Device::IdentifierMadeAfresh() &&
      engine::Device::AdoptIdentifier(file.block->key)) {
    engine::Log::Warning("The device identifier was lost; it is taken back from the save.");
    file.state = FileState::kGood;
  }
}

void GameDataManager::KeepAside(const std::string& path, const std::string& why) {
  std::string error;
  auto moved = engine::FileAside::MoveAside(path, kSavesKeptAside, &error);
  engine::Log::Warning("The save cannot be used (" + why + "); " +
                       (moved ? "it is kept as " + *moved : error));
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
  carried->Reset();
  carried->key = engine::Device::UniqueIdentifier();
  if (!CipherKeyFits()) {
    // The build is wrong, not the files: they are left as they are for a build that can read them.
    engine::Log::Error("The save cannot be read or written: the cipher key is not 32 bytes long.");
    return;
  }

  const std::string path = DataFileFullPath(), previous = PreviousFileFullPath();
  ReadFile current = Read(path, *carried);
  AdoptIdentifierOf(current);
  if (current.state == FileState::kGood) {
    data->SetData(std::move(current.block));
    return;
  }
  if (current.state != FileState::kMissing) KeepAside(path, current.why);

  ReadFile older = Read(previous, *carried);
  AdoptIdentifierOf(older);
  if (older.state == FileState::kGood) {
    engine::Log::Warning("The save before the last one is loaded from " + previous + ".");
    data->SetData(std::move(older.block));
  } else {
    if (older.state != FileState::kMissing) KeepAside(previous, older.why);
    carried = data->Data();
    carried->Reset();
    carried->key = engine::Device::UniqueIdentifier();
  }
  Save();
}

bool GameDataManager::Save() {
  GameData* data = gameData.Get();
  if (!data || !data->Data()) return false;
  if (!CipherKeyFits()) {
    engine::Log::Error("The save data cannot be encrypted: the cipher key is not 32 bytes long.");
    return false;
  }
  // The file about to be replaced becomes the previous generation when it is good; a file that
  // is not is kept aside, so neither a damaged nor a foreign file is ever overwritten.
  const std::string path = DataFileFullPath();
  ReadFile current = Read(path, *data->Data());
  if (current.state == FileState::kGood) {
    std::string error;
    if (!engine::SafeFileWriter::Write(PreviousFileFullPath(), current.bytes, {}, &error))
      engine::Log::Warning("The previous save cannot be kept: " + error);
  } else if (current.state != FileState::kMissing) {
    KeepAside(path, current.why);
  }
  xs.SetEnableEncrypt(usingEncrypt);
  std::string text = xs.SerializeObject(*data->Data());
  return xs.CreateXML(path, text, encrypt32ByteKey);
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

bool GameDataManager::SetSaveAside() { return RenameRegularFile(DataFileFullPath(), SetAsideFileFullPath()); }

bool GameDataManager::BringBackSetAsideSave() {
  return RenameRegularFile(SetAsideFileFullPath(), DataFileFullPath());
}

}  // namespace Tessel
