// The demo scene played by the whole runtime, headless: what it draws and how it answers a finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ImageLoader.h"
#include "engine/content/ContentLoader.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Runtime.h"

namespace {

const std::string kContent = RELICYARD_SOURCE_DIR "/content";

class DemoSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes();
    engine::AssetCache::Shared().SetRoot(kContent);
    folder = std::filesystem::temp_directory_path() /
             ("relicyard-demo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Runs the demo scene for a number of frames, optionally with an input script, and answers
  // the last frame.
  engine::TexturePtr Play(long long frames, const std::string& script = "") {
    engine::RuntimeOptions options;
    options.headless = true;
    options.frames = frames;
    options.screenshotPath = (folder / "frame.png").string();
    if (!script.empty()) {
      options.inputScript = (folder / "input.txt").string();
      std::ofstream(options.inputScript) << script;
    }
    {
      engine::Runtime runtime(options);
      std::string error;
      EXPECT_TRUE(runtime.Start(&error)) << error;
      engine::ContentLoader loader(kContent);
      EXPECT_TRUE(loader.LoadScene("scenes/demo.scene.json", runtime.GetScene()));
      for (const auto& problem : loader.Problems()) ADD_FAILURE() << problem.ToString();
      EXPECT_EQ(runtime.Run(), 0);
    }
    std::string error;
    auto frame = engine::LoadImageFile(options.screenshotPath, 0, 0, &error);
    EXPECT_TRUE(frame) << error;
    return frame;
  }

  std::filesystem::path folder;
};

bool Near(engine::Color32 pixel, int r, int g, int b, int tolerance = 40) {
  return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
         std::abs(pixel.b - b) <= tolerance;
}

// Pixels in a box (screen pixels, top-left origin) darker than the background.
int InkIn(const engine::Texture& frame, int x0, int y0, int x1, int y1) {
  int ink = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      engine::Color32 p = frame.GetPixel(x, y);
      if (p.r + p.g + p.b < 400) ++ink;
    }
  }
  return ink;
}

constexpr int kBackground[] = {0xFF, 0xF3, 0xD6};
constexpr int kStripBlue[] = {0xC8, 0xE6, 0xF5};
constexpr int kArrow[] = {0xFF, 0x7A, 0x3D};

TEST_F(DemoSceneTest, PicturesTurnedAndMirroredSpritesAndTextInThreeLanguagesShow) {
  auto frame = Play(3);
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->Width(), 1920);
  ASSERT_EQ(frame->Height(), 1080);
  // The vase (an SVG) at canvas (-600, 200): its glaze is blue.
  engine::Color32 vase = frame->GetPixel(330, 340);
  EXPECT_GT(vase.b, vase.r + 60) << "vase glaze";
  // The mirrored arrow points left: its head is left of centre, only the thin shaft right of it.
  EXPECT_TRUE(Near(frame->GetPixel(930, 315), kArrow[0], kArrow[1], kArrow[2])) << "mirrored head";
  EXPECT_TRUE(Near(frame->GetPixel(990, 315), kBackground[0], kBackground[1], kBackground[2]))
      << "above the mirrored shaft";
  // The arrow turned by 30 degrees: its head, 45 units from the centre, is up and to the right.
  EXPECT_TRUE(Near(frame->GetPixel(710 + 39, 340 - 22), kArrow[0], kArrow[1], kArrow[2])) << "turned head";
  EXPECT_TRUE(Near(frame->GetPixel(710 + 55, 340 + 35), kBackground[0], kBackground[1], kBackground[2]))
      << "below the turned tip";
  // Three rows of text: English, simplified and traditional Chinese.
  for (int row : {240, 350, 460}) {
    EXPECT_GT(InkIn(*frame, 1100, row - 35, 1720, row + 35), 1500) << "text row at y " << row;
  }
  EXPECT_LT(InkIn(*frame, 1100, 560, 1720, 620), 10) << "no text below the rows";
  // The button's label on its orange background.
  EXPECT_TRUE(Near(frame->GetPixel(215, 540 + 60), 0xFF, 0x9F, 0x1C));
  // The strip: at x = 450 lies the gap between the first two tiles.
  EXPECT_TRUE(Near(frame->GetPixel(450, 920), kStripBlue[0], kStripBlue[1], kStripBlue[2]));
}

TEST_F(DemoSceneTest, DraggingTheStripScrollsItToItsEndAndNoFurther) {
  // Three long swipes to the left, each over 20 frames, then time for the glide to settle.
  std::string script;
  for (int swipe = 0; swipe < 3; ++swipe) {
    int start = swipe * 30;
    script += std::to_string(start) + " down 0 1800 160\n";
    for (int step = 1; step <= 20; ++step) {
      script += std::to_string(start + step) + " move 0 " + std::to_string(1800 - step * 85) + " 160\n";
    }
    script += std::to_string(start + 21) + " up 0 100 160\n";
  }
  auto frame = Play(200, script);
  ASSERT_TRUE(frame);
  // At the far end the sixth tile's white centre is at x = 420, the gap after it at x = 600.
  EXPECT_TRUE(Near(frame->GetPixel(420, 920), 0xFF, 0xFF, 0xFF)) << "tile centre at the end";
  EXPECT_TRUE(Near(frame->GetPixel(600, 920), kStripBlue[0], kStripBlue[1], kStripBlue[2]));
  // The last tile ends 50 units before the strip's right edge.
  EXPECT_TRUE(Near(frame->GetPixel(1770, 920), 0xFF, 0xFF, 0xFF)) << "last tile";
  EXPECT_TRUE(Near(frame->GetPixel(1895, 920), kStripBlue[0], kStripBlue[1], kStripBlue[2]));
}

}  // namespace
