// The game's own root scene played headless with taps delivered through the event system, the
// way a child's fingers reach it: from the start screen through the parental gate into the
// settings and back, then into the road map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/AppTypes.h"
#include "app/GameFlow.h"
#include "shell/GamePlayStatics.h"
#include "app/MainGameStateMachine.h"
#include "shell/TouchController.h"
#include "app/screens/ParentLock.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/EngineTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/MonoSingleton.h"

namespace {

// The content beside the test program's build, where the synthesised sounds are too.
const std::string kContent = RELICYARD_BUILT_CONTENT_DIR;

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir =
        std::filesystem::temp_directory_path() / ("relicyard-flow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::Device::OverridePersistentDataPath(dataDir.string());
    engine::Device::OverrideUniqueIdentifier("flow-test-device");
    engine::Device::OverrideLanguage(engine::SystemLanguage::English);
    engine::Device::OverrideReachability(engine::InternetReachability::NotReachable);
    std::string error;
    auto settings = engine::BuildSettings::LoadFromFile(
        RELICYARD_SOURCE_DIR "/config/build-settings.json", &error);
    ASSERT_TRUE(settings) << error;
    engine::BuildSettings::Install(*settings);
    RegisterAllTypes();
    engine::AssetCache::Shared().SetRoot(kContent);
    engine::Audio::Init(engine::Audio::Output::Silent);
    engine::Time::Reset();
    engine::Random::Seed(11);
    GamePlayStatics::Reset();
    TouchController::Instance().Reset();

    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
    app = std::make_unique<engine::App>(*scene);
    app->AddHook(engine::FramePhase::Input, [this] {
      engine::Input::SetFrame(NextTouches(), std::exchange(_backNext, false));
      engine::Canvas::SetScreenSize({1920, 1080});
      if (auto* events = engine::EventSystem::Current()) events->Process(engine::Input::Touches());
    });
    app->AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    engine::ContentLoader loader(kContent);
    ASSERT_TRUE(loader.LoadScene("scenes/main.scene.json", *scene));
    for (const auto& problem : loader.Problems()) ADD_FAILURE() << problem.ToString();
  }

  void TearDown() override {
    app.reset();
    scene.reset();
    engine::Routines::Clear();
    engine::Tweens::Reset();
    engine::Input::Clear();
    engine::Device::OverridePersistentDataPath(std::nullopt);
    engine::Device::OverrideUniqueIdentifier(std::nullopt);
    engine::Device::OverrideLanguage(std::nullopt);
    engine::Device::OverrideReachability(std::nullopt);
    engine::Device::CancelQuit();
    GamePlayStatics::Reset();
    std::filesystem::remove_all(dataDir);
  }

  // The touches of the next frame: a tap is a finger down in one frame, up in the next.
  std::vector<engine::Touch> NextTouches() {
    std::vector<engine::Touch> touches;
    if (_tapPhase == 1) {
      touches.push_back({0, _tapAt, {0, 0}, 0.0f, engine::TouchPhase::Began});
      _tapPhase = 2;
    } else if (_tapPhase == 2) {
      touches.push_back({0, _tapAt, {0, 0}, 0.0f, engine::TouchPhase::Ended});
      _tapPhase = 0;
    }
    return touches;
  }

  // Taps the middle of an object, found by its path in the scene.
  void Tap(const std::string& path) {
    engine::Object* object = scene->Find(path);
    ASSERT_NE(object, nullptr) << path;
    auto* rect = dynamic_cast<engine::RectTransform*>(&object->GetTransform());
    ASSERT_NE(rect, nullptr) << path;
    auto corners = rect->GetWorldCorners();
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    _tapAt = engine::RectTransformUtility::WorldToScreenPoint(*rect, centre);
    _tapPhase = 1;
    Frames(3);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->StepHeadless();
  }
  // The back key released in the next frame.
  void PressBack() {
    _backNext = true;
    Frames(3);
  }

  // Steps until the flow is in the state, for at most a number of seconds.
  bool WaitForState(const std::string& state, float seconds = 5) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (FlowState() == state) return true;
      app->StepHeadless();
    }
    return FlowState() == state;
  }

  std::string FlowState() const {
    auto* root = scene->FindObjectOfType<Wayfarer::MainGameStateMachine>();
    return root ? root->Flow().GetCurStateName() : "no root";
  }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::App> app;

 private:
  int _tapPhase = 0;
  bool _backNext = false;
  glm::vec2 _tapAt{0, 0};
};

TEST_F(FlowTest, FromTheStartScreenThroughTheGateToTheSettingsAndOnToTheRoadMap) {
  Frames(1);
  ASSERT_EQ(FlowState(), "startscreen");
  Frames(60);  // the start button grows in

  Tap("Canvas/StartScreen/SettingButton");
  auto* gate = scene->FindObjectOfType<ParentLock>();
  ASSERT_NE(gate, nullptr) << "the settings button opens the parental gate";
  Frames(30);
  const int answer = gate->Result();
  ASSERT_GE(answer, 1);
  ASSERT_LE(answer, 9);
  EXPECT_EQ(FlowState(), "startscreen") << "the settings wait for the adult's answer";

  Tap("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(answer));
  ASSERT_TRUE(WaitForState("settingscreen")) << FlowState();
  Frames(10);
  EXPECT_FALSE(scene->Find("Canvas/ParentLock")) << "the gate has closed";

  Tap("Canvas/SettingScreen/Panel/BackButton");
  ASSERT_TRUE(WaitForState("startscreen")) << FlowState();
  Frames(60);

  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen")) << FlowState();
}

TEST_F(FlowTest, TheBackKeyClosesTheGateAndLeavesTheSettingsWithoutQuitting) {
  Frames(61);
  ASSERT_EQ(FlowState(), "startscreen");
  Tap("Canvas/StartScreen/SettingButton");
  Frames(30);
  auto* gate = scene->FindObjectOfType<ParentLock>();
  ASSERT_NE(gate, nullptr);
  ASSERT_TRUE(gate->IsOpen());
  PressBack();
  EXPECT_FALSE(gate->IsOpen()) << "back closes the gate";
  EXPECT_FALSE(engine::Device::QuitRequested()) << "and does not quit the game";
  EXPECT_EQ(FlowState(), "startscreen");

  Tap("Canvas/StartScreen/SettingButton");
  Frames(30);
  Tap("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(gate->Result()));
  ASSERT_TRUE(WaitForState("settingscreen")) << FlowState();
  PressBack();
  EXPECT_EQ(FlowState(), "startscreen") << "back leaves the settings as the arrow does";
  EXPECT_FALSE(engine::Device::QuitRequested());
}

}  // namespace
