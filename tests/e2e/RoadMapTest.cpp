// The game's root scene played headless onto the road map, with taps delivered through the event
// system: the child taps the first level, the car drives there, the cover closes and the first
// stage is up. Pictures of the map at its start and at its far end are saved and probed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "app/GameFlow.h"
#include "app/MainGameStateMachine.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "levelmap/LevelScreen.h"
#include "levelmap/RoadmapCar.h"
#include "modes/TransitionScene.h"
#include "persistence/User.h"
#include "shell/GamePlayStatics.h"
#include "shell/TouchController.h"
#include "shell/UIManager.h"

namespace {

const std::string kContent = RELICYARD_BUILT_CONTENT_DIR;

// A box in captured pixels, top-left origin.
struct Box {
  int x0, y0, x1, y1;
};

class RoadMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("relicyard-roadmap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::Device::OverridePersistentDataPath(dataDir.string());
    engine::Device::OverrideUniqueIdentifier("roadmap-test-device");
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
    engine::Random::Seed(5);
    GamePlayStatics::Reset();
    TouchController::Instance().Reset();

    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
    app = std::make_unique<engine::App>(*scene);
    app->AddHook(engine::FramePhase::Input, [this] {
      engine::Input::SetFrame(NextTouches(), _backNext);
      _backNext = false;
      engine::Canvas::SetScreenSize({1920, 1080});
      if (auto* events = engine::EventSystem::Current()) events->Process(engine::Input::Touches());
    });
    // The car drives on the physics step, as in the program.
    app->AddHook(engine::FramePhase::FixedStep, [] { engine::Tweens::FixedUpdate(); });
    app->AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    engine::ContentLoader loader(kContent);
    ASSERT_TRUE(loader.LoadScene("scenes/main.scene.json", *scene));
    for (const auto& problem : loader.Problems()) ADD_FAILURE() << problem.ToString();
    backend = engine::SdlRenderBackend::CreateHeadless();
    ASSERT_TRUE(backend);
    folder = std::filesystem::current_path() / "roadmap-screenshots";
    std::filesystem::create_directories(folder);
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

  engine::RectTransform& RectOf(const std::string& path) {
    engine::Object* object = scene->Find(path);
    EXPECT_NE(object, nullptr) << path;
    return dynamic_cast<engine::RectTransform&>(object->GetTransform());
  }

  // The object's rectangle on screen (bottom-left origin).
  std::pair<glm::vec2, glm::vec2> ScreenRect(const std::string& path) {
    engine::RectTransform& rect = RectOf(path);
    auto corners = rect.GetWorldCorners();
    return {engine::RectTransformUtility::WorldToScreenPoint(rect, corners[0]),
            engine::RectTransformUtility::WorldToScreenPoint(rect, corners[2])};
  }

  // The middle half of the object's rectangle in captured pixels (top-left origin).
  Box CaptureBox(const std::string& path) {
    auto [low, high] = ScreenRect(path);
    glm::vec2 size = high - low;
    return {
        static_cast<int>(low.x + size.x * 0.25f), static_cast<int>(1080 - high.y + size.y * 0.25f),
        static_cast<int>(high.x - size.x * 0.25f), static_cast<int>(1080 - low.y - size.y * 0.25f)};
  }

  void Tap(const std::string& path) {
    auto [low, high] = ScreenRect(path);
    _tapAt = (low + high) * 0.5f;
    _tapPhase = 1;
    Frames(3);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->StepHeadless();
  }

  // The device back key, released in the next frame.
  void PressBack() {
    _backNext = true;
    Frames(2);
  }

  bool WaitForState(const std::string& state, float seconds) {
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

  LevelScreen& Map() { return *UIManager::Instance()->Controller<LevelScreen>("LevelScreen"); }

  void OntoTheMap() {
    Frames(61);  // the start button grows in
    Tap("Canvas/StartScreen/StartButton");
    ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
    Frames(40);  // the back button has slid in
  }

  std::unique_ptr<engine::Texture> Shot(const std::string& name) {
    engine::DrawList quads;
    engine::Canvas::BuildDrawList(*scene, quads);
    backend->BeginFrame(engine::Color::Black());
    backend->Draw(quads);
    backend->EndFrame();
    auto frame = backend->Capture();
    EXPECT_TRUE(frame);
    if (frame) {
      EXPECT_TRUE(engine::SaveTexturePng(*frame, (folder / (name + ".png")).string()));
    }
    return frame;
  }

  // The mean brightness (0..255) and the share of clearly coloured pixels in the box.
  static std::pair<float, float> Tone(const engine::Texture& frame, Box box) {
    double sum = 0;
    int coloured = 0, count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) {
        engine::Color32 p = frame.GetPixel(x, y);
        sum += (p.r + p.g + p.b) / 3.0;
        int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
        if (spread > 60) ++coloured;
        ++count;
      }
    }
    return {static_cast<float>(sum / count), static_cast<float>(coloured) / count};
  }

  static const char* LevelPath(int level) {
    static std::string path;
    path = "Canvas/LevelScreen/Scroller/RoadMap/Level" + std::to_string(level);
    return path.c_str();
  }

  std::filesystem::path dataDir;
  std::filesystem::path folder;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::SdlRenderBackend> backend;

 private:
  int _tapPhase = 0;
  glm::vec2 _tapAt{0, 0};
  bool _backNext = false;
};

TEST_F(RoadMapTest, TappingTheFirstLevelDrivesTheCarThereAndOpensItsFirstStage) {
  OntoTheMap();
  auto start = Shot("map-start");
  ASSERT_TRUE(start);
  // The first level is drawn on screen, its picture a dark silhouette beside its number badge.
  auto [low, high] = ScreenRect(LevelPath(1));
  ASSERT_GT(low.x, 0);
  ASSERT_LT(high.x, 1920);
  EXPECT_GE(high.x - low.x, 150.0f) << "big enough for a small finger";
  auto [brightness, coloured] = Tone(*start, CaptureBox(std::string(LevelPath(1)) + "/Picture"));
  EXPECT_LT(brightness, 190.0f) << "darkened while the relic is not restored";
  EXPECT_GT(Tone(*start, CaptureBox(std::string(LevelPath(1)) + "/Number")).second, 0.3f)
      << "the number badge shows on the playable level";

  Tap(LevelPath(1));
  RoadmapCar* car = Map().GetCar();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->IsDriving());
  ASSERT_TRUE(WaitForState("game", 15)) << FlowState();
  EXPECT_FALSE(car->IsDriving());
  EXPECT_NEAR(car->GetTransform().LocalPosition().x, Map().Levels()[0]->LocalPosition().x,
              RoadmapCar::kArrivalDistance + 10.0f);
  engine::Object* discovery = scene->Find("Canvas/Stages/DiscoveryScene");
  ASSERT_NE(discovery, nullptr);
  EXPECT_TRUE(discovery->ActiveInHierarchy());

  // Behind the black cover the little car bounces while the stage is set up.
  Frames(50);
  auto covered = Shot("level-cover-car");
  ASSERT_TRUE(covered);
  EXPECT_LT(Tone(*covered, {0, 0, 400, 200}).first, 3.0f) << "the screen is black";
  EXPECT_GT(Tone(*covered, {760, 340, 1160, 700}).second, 0.2f) << "the red car in the middle";
  // Then the cover fades and the first stage stands there, its sky where the cover was.
  Frames(6 * 60);
  auto stage = Shot("level-discovery-stage");
  ASSERT_TRUE(stage);
  auto [sky, skyColoured] = Tone(*stage, {600, 0, 1400, 150});
  EXPECT_GT(sky, 150.0f);
  EXPECT_GT(skyColoured, 0.5f) << "the field's blue sky";
  EXPECT_GT(Tone(*stage, {1500, 0, 1900, 200}).first, 100.0f) << "nothing of the cover is left";
}

TEST_F(RoadMapTest, AtTheFarEndLockedLevelsAreDarkAndRestoredOnesInFullColour) {
  OntoTheMap();
  User* user = GamePlayStatics::CurrentUser();
  ASSERT_NE(user, nullptr);
  // The first relic restored with the car left at the end of its road.
  user->CulturalRelicUnlocked(0);
  user->RoadmapCarPositionChanged(0, 1000.0f);
  Map().UnlockedFromData();
  Map().UnlockButtonFromData();
  Map().InitCarPosition();
  Frames(30);
  auto farEnd = Shot("map-far-end");
  ASSERT_TRUE(farEnd);
  for (int level : {5, 6}) {
    SCOPED_TRACE(level);
    auto [low, high] = ScreenRect(LevelPath(level));
    ASSERT_GT(low.x, 0) << "the map scrolled to its far end";
    ASSERT_LT(high.x, 1920);
    auto [brightness, coloured] =
        Tone(*farEnd, CaptureBox(std::string(LevelPath(level)) + "/Picture"));
    EXPECT_LT(brightness, 190.0f);
    EXPECT_LT(coloured, 0.2f) << "a locked relic is a dark silhouette";
    EXPECT_GT(Tone(*farEnd, CaptureBox(std::string(LevelPath(level)) + "/Lock")).second, 0.3f);
  }
  EXPECT_GT(Tone(*farEnd, CaptureBox("Canvas/LevelScreen/MuseumButton")).second, 0.3f)
      << "the museum button shows after the first restoration";

  // The car turns round to drive back to the fifth level and is drawn facing left.
  RoadmapCar* car = Map().GetCar();
  car->MoveTowards(Map().Levels()[4]->LocalPosition(), 4);
  Frames(30);
  ASSERT_TRUE(car->IsDriving());
  EXPECT_FALSE(car->FacesRight());
  auto driving = Shot("map-driving-left");
  ASSERT_TRUE(driving);
  EXPECT_GT(Tone(*driving, CaptureBox("Canvas/LevelScreen/Scroller/RoadMap/Car")).second, 0.3f)
      << "the turned car is still drawn";

  user->RoadmapCarPositionChanged(0, 0.0f);
  Map().InitCarPosition();
  Frames(2);
  auto home = Shot("map-restored");
  ASSERT_TRUE(home);
  auto [brightness, coloured] = Tone(*home, CaptureBox(std::string(LevelPath(1)) + "/Picture"));
  EXPECT_GT(coloured, 0.3f) << "the restored relic shows in full colour";
}

TEST_F(RoadMapTest, TheBackKeyLeavesTheMapForTheStartScreenButNotOnceTheCoverIntoALevelCloses) {
  OntoTheMap();
  PressBack();
  ASSERT_TRUE(WaitForState("startscreen", 1)) << FlowState();

  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(40);
  Tap(LevelPath(1));
  auto* transition = UIManager::Instance()->Controller<TransitionScene>("TransitionScene");
  ASSERT_NE(transition, nullptr);
  for (int frame = 0; frame < 900 && !transition->IsBusy(); ++frame) Frames(1);
  ASSERT_TRUE(transition->IsBusy()) << "the car has arrived and the cover closes";
  PressBack();
  EXPECT_EQ(FlowState(), "levelscreen");
  ASSERT_TRUE(WaitForState("game", 10)) << FlowState();
}

}  // namespace
