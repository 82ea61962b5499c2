/*
 * Isolates a test by swapping process-wide state for the lifetime of one object. The constructor
 * makes a temporary data folder, fixes the build settings and device answers, clears leftover
 * static state and then activates an empty scene. The destructor takes the scene down first, while
 * those overrides still hold, then lifts them and deletes the folder. Because the state is global,
 * two of these must not overlap.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppTypes.h"
#include "shell/GamePlayStatics.h"
#include "app/StoreExit.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineTypes.h"
#include "persistence/Localization.h"

// A fresh run of the game for a test: its own data folder and device, silent audio, no store
// bridge, nothing pressed, and every type registered. The scene is the test's.
class AppRun {
 public:
  // A test that opens the save file itself has to pass this same key, since the constructor
  // installs it as the save cipher key.
  static constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";
  static constexpr const char* kDevice = "app-test-device";

  AppRun() {
    // mkdtemp fills in the X's in place, so it needs a writable string. If it fails, _dataDir
    // stays empty and the destructor removes nothing.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "relicyard-app-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) _dataDir = made;
    RegisterAllTypes();
    _previousSettings = engine::BuildSettings::Current();
    engine::BuildSettings settings;
    settings.productName = "Relic Yard";
    settings.saveCipherKey = kKey;
    settings.saveEncrypted = true;
    engine::BuildSettings::Install(settings);
    engine::Device::OverridePersistentDataPath(_dataDir);
    engine::Device::OverrideUniqueIdentifier(std::string(kDevice));
    engine::Device::OverrideLanguage(engine::SystemLanguage::English);
    engine::Device::OverrideReachability(engine::InternetReachability::NotReachable);
    engine::Device::CancelQuit();
    engine::Audio::Init(engine::Audio::Output::Silent);
    engine::Input::Clear();
    engine::Time::Reset();
    GamePlayStatics::Reset();
    StoreExit::Connect({}, {});
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
  }

  ~AppRun() {
    // Components may still use the statics and overrides while they are destroyed, so they go
    // first; the queue is flushed while the scene object still exists.
    scene->Clear();
    engine::FlushDestroyQueue();
    scene.reset();
    StoreExit::Connect({}, {});
    GamePlayStatics::Reset();
    engine::Input::Clear();
    engine::Device::CancelQuit();
    engine::Device::OverridePersistentDataPath(std::nullopt);
    engine::Device::OverrideUniqueIdentifier(std::nullopt);
    engine::Device::OverrideLanguage(std::nullopt);
    engine::Device::OverrideReachability(std::nullopt);
    engine::BuildSettings::Install(_previousSettings);
    Tessel::Localization::Clear();
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    if (!_dataDir.empty()) std::filesystem::remove_all(_dataDir, ignored);
  }

  AppRun(const AppRun&) = delete;
  AppRun& operator=(const AppRun&) = delete;

  const std::string& DataDir() const { return _dataDir; }

  std::unique_ptr<engine::Scene> scene;

 private:
  std::string _dataDir;
  engine::BuildSettings _previousSettings;
};
