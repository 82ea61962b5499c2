#include <gtest/gtest.h>

#include "ColouringRun.h"
#include "stages/colouring/PaintingStore.h"

namespace colouring_test {
namespace {

using ColouringRunThrough = ColouringRun;

// From the room to the easel, painting with two colours and both brush sizes, keeping the
// painting, then back to the room, whose wall now shows it. Screenshots are kept beside the
// test program (colouring-run/) and probed here.
TEST_F(ColouringRunThrough, FromTheRoomIntoTheColouringScreenAndBack) {
  auto room = Shot("colouring-run", "1-room");
  OpenFromEasel();
  Frames(20);  // the swatch grid settles
  auto opened = Shot("colouring-run", "2-opened");
  const glm::vec2 middle = Middle();

  TapSwatch(1);  // red, small brush
  StrokeOnPainting({middle + glm::vec2(-220, -60), middle + glm::vec2(0, 40), middle + glm::vec2(220, -60)});
  TapSwatch(6);  // blue, large brush
  TapButton("BrushSize");
  StrokeOnPainting({middle + glm::vec2(-200, 120), middle + glm::vec2(200, 120)});
  Frames(10);
  auto painted = Shot("colouring-run", "3-painted");
  ASSERT_TRUE(room && opened && painted);

  // Painted strokes show on screen in their colours (the page's outlines stay over them): near
  // each stroke's middle there is paint, and there was none before.
  auto paintNear = [&](const engine::Texture& shot, glm::vec2 at, bool blue) {
    glm::vec2 screen = Picture().PaintingToScreen(at);
    int found = 0;
    for (int dy = -8; dy <= 8; ++dy) {
      for (int dx = -8; dx <= 8; ++dx) {
        engine::Color32 p = shot.GetPixel(static_cast<int>(screen.x) + dx,
                                          1080 - 1 - static_cast<int>(screen.y) + dy);
        found += blue ? p.b > p.r + 80 : p.r > p.b + 80 && p.r > p.g + 80;
      }
    }
    return found;
  };
  const glm::vec2 redMiddle = middle + glm::vec2(-110, -10), blueMiddle = middle + glm::vec2(0, 120);
  EXPECT_GT(paintNear(*painted, redMiddle, false), 100);
  EXPECT_GT(paintNear(*painted, blueMiddle, true), 100);
  EXPECT_EQ(paintNear(*opened, redMiddle, false), 0);
  EXPECT_EQ(paintNear(*opened, blueMiddle, true), 0);

  // The board with the relic's introduction over the picture, then put away.
  TapButton("Board");
  auto board = Shot("colouring-run", "3b-board");
  ASSERT_TRUE(board);
  EXPECT_EQ(paintNear(*board, blueMiddle, true), 0);  // the board covers the painting
  TapButton("Board");

  TapButton("Done");
  ASSERT_EQ(PaintingStore::Latest(5).size(), 1u);
  Tap("Canvas/ColorGamePlayScene/Back");
  ASSERT_TRUE(UI().IsActive(kRoom));
  Frames(5);
  auto back = Shot("colouring-run", "4-back-in-the-room");
  ASSERT_TRUE(back);
  // The first frame on the wall now holds the painting: blue paint where the cream wall was.
  e2e::Box frame = CaptureBox("Canvas/DemoRoom/PaintingWall/Frame1");
  auto blueShare = [&](const engine::Texture& shot) {
    int blue = 0, all = 0;
    for (int y = frame.y0; y < frame.y1; ++y) {
      for (int x = frame.x0; x < frame.x1; ++x, ++all) {
        engine::Color32 p = shot.GetPixel(x, y);
        blue += p.b > p.r + 80;
      }
    }
    return static_cast<float>(blue) / static_cast<float>(std::max(all, 1));
  };
  EXPECT_LT(blueShare(*room), 0.001f);
  EXPECT_GT(blueShare(*back), 0.01f);
}

}  // namespace
}  // namespace colouring_test
