#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileAside.h"
#include "engine/platform/TemporaryDirectory.h"
#include "persistence/GameDataManager.h"
#include "persistence/SaveSamples.h"
#include "persistence/UserData.h"

using Tessel::GameDataManager;
using Tessel::XmlSaver;

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The newest file kept aside for path, read whole (a plain file), or empty.
inline std::string NewestAside(const std::string& path) {
  auto kept = engine::FileAside::List(path);
  return kept.empty() ? std::string() : ReadFile(kept.back());
}

// Runs of the game over one data folder, for the save's tests.
class GameDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousSettings = engine::BuildSettings::Current();
    engine::BuildSettings settings;
    settings.productName = "Relic Yard";
    settings.saveCipherKey = kTestKey;
    settings.saveEncrypted = true;
    engine::BuildSettings::Install(settings);
    engine::Device::OverridePersistentDataPath(_directory.Path());
    engine::Device::OverrideUniqueIdentifier(kTestDevice);
  }

  void TearDown() override {
    _scene.reset();
    engine::Device::OverridePersistentDataPath(std::nullopt);
    engine::Device::OverrideUniqueIdentifier(std::nullopt);
    engine::BuildSettings::Install(_previousSettings);
  }

  // A new run of the game: a scene whose managers object carries the progress block. The
  // manager loads as it is created; configure sees it before that.
  GameDataManager& StartGame(const std::function<void(GameDataManager&)>& configure = {},
                             bool withGameData = true) {
    _scene.reset();
    _scene = std::make_unique<engine::Scene>();
    auto root = engine::Object::Create("Managers");
    auto& data = root->AddComponent<UserData>();
    auto& manager = root->AddComponent<GameDataManager>();
    if (withGameData) manager.gameData = &data;
    if (configure) configure(manager);
    _scene->Add(std::move(root));
    return manager;
  }

  std::string SavePath() const { return _directory.Path() + "/relic_yard_save.dat"; }

  // The save file read back as this game would (encrypted, test key), or null.
  std::unique_ptr<UserSerializedData> ReadBackSave() const {
    XmlSaver saver;
    saver.SetEnableEncrypt(true);
    auto text = saver.LoadXML(SavePath(), kTestKey);
    return text ? saver.DeserializeObject<UserSerializedData>(*text) : nullptr;
  }

  void ExpectFreshSaveOnDisk() const {
    auto saved = ReadBackSave();
    ASSERT_TRUE(saved) << ReadFile(SavePath());
    EXPECT_EQ(saved->key, kTestDevice);
    for (int i = 0; i < saved->GetUserCount(); ++i) EXPECT_TRUE(saved->GetUser(i)->List().empty());
  }

  TemporaryDirectory _directory;
  engine::BuildSettings _previousSettings;
  std::unique_ptr<engine::Scene> _scene;
};
