#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/MonoSingleton.h"
#include "persistence/GameData.h"
#include "persistence/XmlSaver.h"

namespace Tessel {

// Owns the save file: loads it when the component is created, checks that it was written on
// this device, hands the block to the game and writes it back when asked. Nothing a child made
// is lost to one damaged file: before a save replaces the file, the good file it replaces is
// kept as the previous generation; a file that cannot be used (damaged, not a regular file, too
// large, or from another device) is moved aside, never overwritten, and the previous generation
// is loaded instead.
class GameDataManager : public MonoSingleton<GameDataManager> {
 public:
  static constexpr std::string_view kTypeName = "GameDataManager";

  // The serializer and cipher.
  XmlSaver xs;
  // Whether the file is encrypted, and the cipher key (its 32 UTF-8 bytes are the AES-256 key).
  // Both start from the build settings; a scene may switch encryption off.
  bool usingEncrypt;
  std::string encrypt32ByteKey;
  // The component whose block is saved; without one, Load and Save do nothing.
  engine::Ref<GameData> gameData;

  GameDataManager();
  static void Describe(engine::TypeBuilder<GameDataManager>& type);

  // The persistent data directory, "/" and the file name.
  std::string DataFileFullPath() const;

  // Where the save before the last one is kept.
  std::string PreviousFileFullPath() const;

  // Reads the file into the carried block, falling back to the previous generation; only when
  // neither can be used is a fresh block with this device's identifier written.
  void Load();
  // Writes the carried block as the file's whole new content, keeping the file it replaces as
  // the previous generation; false when nothing was written.
  bool Save();

  static constexpr size_t kSavesKeptAside = 3;

  // The carried block if it is a T.
  template <typename T>
  T* Data() const {
    GameData* data = gameData.Get();
    return data ? dynamic_cast<T*>(data->Data()) : nullptr;
  }

  static std::string GetDataPath();
  // The product name with spaces as "_", lower-cased, as "{0}_save.dat".
  static std::string BuildDataFileName();

  // Starting again keeps the old progress: the save file is moved aside under this name
  // (replacing one set aside before) and can be moved back once. Both are single renames, so a
  // crash leaves either name whole. False when there was nothing to move.
  std::string SetAsideFileFullPath() const;
  bool SetSaveAside();
  bool BringBackSetAsideSave();

 protected:
  void Awake() override;

 private:
  enum class FileState { kMissing, kGood, kForeign, kUnusable };
  struct ReadFile {
    FileState state = FileState::kMissing;
    std::unique_ptr<GameSerializableData> block;
    std::string bytes;
    std::string why;  // for an unusable file
  };
  ReadFile Read(const std::string& path, const GameSerializableData& ofType);
  // Takes the device identifier back from a file that reads well, when this run had to make one
  // (the identifier's file was lost or damaged): the file then counts as this device's.
  void AdoptIdentifierOf(ReadFile& file);
  void KeepAside(const std::string& path, const std::string& why);
  bool CipherKeyFits() const;
};

}  // namespace Tessel
