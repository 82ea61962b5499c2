#include "stages/colouring/BrushStroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/render/Texture.h"

namespace {

const engine::Color32 kPaper{255, 255, 255, 255};
const engine::Color32 kRed{240, 40, 40, 255};

engine::Texture Paper(int width, int height) {
  engine::Texture texture(width, height);
  texture.Fill(kPaper);
  return texture;
}

int CountPainted(const engine::Texture& texture, engine::Color32 color) {
  int count = 0;
  for (engine::Color32 pixel : texture.Pixels()) count += pixel == color;
  return count;
}

bool Painted(const engine::Texture& texture, glm::vec2 at) {
  return texture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)) == kRed;
}

TEST(BrushStroke, EachBrushSizeColoursADiscOfItsRadius) {
  for (float radius : {20.0f, 50.0f}) {
    SCOPED_TRACE(radius);
    engine::Texture texture = Paper(200, 200);
    const glm::vec2 centre{100, 100};
    engine::PixelRect written = PaintBrushStroke(texture, centre, centre, radius, kRed);
    const float area = 3.14159265f * radius * radius;
    EXPECT_NEAR(CountPainted(texture, kRed), area, area * 0.02f);
    // Inside the rim everything, outside nothing; the rectangle is the disc's.
    EXPECT_TRUE(Painted(texture, centre + glm::vec2(radius - 1.5f, 0)));
    EXPECT_TRUE(Painted(texture, centre + glm::vec2(0, -(radius - 1.5f))));
    EXPECT_FALSE(Painted(texture, centre + glm::vec2(radius + 1.5f, 0)));
    EXPECT_FALSE(Painted(texture, centre + glm::vec2(radius * 0.75f, radius * 0.75f)));
    EXPECT_NEAR(written.width, 2 * radius, 1.0f);
    EXPECT_NEAR(written.height, 2 * radius, 1.0f);
  }
}

// A finger that moves far between two frames leaves a line between the two places: every
// point on the way is painted, and nothing beyond the brush's reach of the line is.
TEST(BrushStroke, AFastStrokeLeavesNoGaps) {
  struct Case {
    glm::vec2 from, to;
  };
  for (const Case& move : {Case{{20, 100}, {220, 100}}, Case{{30, 30}, {200, 170}},
                           Case{{120, 10}, {110, 190}}}) {
    SCOPED_TRACE(move.to.x);
    engine::Texture texture = Paper(240, 200);
    PaintBrushStroke(texture, move.from, move.to, 6.0f, kRed);
    const glm::vec2 along = glm::normalize(move.to - move.from);
    const glm::vec2 across{-along.y, along.x};
    for (float t = 0; t <= 1.0f; t += 0.01f) {
      glm::vec2 on = glm::mix(move.from, move.to, t);
      EXPECT_TRUE(Painted(texture, on)) << on.x << "," << on.y;
      EXPECT_TRUE(Painted(texture, on + across * 4.5f));
      EXPECT_FALSE(Painted(texture, on + across * 8.0f));
    }
  }
}

// Repainting what is already painted writes nothing: a finger held still costs no pixels and
// no upload.
TEST(BrushStroke, PaintingTheSameAgainWritesNothing) {
  engine::Texture texture = Paper(120, 120);
  EXPECT_FALSE(PaintBrushStroke(texture, {60, 60}, {60, 60}, 20, kRed).Empty());
  const uint64_t version = texture.Version();
  EXPECT_TRUE(PaintBrushStroke(texture, {60, 60}, {60, 60}, 20, kRed).Empty());
  EXPECT_EQ(texture.Version(), version);
  // A short move writes only the thin new edge, not the whole disc again.
  const int before = CountPainted(texture, kRed);
  EXPECT_FALSE(PaintBrushStroke(texture, {60, 60}, {63, 60}, 20, kRed).Empty());
  EXPECT_LE(CountPainted(texture, kRed) - before, 2 * 20 * 3 + 4);
}

TEST(BrushStroke, APathOverTheEdgeIsCutAtTheEdge) {
  engine::Texture texture = Paper(50, 40);
  engine::PixelRect written = PaintBrushStroke(texture, {-30, 20}, {80, 20}, 25, kRed);
  EXPECT_EQ(written, (engine::PixelRect{0, 0, 50, 40}));
  EXPECT_EQ(CountPainted(texture, kRed), 50 * 40);
  EXPECT_TRUE(PaintBrushStroke(texture, {-300, -300}, {-200, -250}, 20, kRed).Empty());
}

}  // namespace
