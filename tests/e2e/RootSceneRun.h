#pragma once

// The game's root scene played headless the way a child's fingers reach it: taps delivered
// through the event system one frame at a time, the back key, the physics step and tweens as in
// the program, and pictures of the screen as the headless back end draws it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/GamePlayStatics.h"
#include "shell/ITouchGoals.h"
#include "shell/TouchController.h"

namespace e2e {

// A box in captured pixels, top-left origin.
struct Box {
  int x0, y0, x1, y1;
};

class RootSceneRun : public ::testing::Test {
 protected:
  // The content beside the test program's build, where the synthesised sounds are too.
  static inline const std::string kContent = RELICYARD_BUILT_CONTENT_DIR;

  explicit RootSceneRun(unsigned long long seed = 11) : _seed(seed) {}

  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dataDir = std::filesystem::temp_directory_path() /
              ("relicyard-e2e-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dataDir);
    engine::Device::OverridePersistentDataPath(dataDir.string());
    engine::Device::OverrideUniqueIdentifier("e2e-test-device");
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
    engine::Random::Seed(_seed);
    LoadScene();
  }

  // Loads the root scene as the program does at start.
  void LoadScene() {
    GamePlayStatics::Reset();
    TouchController::Instance().Reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
    app = std::make_unique<engine::App>(*scene);
    app->AddHook(engine::FramePhase::Input, [this] {
      engine::Input::SetFrame(NextTouches(), std::exchange(_backNext, false));
      engine::Canvas::SetScreenSize({1920, 1080});
      if (auto* events = engine::EventSystem::Current()) events->Process(engine::Input::Touches());
    });
    // The car drives on the physics step, as in the program.
    app->AddHook(engine::FramePhase::FixedStep, [] { engine::Tweens::FixedUpdate(); });
    app->AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });
    engine::SkeletonAnimation::InstallFrameHook(*app);
    engine::ContentLoader loader(kContent);
    ASSERT_TRUE(loader.LoadScene(sceneFile, *scene));
    for (const auto& problem : loader.Problems()) ADD_FAILURE() << problem.ToString();
  }

  // Ends the run as quitting the game would, keeping the data folder.
  void TearDownScene() {
    app.reset();
    scene.reset();
    engine::Routines::Clear();
    engine::Tweens::Reset();
    engine::Input::Clear();
  }

  void TearDown() override {
    TearDownScene();
    engine::Device::OverridePersistentDataPath(std::nullopt);
    engine::Device::OverrideUniqueIdentifier(std::nullopt);
    engine::Device::OverrideLanguage(std::nullopt);
    engine::Device::OverrideReachability(std::nullopt);
    engine::Device::CancelQuit();
    GamePlayStatics::Reset();
    std::filesystem::remove_all(dataDir);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->StepHeadless();
  }

  // Taps the middle of an object, found by its path in the scene: a finger down in one frame,
  // up in the next.
  void Tap(const std::string& path) {
    auto [low, high] = ScreenRect(path);
    _tapAt = (low + high) * 0.5f;
    _tapPhase = 1;
    Frames(3);
  }

  // Plays one touch goal as a finger would: down at the first point, held (a tap for two frames,
  // a hold for its time), moved through the stroke's points a leg at a time, then lifted.
  void Play(const TouchGoal& goal) {
    if (goal.pointCount == 0) return;
    _goal = goal;
    _goalFrame = 0;
    const int legs = std::max(goal.pointCount - 1, 0);
    const float legSeconds = goal.holdSeconds > 0 ? goal.holdSeconds : 0.25f;
    _goalLegFrames = std::max(2, static_cast<int>(legSeconds * 60));
    _goalDownFrames = goal.kind == TouchGoal::Kind::Hold
                          ? std::max(2, static_cast<int>(goal.holdSeconds * 60))
                          : goal.kind == TouchGoal::Kind::Stroke ? legs * _goalLegFrames : 2;
    _goalActive = true;
    while (_goalActive) Frames(1);
    Frames(1);
  }

  // Plays the goals a screen or stage gives until done() holds, for at most a number of seconds;
  // false when it ran out of time. Frames pass while the screen has nothing to touch.
  template <typename Done>
  bool PlayGoals(const ITouchGoals& goals, Done done, float seconds = 60) {
    const int lastFrame = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < lastFrame; ++frame) {
      if (done()) return true;
      TouchGoal goal;
      if (goals.NextTouchGoal(goal) && goal.pointCount > 0) {
        if (goal.expected) ExpectRayHits(goal.points[0], *goal.expected);
        Play(goal);
      } else {
        Frames(1);
      }
    }
    return done();
  }

  // The event system's ray cast at a screen point reaches the object (or one of its children)
  // first among the ray-cast targets.
  void ExpectRayHits(glm::vec2 screenPoint, const engine::Object& expected) {
    auto* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    auto hits = events->RaycastAll(screenPoint);
    ASSERT_FALSE(hits.empty()) << "nothing under " << screenPoint.x << "," << screenPoint.y;
    const engine::Object* hit = hits.front().object;
    while (hit && hit != &expected) hit = hit->Parent();
    EXPECT_EQ(hit, &expected) << hits.front().object->Name() << " covers " << expected.Name();
  }

  // A finger held by hand (finger 1): pressed at a screen point, moved there a frame at a time,
  // lifted. Frames pass in each step, so the screen can be looked at while the finger is down.
  void Press(glm::vec2 at) {
    _held = at;
    _heldPhase = 1;
    Frames(1);
  }
  void MoveFinger(glm::vec2 to, int frames) {
    const glm::vec2 from = _held;
    for (int i = 1; i <= frames; ++i) {
      _held = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames));
      _heldPhase = 2;
      Frames(1);
    }
  }
  void Lift() {
    _heldPhase = 3;
    Frames(2);
  }

  // The back key, released in the next frame.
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

  // The object's rectangle on screen (bottom-left origin); an empty one for a missing object.
  std::pair<glm::vec2, glm::vec2> ScreenRect(const std::string& path) {
    engine::Object* object = scene->Find(path);
    auto* rect = object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
    EXPECT_NE(rect, nullptr) << path << " is no shown rectangle";
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    return {engine::RectTransformUtility::WorldToScreenPoint(*rect, corners[0]),
            engine::RectTransformUtility::WorldToScreenPoint(*rect, corners[2])};
  }

  // The middle half of the object's rectangle in captured pixels (top-left origin).
  Box CaptureBox(const std::string& path) {
    auto [low, high] = ScreenRect(path);
    glm::vec2 size = high - low;
    return {
        static_cast<int>(low.x + size.x * 0.25f), static_cast<int>(1080 - high.y + size.y * 0.25f),
        static_cast<int>(high.x - size.x * 0.25f), static_cast<int>(1080 - low.y - size.y * 0.25f)};
  }

  // The screen as drawn now, saved beside the test program (in folder) for a look.
  std::unique_ptr<engine::Texture> Shot(const std::string& folder, const std::string& name) {
    if (!_backend) _backend = engine::SdlRenderBackend::CreateHeadless();
    EXPECT_TRUE(_backend);
    if (!_backend) return nullptr;
    engine::DrawList quads;
    engine::Canvas::BuildDrawList(*scene, quads);
    _backend->BeginFrame(engine::Color::Black());
    _backend->Draw(quads);
    _backend->EndFrame();
    auto frame = _backend->Capture();
    EXPECT_TRUE(frame);
    if (frame) {
      const std::filesystem::path where = std::filesystem::current_path() / folder;
      std::filesystem::create_directories(where);
      EXPECT_TRUE(engine::SaveTexturePng(*frame, (where / (name + ".png")).string()));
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
    return {static_cast<float>(sum / std::max(count, 1)),
            static_cast<float>(coloured) / std::max(count, 1)};
  }

  std::filesystem::path dataDir;
  // The scene LoadScene starts, inside the content folder.
  std::string sceneFile = "scenes/main.scene.json";
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::App> app;

 private:
  std::vector<engine::Touch> NextTouches() {
    std::vector<engine::Touch> touches;
    if (_goalActive) {
      touches.push_back(NextGoalTouch());
      return touches;
    }
    if (_heldPhase != 0) {
      const engine::TouchPhase phase = _heldPhase == 1   ? engine::TouchPhase::Began
                                       : _heldPhase == 3 ? engine::TouchPhase::Ended
                                       : _held == _heldLast ? engine::TouchPhase::Stationary
                                                            : engine::TouchPhase::Moved;
      touches.push_back({1, _held, _heldPhase == 1 ? glm::vec2{0, 0} : _held - _heldLast,
                         1.0f / 60, phase});
      _heldLast = _held;
      _heldPhase = _heldPhase == 3 ? 0 : 2;
      return touches;
    }
    if (_tapPhase == 1) {
      touches.push_back({0, _tapAt, {0, 0}, 0.0f, engine::TouchPhase::Began});
      _tapPhase = 2;
    } else if (_tapPhase == 2) {
      touches.push_back({0, _tapAt, {0, 0}, 0.0f, engine::TouchPhase::Ended});
      _tapPhase = 0;
    }
    return touches;
  }

  // Where the finger of the goal being played is in this frame.
  engine::Touch NextGoalTouch() {
    const int frame = _goalFrame++;
    glm::vec2 at = _goal.points[0];
    if (_goal.kind == TouchGoal::Kind::Stroke && _goal.pointCount > 1) {
      const int leg = std::min(frame / _goalLegFrames, _goal.pointCount - 2);
      const float t = std::min(1.0f, static_cast<float>(frame - leg * _goalLegFrames) /
                                         static_cast<float>(_goalLegFrames));
      at = glm::mix(_goal.points[leg], _goal.points[leg + 1], t);
    }
    engine::TouchPhase phase = frame == 0 ? engine::TouchPhase::Began
                               : frame >= _goalDownFrames ? engine::TouchPhase::Ended
                               : at == _goalLast ? engine::TouchPhase::Stationary
                                                 : engine::TouchPhase::Moved;
    if (phase == engine::TouchPhase::Ended) {
      at = _goal.points[_goal.pointCount - 1];
      _goalActive = false;
    }
    engine::Touch touch{0, at, frame == 0 ? glm::vec2{0, 0} : at - _goalLast, 1.0f / 60, phase};
    _goalLast = at;
    return touch;
  }

  unsigned long long _seed;
  TouchGoal _goal;
  bool _goalActive = false;
  int _goalFrame = 0, _goalLegFrames = 2, _goalDownFrames = 2;
  glm::vec2 _goalLast{0, 0};
  std::unique_ptr<engine::SdlRenderBackend> _backend;
  int _tapPhase = 0;
  bool _backNext = false;
  glm::vec2 _tapAt{0, 0};
  int _heldPhase = 0;  // 1 pressed this frame, 2 down, 3 lifted this frame
  glm::vec2 _held{0, 0}, _heldLast{0, 0};
};

}  // namespace e2e
