/*
 * Checks how a texture reports changed areas to independent readers, how rectangles merge inside a
 * region, and when a material's version moves. A reader keeps its own version number, asks the
 * texture what changed since then, and stores the current version for its next look. The region
 * tests add rectangles directly and compare total areas, so a needless merge shows up as too large
 * a number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using engine::Color;
using engine::Material;
using engine::PixelRect;
using engine::PixelRegion;
using engine::Texture;

namespace {

TEST(TextureChangesTest, EachReaderSeesWhatChangedSinceItsOwnLastLook) {
  Texture texture(64, 32);
  uint64_t fast = 0;  // looks every frame
  // Version 0 stands for never having looked, so the answer is the full 64×32 although no pixel
  // has been written.
  EXPECT_EQ(texture.ChangesSince(fast).Bounds(), (PixelRect{0, 0, 64, 32}))
      << "a new reader gets all";
  fast = texture.Version();
  uint64_t slow = texture.Version();

  texture.SetPixel(3, 4, {1, 2, 3, 4});
  texture.SetPixel(4, 4, {1, 2, 3, 4});
  PixelRegion seen = texture.ChangesSince(fast);
  ASSERT_EQ(seen.Size(), 1u);
  EXPECT_EQ(seen[0], (PixelRect{3, 4, 2, 1}));
  fast = texture.Version();

  texture.MarkChanged({40, 20, 2, 2});
  seen = texture.ChangesSince(fast);
  ASSERT_EQ(seen.Size(), 1u) << "older writes not repeated";
  EXPECT_EQ(seen[0], (PixelRect{40, 20, 2, 2}));
  fast = texture.Version();
  EXPECT_TRUE(texture.ChangesSince(fast).Empty()) << "nothing new";

  // `slow` still holds the version from before both writes: the fast reader's looks in between
  // must not use the changes up.
  seen = texture.ChangesSince(slow);
  EXPECT_EQ(seen.Size(), 2u) << "the slow reader gets both, still apart";
  EXPECT_EQ(seen.Area(), 2 + 4);
}

TEST(TextureChangesTest, AReaderFarBehindGetsMoreNeverLess) {
  Texture texture(100, 100);
  uint64_t behind = texture.Version();
  texture.ChangesSince(behind);
  uint64_t current = behind;
  for (int i = 0; i < 40; ++i) {  // many read-separated changes overflow the short history
    texture.SetPixel(i * 2, i * 2, {9, 9, 9, 9});
    PixelRegion seen = texture.ChangesSince(current);
    ASSERT_EQ(seen.Size(), 1u);
    EXPECT_EQ(seen[0], (PixelRect{i * 2, i * 2, 1, 1}));
    current = texture.Version();
  }
  // This reader is 40 changes behind, more than the history keeps, so only coverage is checked. A
  // larger area than was written is fine; a missing pixel would leave the reader out of date.
  PixelRegion seen = texture.ChangesSince(behind);
  for (int i = 0; i < 40; ++i) {
    bool covered = false;
    for (const PixelRect& rect : seen) covered |= !rect.Intersect({i * 2, i * 2, 1, 1}).Empty();
    EXPECT_TRUE(covered) << "pixel " << i * 2 << " was written and must be covered";
  }
}

// Every pixel added is covered, the rectangles never overlap, and there are few of them.
void ExpectSoundRegion(const PixelRegion& region, const std::vector<PixelRect>& added) {
  EXPECT_LE(region.Size(), PixelRegion::kCapacity);
  for (size_t i = 0; i < region.Size(); ++i) {
    for (size_t j = i + 1; j < region.Size(); ++j) {
      EXPECT_TRUE(region[i].Intersect(region[j]).Empty()) << i << " overlaps " << j;
    }
  }
  for (const PixelRect& rect : added) {
    // Adding up intersections works only if the rectangles do not overlap, as checked above;
    // otherwise a part covered twice could hide a gap. For the added 5×-1 rectangle the sum is 0,
    // so Area() must give 0 and not -5.
    int64_t covered = 0;
    for (const PixelRect& part : region) covered += part.Intersect(rect).Area();
    EXPECT_EQ(covered, rect.Area()) << rect.x << "," << rect.y << " not wholly covered";
  }
}

TEST(PixelRegionTest, KeepsRectanglesApartUnlessTheyMeet) {
  struct Case {
    const char* name;
    std::vector<PixelRect> added;
    size_t rects;
    int64_t area;
  };
  std::vector<PixelRect> row;  // ten 10×10 squares 100 apart: more than the list holds
  for (int i = 0; i < 10; ++i) row.push_back({i * 100, 0, 10, 10});
  row.push_back({905, 0, 10, 10});  // reaches the last square: merged with it
  // Areas are those of the merged bounds, not of the pixels added: squares at (0,0) and (5,5)
  // become 15×15 = 225, and the bridge from x 8 to 32 pulls both squares into one 40×10 = 400.
  const Case cases[] = {
      {"far apart", {{0, 0, 10, 10}, {500, 500, 10, 10}}, 2, 200},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1, 225},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 1, 200},
      {"inside", {{0, 0, 10, 10}, {2, 2, 3, 3}}, 1, 100},
      {"a bridge joins two", {{0, 0, 10, 10}, {30, 0, 10, 10}, {8, 0, 24, 4}}, 1, 400},
      {"empty ones are nothing", {{0, 0, 0, 10}, {3, 3, 5, -1}}, 0, 0},
      // Two too many: twice two neighbours merge, each merge adding the 90×10 gap between.
      {"more than it holds", row, PixelRegion::kCapacity, 10 * 100 + 50 + 2 * 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelRegion region;
    for (const PixelRect& rect : c.added) region.Add(rect);
    EXPECT_EQ(region.Size(), c.rects);
    EXPECT_EQ(region.Area(), c.area);
    ExpectSoundRegion(region, c.added);
  }
}

TEST(TextureChangesTest, ACopyIsADifferentTexture) {
  // Held by a shared pointer so that the original can be destroyed while the copy lives on. The
  // copy needs a watch of its own, or it would expire together with the original's.
  auto original = std::make_shared<Texture>(4, 4);
  Texture copy = *original;
  EXPECT_NE(copy.Id(), original->Id());
  std::weak_ptr<const void> watch = original->Watch();
  EXPECT_FALSE(watch.expired());
  original.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(copy.Watch().expired());
}

TEST(MaterialTest, PropertiesByKindWithFallbacksAndAVersionThatMovesOnRealChanges) {
  Material material;
  EXPECT_EQ(material.ShaderName(), "UI/Default");
  EXPECT_FALSE(material.HasProperty("_DustFactor"));
  EXPECT_EQ(material.GetFloat("_DustFactor", 0.5f), 0.5f);

  uint64_t version = material.Version();
  material.SetFloat("_DustFactor", 0.25f);
  material.SetColor("_Color", {1, 0, 0, 1});
  auto texture = std::make_shared<Texture>(2, 2);
  material.SetTexture("_ColorTex", texture);
  EXPECT_TRUE(material.HasFloat("_DustFactor"));
  EXPECT_FALSE(material.HasColor("_DustFactor")) << "kinds do not mix";
  EXPECT_EQ(material.GetFloat("_DustFactor"), 0.25f);
  EXPECT_EQ(material.GetColor("_Color"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(material.GetTexture("_ColorTex"), texture);
  EXPECT_GT(material.Version(), version);

  version = material.Version();
  material.SetFloat("_DustFactor", 0.25f);
  material.SetTexture("_ColorTex", texture);
  texture->SetPixel(0, 0, {1, 1, 1, 1});
  EXPECT_EQ(material.Version(), version) << "same values and texture pixels leave it alone";

  // Setting null removes the property instead of storing an empty one, and that counts as a real
  // change.
  material.SetTexture("_ColorTex", nullptr);
  EXPECT_FALSE(material.HasTexture("_ColorTex"));
  EXPECT_GT(material.Version(), version);
}

}  // namespace
