// The root scene played headless into the first level: from the start screen onto the road map,
// then behind the black transition with its little car into the discovery stage, checked on
// the drawn frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "app/GameFlow.h"
#include "shell/GamePlayStatics.h"
#include "app/MainGameStateMachine.h"
#include "app/screens/ParentLock.h"
#include "modes/CulturalRelicCenter.h"
#include "modes/TransitionScene.h"
#include "shell/LevelScreen.h"
#include "shell/TouchController.h"
#include "shell/UIManager.h"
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
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/MonoSingleton.h"

namespace {

// The content beside the test program's build, where the synthesised sounds are too.
const std::string kContent = RELICYARD_BUILT_CONTENT_DIR;

class EnterLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("relicyard-enter-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::Device::OverridePersistentDataPath(dataDir.string());
    engine::Device::OverrideUniqueIdentifier("enter-test-device");
    engine::Device::OverrideLanguage(engine::SystemLanguage::English);
    engine::Device::OverrideReachability(engine::InternetReachability::NotReachable);
    std::string error;
    auto settings =
        engine::BuildSettings::LoadFromFile(RELICYARD_SOURCE_DIR "/config/build-settings.json", &error);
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
      engine::Input::SetFrame(NextTouches(), false);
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

  // The frame as the screen shows it now, saved beside the test program for a look.
  std::unique_ptr<engine::Texture> Shot(const std::string& name) {
    if (!backend) backend = engine::SdlRenderBackend::CreateHeadless();
    if (!backend) return nullptr;
    engine::DrawList quads;
    engine::Canvas::BuildDrawList(*scene, quads);
    backend->BeginFrame(engine::Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
    auto frame = backend->Capture();
    if (frame) engine::SaveTexturePng(*frame, (std::filesystem::current_path() / (name + ".png")).string());
    return frame;
  }

  // Pixels in a box (top-left origin) whose colour is within tolerance of (r, g, b).
  static int Near(const engine::Texture& frame, int x0, int y0, int x1, int y1, int r, int g, int b,
                  int tolerance = 40) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        engine::Color32 p = frame.GetPixel(x, y);
        if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
            std::abs(p.b - b) <= tolerance) {
          ++count;
        }
      }
    }
    return count;
  }

  std::unique_ptr<engine::SdlRenderBackend> backend;

 private:
  int _tapPhase = 0;
  glm::vec2 _tapAt{0, 0};
};

TEST_F(EnterLevelTest, TheFirstLevelOpensBehindTheCarTransitionOnItsDiscoveryStage) {
  Frames(61);
  ASSERT_EQ(FlowState(), "startscreen");
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen")) << FlowState();
  Frames(30);

  // What a level button does when the car has arrived: its finish action hands the relic on.
  auto* transition = scene->Find("Canvas")->Find("Stages/TransitionScene")->GetComponent<TransitionScene>();
  auto* level = scene->Find("Canvas/LevelScreen")->GetComponent<LevelScreen>();
  CulturalRelic* relic = Tessel::MonoSingleton<CulturalRelicCenter>::Instance()->GetCulturalRelic(0);
  ASSERT_TRUE(transition && level && relic);
  transition->SetFinishCallback([level, relic] { level->OnSelectedLevel(relic); });
  ASSERT_TRUE(transition->Ready(ETransitionSceneMethod::Discovery));

  Frames(60);  // covered, a second into the hold
  EXPECT_EQ(FlowState(), "game");
  auto* ui = UIManager::Instance();
  EXPECT_TRUE(ui->IsActive("DiscoveryScene"));
  auto covered = Shot("enter-level-transition");
  ASSERT_TRUE(covered);
  EXPECT_GT(Near(*covered, 0, 0, 400, 200, 0, 0, 0, 8), 400 * 200 * 9 / 10) << "the screen is black";
  EXPECT_GT(Near(*covered, 760, 340, 1160, 700, 0xE8, 0x4A, 0x3C, 70), 2000) << "the red car";

  for (int frame = 0; frame < 600 && transition->IsBusy(); ++frame) app->StepHeadless();
  ASSERT_FALSE(transition->IsBusy());
  Frames(3);
  auto stage = Shot("enter-level-discovery");
  ASSERT_TRUE(stage);
  EXPECT_GT(Near(*stage, 600, 0, 1400, 150, 0x7F, 0xCB, 0xF5, 40), 800 * 150 / 2)
      << "the field's sky, where the cover was";
  EXPECT_EQ(Near(*stage, 1500, 0, 1900, 200, 0, 0, 0, 8), 0) << "nothing of the cover is left";
}

}  // namespace
