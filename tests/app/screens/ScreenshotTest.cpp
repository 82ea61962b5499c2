// Headless pictures of the start screen in three languages, the settings screen and the gate
// with a question, saved as PNG files beside the test program and probed pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScreensFixture.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/tween/TweenAnimation.h"

namespace screenstest {
namespace {

// A box in screen pixels, top-left origin, as the captured frame has them.
struct Box {
  int x0, y0, x1, y1;
};

class ScreenshotTest : public ScreensFixture {
 protected:
  void SetUp() override {
    backend = engine::SdlRenderBackend::CreateHeadless();
    ASSERT_TRUE(backend);
    folder = std::filesystem::current_path() / "screens-screenshots";
    std::filesystem::create_directories(folder);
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

  // The start screen entered and its button grown in.
  std::unique_ptr<engine::Texture> StartShot(engine::SystemLanguage language,
                                             const std::string& name) {
    Load(language);
    UIManager::Instance()->ActiveController("StartScreen");
    start->ReadyEnterGame();
    Seconds(0.9f);
    // The attention pulse is rewound so every language is pictured at the same moment.
    Get<engine::TweenAnimation>("Canvas/StartScreen/StartButton").Rewind();
    return Shot(name);
  }

  static int Differing(const engine::Texture& a, const engine::Texture& b, Box box) {
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) {
        engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++count;
      }
    }
    return count;
  }
  // Pixels in the box close to a colour.
  static int Near(const engine::Texture& frame, Box box, int r, int g, int b, int tolerance = 40) {
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) {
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
  std::filesystem::path folder;
};

constexpr Box kTitle{460, 140, 1460, 440};
constexpr Box kBottomLeft{0, 900, 300, 1080};

TEST_F(ScreenshotTest, StartScreenTitleArtDiffersByDeviceLanguage) {
  auto english = StartShot(engine::SystemLanguage::English, "start-en");
  auto simplified = StartShot(engine::SystemLanguage::ChineseSimplified, "start-zh-hans");
  auto traditional = StartShot(engine::SystemLanguage::ChineseTraditional, "start-zh-hant");
  ASSERT_TRUE(english && simplified && traditional);
  EXPECT_GT(Differing(*english, *simplified, kTitle), 5000);
  EXPECT_GT(Differing(*english, *traditional, kTitle), 5000);
  EXPECT_GT(Differing(*simplified, *traditional, kTitle), 2000);
  // Everything but the title is the same picture.
  EXPECT_EQ(Differing(*english, *simplified, kBottomLeft), 0);
  EXPECT_EQ(Differing(*english, *traditional, {0, 500, 1920, 1080}), 0);
}

TEST_F(ScreenshotTest, StartButtonShowsOnceGrownIn) {
  Load();
  UIManager::Instance()->ActiveController("StartScreen");
  start->ReadyEnterGame();
  Frame();
  auto before = Shot("start-before-grow-in");
  Seconds(0.9f);
  auto after = Shot("start-grown-in");
  ASSERT_TRUE(before && after);
  // The button stands at canvas (0, -200): screen (960, 740), 320 units across.
  EXPECT_GT(Differing(*before, *after, {860, 640, 1060, 840}), 20000);
  EXPECT_EQ(Differing(*before, *after, kTitle), 0);
}

TEST_F(ScreenshotTest, SettingsScreenShowsItsButtonsAndLabels) {
  for (auto [language, name] :
       {std::pair{engine::SystemLanguage::English, "settings-en"},
        std::pair{engine::SystemLanguage::ChineseSimplified, "settings-zh-hans"},
        std::pair{engine::SystemLanguage::ChineseTraditional, "settings-zh-hant"}}) {
    Load(language);
    UIManager::Instance()->ActiveController("SettingScreen");
    Frame();
    auto frame = Shot(name);
    ASSERT_TRUE(frame);
    // White label text on each button: privacy at canvas (50, 60), support at (50, -150).
    EXPECT_GT(Near(*frame, {860, 430, 1160, 530}, 255, 255, 255, 20), 800)
        << name << " privacy label";
    EXPECT_GT(Near(*frame, {860, 640, 1160, 740}, 255, 255, 255, 20), 300)
        << name << " support label";
  }
}

TEST_F(ScreenshotTest, CornerShowsSoundOffTheChosenLanguageAndAHoldFilling) {
  Load();
  UIManager::Instance()->ActiveController("SettingScreen");
  Frame();
  auto before = Shot("settings-corner-defaults");
  const std::string corner = "Canvas/SettingScreen/Panel/Corner";
  Tap(corner + "/Sound/MusicButton");
  Tap(corner + "/Sound/SoundsButton");
  // A finger on "start again" for one second: the bar is half full.
  engine::Touch finger;
  finger.fingerId = 3;
  finger.position = ScreenPoint(Object(corner + "/StartAgainButton"));
  finger.phase = engine::TouchPhase::Began;
  Frame({finger});
  finger.phase = engine::TouchPhase::Stationary;
  for (int i = 0; i < 60; ++i) Frame({finger});
  auto after = Shot("settings-corner-sound-off-holding");
  finger.phase = engine::TouchPhase::Ended;
  Frame({finger});
  ASSERT_TRUE(before && after);
  // Music at canvas (-720, -10), sounds at (-440, -10): coloured, then grey.
  EXPECT_GT(Near(*before, {140, 450, 340, 640}, 0x9B, 0x6D, 0xFF), 8000);
  EXPECT_GT(Near(*before, {420, 450, 620, 640}, 0x2E, 0xC4, 0xB6), 8000);
  EXPECT_LT(Near(*after, {140, 450, 340, 640}, 0x9B, 0x6D, 0xFF), 500);
  EXPECT_GT(Near(*after, {140, 450, 340, 640}, 0xC3, 0xC3, 0xCF), 8000);
  EXPECT_LT(Near(*after, {420, 450, 620, 640}, 0x2E, 0xC4, 0xB6), 500);
  // The hold bar under "start again" (canvas (60, -418), 340 wide) fills from its left.
  EXPECT_GT(Near(*after, {860, 950, 1000, 960}, 0xFF, 0xD2, 0x3F), 300);
  EXPECT_LT(Near(*after, {1110, 950, 1180, 960}, 0xFF, 0xD2, 0x3F), 20);
}

TEST_F(ScreenshotTest, ARestingGateShowsASleepingSettingsButton) {
  Load();
  UIManager::Instance()->ActiveController("StartScreen");
  start->ReadyEnterGame();
  Seconds(0.9f);
  auto awake = Shot("start-settings-awake");
  for (int wrong = 0; wrong < 2; ++wrong) {
    gate->Ready();
    Frame();
    Get<engine::Button>("Canvas/ParentLock/Panel/Answers/Answer" +
                        std::to_string(gate->Result() == 9 ? 1 : gate->Result() + 1))
        .OnClick()
        .Invoke();
    while (gate->IsOpen()) Frame();
  }
  Frame();
  auto resting = Shot("start-settings-resting");
  ASSERT_TRUE(awake && resting);
  // The settings button at the top-right corner (canvas (-120, -120) from it, 160 across).
  constexpr Box kSettings{1720, 40, 1880, 200};
  EXPECT_GT(Differing(*awake, *resting, kSettings), 3000);
  EXPECT_EQ(Differing(*awake, *resting, kTitle), 0);
}

TEST_F(ScreenshotTest, GateShowsItsQuestionOverTheStartScreen) {
  Load(engine::SystemLanguage::ChineseSimplified);
  UIManager::Instance()->ActiveController("StartScreen");
  start->ReadyEnterGame();
  Seconds(0.9f);
  gate->Ready();
  Frame();
  ASSERT_EQ(gate->Stage(), ParentLock::EStage::Wait);
  auto asked = Shot("gate-question");
  // The same gate with its question pictures taken away, to see what they add.
  for (const char* part : {"LParam", "Operation", "RParam"}) {
    Get<engine::Image>(std::string("Canvas/ParentLock/Panel/Question/") + part).SetSprite(nullptr);
    Get<engine::Image>(std::string("Canvas/ParentLock/Panel/Question/") + part)
        .SetColor(engine::Color::Clear());
  }
  auto empty = Shot("gate-without-question");
  ASSERT_TRUE(asked && empty);
  // Question at canvas (0, 90): left operand at x -150, operator at 0, right operand at 150.
  for (int centre : {960 - 150, 960, 960 + 150}) {
    EXPECT_GT(Differing(*asked, *empty, {centre - 60, 370, centre + 60, 530}), 1500)
        << "picture at x " << centre;
  }
  EXPECT_EQ(Differing(*asked, *empty, {0, 0, 1920, 360}), 0);
  EXPECT_EQ(Differing(*asked, *empty, {0, 540, 1920, 1080}), 0);
}

}  // namespace
}  // namespace screenstest
