/*
 * Checks that undo gives back a painting pixel for pixel. Page pairs a painting with its history,
 * and the tests stroke or wipe the painting, undo, and compare it with copies taken on the way.
 * The history needs a Reset before the first stroke, and an EndStroke after a stroke makes it an
 * undo step of its own.
 */
#include "stages/colouring/PaintingHistory.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture.h"
#include "stages/colouring/BrushStroke.h"

namespace {

const engine::Color32 kPaper{255, 255, 255, 255};
const engine::Color32 kRed{240, 40, 40, 255};
const engine::Color32 kBlue{40, 80, 240, 255};

// Returns a copy, so strokes and undos that change the texture later leave the remembered state as
// it was.
std::vector<engine::Color32> PixelsOf(const engine::Texture& texture) {
  return {texture.Pixels().begin(), texture.Pixels().end()};
}

struct Page {
  engine::Texture page{80, 60};
  engine::Texture painting{80, 60};
  PaintingHistory history;

  Page() {
    page.Fill(kPaper);
    painting.Fill(kPaper);
    history.Reset(painting);
  }
  void Stroke(glm::vec2 from, glm::vec2 to, engine::Color32 color) {
    // The brush changes the painting first, and what it returns is what the history gets.
    history.Stroke(PaintBrushStroke(painting, from, to, 8, color));
    history.EndStroke(painting);
  }
};

TEST(PaintingHistory, UndoPutsBackThePaintingBeforeEachStroke) {
  Page page;
  const auto blank = PixelsOf(page.painting);
  page.Stroke({10, 10}, {70, 10}, kRed);
  const auto afterRed = PixelsOf(page.painting);
  // The blue stroke crosses the red one: undoing it must bring back the red under it.
  page.Stroke({40, 0}, {40, 59}, kBlue);
  ASSERT_NE(PixelsOf(page.painting), afterRed);

  EXPECT_TRUE(page.history.Undo(page.painting));
  EXPECT_EQ(PixelsOf(page.painting), afterRed);
  EXPECT_TRUE(page.history.Undo(page.painting));
  EXPECT_EQ(PixelsOf(page.painting), blank);
  // Two strokes were made and two undone, so the third call has nothing left and must return
  // false.
  EXPECT_FALSE(page.history.Undo(page.painting));
}

TEST(PaintingHistory, AStrokeStillUnderWayIsTakenBackWhole) {
  Page page;
  const auto blank = PixelsOf(page.painting);
  // EndStroke is not called here, so both segments belong to one open stroke and a single undo
  // removes them together.
  page.history.Stroke(PaintBrushStroke(page.painting, {10, 10}, {30, 30}, 8, kRed));
  page.history.Stroke(PaintBrushStroke(page.painting, {30, 30}, {60, 20}, 8, kRed));
  EXPECT_TRUE(page.history.CanUndo());
  EXPECT_TRUE(page.history.Undo(page.painting));
  EXPECT_EQ(PixelsOf(page.painting), blank);
}

TEST(PaintingHistory, AWipeIsUndoneLikeAStroke) {
  Page page;
  page.Stroke({10, 10}, {70, 50}, kRed);
  const auto painted = PixelsOf(page.painting);
  page.history.Wipe(page.painting, page.page);
  EXPECT_EQ(PixelsOf(page.painting), PixelsOf(page.page));
  EXPECT_TRUE(page.history.Undo(page.painting));
  EXPECT_EQ(PixelsOf(page.painting), painted);
  // And after that, the stroke before the wipe.
  EXPECT_TRUE(page.history.Undo(page.painting));
  EXPECT_EQ(PixelsOf(page.painting), PixelsOf(page.page));
}

}  // namespace
