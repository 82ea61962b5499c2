#pragma once

// The fixture scene with the start screen, the settings screen and the parental gate, registered
// as the UI manager would at start-up and stepped frame by frame at 1/60 s.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "app/screens/ParentLock.h"
#include "app/screens/ScreenTypes.h"
#include "app/screens/SettingScreen.h"
#include "app/screens/StartScreen.h"
#include "app/store/StoreTypes.h"
#include "engine/assets/AssetCache.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/Localization.h"
#include "shell/GamePlayStatics.h"
#include "shell/UIController.h"
#include "shell/UIManager.h"
#include "support/AuthoredFields.h"

namespace screenstest {

inline const std::string kContent = RELICYARD_SOURCE_DIR "/content";
inline const std::string kSettings = RELICYARD_SOURCE_DIR "/config/build-settings.json";
constexpr float kFrame = 1.0f / 60.0f;

class ScreensFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    scene.reset();
    engine::Device::OverridePersistentDataPath(std::nullopt);
    std::error_code ignored;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ignored);
    engine::Tweens::Reset();
    engine::Device::OverrideLanguage(std::nullopt);
    GamePlayStatics::Reset();
    engine::Device::ClearOpenedUrls();
    Tessel::Localization::Clear();
  }

  // Loads the fixture scene on a device in this language and registers every screen.
  void Load(engine::SystemLanguage language = engine::SystemLanguage::English) {
    RegisterAllTypes();
    engine::AssetCache::Shared().SetRoot(kContent);
    std::string error;
    auto settings = engine::BuildSettings::LoadFromFile(kSettings, &error);
    ASSERT_TRUE(settings) << error;
    engine::BuildSettings::Install(*settings);
    engine::Time::Reset();
    engine::Tweens::Reset();
    engine::Random::Seed(7);
    Tessel::Localization::Clear();
    engine::Device::ClearOpenedUrls();
    engine::Device::OverrideLanguage(language);
    // The parents' corner keeps its settings and finds the paintings in a folder of the test's.
    if (dataDir.empty()) {
      std::string pattern =
          (std::filesystem::temp_directory_path() / "relicyard-screens-XXXXXX").string();
      if (char* made = ::mkdtemp(pattern.data())) dataDir = made;
    }
    engine::Device::OverridePersistentDataPath(dataDir);
    GamePlayStatics::_language = language;
    engine::Canvas::SetScreenSize({1920, 1080});

    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
    engine::ContentLoader loader(kContent);
    ASSERT_TRUE(loader.LoadScene("scenes/screens-demo.scene.json", *scene));
    for (const auto& problem : loader.Problems()) ADD_FAILURE() << problem.ToString();
    Tessel::Localization::SetLocale(language);
    scene->RunPendingStarts();
    UIManager::Instance()->Init();
    start = UIManager::Instance()->Controller<StartScreen>("StartScreen");
    settingsScreen = UIManager::Instance()->Controller<SettingScreen>("SettingScreen");
    gate = UIManager::Instance()->Controller<ParentLock>("ParentLock");
    ASSERT_TRUE(start && settingsScreen && gate);
  }

  // One frame: the fingers, the engine's updates, the UI manager's tick, then the tweens.
  void Frame(const std::vector<engine::Touch>& touches = {}) {
    engine::Time::BeginFrame(kFrame);
    if (auto* events = engine::EventSystem::Current()) events->Process(touches);
    scene->RunPendingStarts();
    scene->Update();
    UIManager::Instance()->OnUpdate();
    engine::Tweens::Update();
    engine::FlushDestroyQueue();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // By its path from a root, hidden objects included.
  engine::Object& Object(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    engine::Object* object = nullptr;
    for (const auto& root : scene->Roots()) {
      if (root->Name() != rootName) continue;
      object = slash == std::string::npos ? root.get() : root->Find(path.substr(slash + 1));
      break;
    }
    EXPECT_TRUE(object) << path;
    return *object;
  }
  template <typename T>
  T& Get(const std::string& path) {
    T* component = Object(path).GetComponent<T>();
    EXPECT_TRUE(component) << path;
    return *component;
  }

  // Where an object's rectangle centre is on the screen.
  glm::vec2 ScreenPoint(engine::Object& object) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.GetTransform());
    auto corners = rect->GetWorldCorners();
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return Get<engine::Canvas>("Canvas").Camera().WorldToScreenPoint(centre);
  }
  // A finger down on the object this frame and lifted there the next.
  void Tap(const std::string& path) {
    glm::vec2 point = ScreenPoint(Object(path));
    engine::Touch touch;
    touch.fingerId = 1;
    touch.position = point;
    touch.phase = engine::TouchPhase::Began;
    Frame({touch});
    touch.phase = engine::TouchPhase::Ended;
    Frame({touch});
  }

  // A described field of a component, by name (private scene settings).
  template <typename V, typename C>
  V& Field(C& component, const std::string& name) {
    return *testsupport::AuthoredField<V>(component, name);
  }

  std::string dataDir;
  std::unique_ptr<engine::Scene> scene;
  StartScreen* start = nullptr;
  SettingScreen* settingsScreen = nullptr;
  ParentLock* gate = nullptr;
};

}  // namespace screenstest
