/*
 * Checks both forms of RectUtility::Contains, rectangle against rectangle and point against
 * rectangle. Each case describes its rectangles as a Placement, MakeRect turns that into a real
 * element, and RectOf hands its transform to the call. What counts is the upright box around the
 * element after rotation and scale, with its border included.
 */
#include "framework/RectUtility.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace {

using Tessel::RectUtility;

// Rotation and scale have defaults, so a case that gives only centre and size describes an
// upright, unscaled element.
struct Placement {
  glm::vec2 center;
  glm::vec2 size;
  float rotation = 0;  // degrees on screen
  float scale = 1;
};

// A root UI element whose pivot sits at its centre.
std::unique_ptr<engine::Object> MakeRect(const Placement& placement) {
  // The caller owns the object and must keep it alive while using its transform, since RectOf only
  // returns a reference into it.
  auto object = engine::Object::Create("Rect", engine::TransformKind::Rect);
  auto& rect = static_cast<engine::RectTransform&>(object->GetTransform());
  rect.SetSizeDelta(placement.size);
  rect.SetAnchoredPosition(placement.center);
  rect.SetLocalEulerAngles({0, 0, placement.rotation});
  rect.SetLocalScale({placement.scale, placement.scale, 1});
  return object;
}

// The cast is unchecked, so it may only be given objects created with TransformKind::Rect, as
// MakeRect does.
const engine::RectTransform& RectOf(const engine::Object& object) {
  return static_cast<const engine::RectTransform&>(object.GetTransform());
}

TEST(RectUtilityTest, RectanglesOverlapByTheirWorldBounds) {
  struct Case {
    const char* what;
    Placement src;
    Placement dest;
    bool overlap;
  };
  // Covers -50 to 50 on both axes, so a box of the same size centred at 100 just touches it and
  // one at 100.5 does not.
  const Placement box{{0, 0}, {100, 100}};
  // Turned by 45 degrees, a square of 100 reaches about 70.7 along x. A box of 80 centred at 105
  // starts at 65 and overlaps it; centred at 115 it starts at 75 and does not. At scale 2 the
  // reach is 100, so starts of 90 and 110 fall on either side.
  const Case cases[] = {
      {"sharing an edge", box, {{100, 0}, {100, 100}}, true},
      {"sharing a corner", box, {{100, 100}, {100, 100}}, true},
      {"one inside the other", box, {{10, -10}, {20, 20}}, true},
      {"partly overlapping", box, {{80, 30}, {100, 100}}, true},
      {"apart on x", box, {{100.5f, 0}, {100, 100}}, false},
      {"apart on x, other side", box, {{-100.5f, 0}, {100, 100}}, false},
      {"apart on y", box, {{0, 100.5f}, {100, 100}}, false},
      {"apart on y, other side", box, {{0, -100.5f}, {100, 100}}, false},
      {"near a rotated box's bounds", {{0, 0}, {100, 100}, 45}, {{105, 0}, {80, 80}}, true},
      {"beyond a rotated box's bounds", {{0, 0}, {100, 100}, 45}, {{115, 0}, {80, 80}}, false},
      {"the same without rotation", box, {{105, 0}, {80, 80}}, false},
      {"reached by a scaled box", {{0, 0}, {100, 100}, 0, 2}, {{140, 0}, {100, 100}}, true},
      {"beyond a scaled box", {{0, 0}, {100, 100}, 0, 2}, {{160, 0}, {100, 100}}, false},
      {"a small box inside a rotated one", {{0, 0}, {10, 10}}, {{0, 0}, {100, 20}, 90}, true},
      {"a box above a thin one", {{0, 45}, {10, 10}}, {{0, 0}, {100, 20}, 0}, false},
      {"the thin one turned upright", {{0, 45}, {10, 10}}, {{0, 0}, {100, 20}, 90}, true},
  };
  for (const Case& c : cases) {
    auto src = MakeRect(c.src);
    auto dest = MakeRect(c.dest);
    EXPECT_EQ(RectUtility::Contains(RectOf(*src), RectOf(*dest)), c.overlap) << c.what;
    // Asked again with the roles swapped, because the test is for overlap and not for one
    // rectangle enclosing the other, so the answer must be the same.
    EXPECT_EQ(RectUtility::Contains(RectOf(*dest), RectOf(*src)), c.overlap)
        << c.what << " (swapped)";
  }
}

TEST(RectUtilityTest, PointsInsideTheBoundsIncludeTheBorder) {
  struct Case {
    const char* what;
    glm::vec2 point;
    Placement dest;
    bool inside;
  };
  // Off the origin and not square, so mixing up the axes or ignoring the centre would show. It
  // spans -40 to 60 on x and -10 to 50 on y.
  const Placement box{{10, 20}, {100, 60}};
  // Points exactly on the border count as inside, and 0.01 beyond it as outside. For the square
  // turned by 45 degrees the limit on x is about 70.7, so 65 is in and 72 is out.
  const Case cases[] = {
      {"the centre", {10, 20}, box, true},
      {"on the right edge", {60, 20}, box, true},
      {"on the bottom edge", {10, -10}, box, true},
      {"on a corner", {-40, 50}, box, true},
      {"just right of it", {60.01f, 20}, box, false},
      {"just above it", {10, 50.01f}, box, false},
      {"inside a rotated box's bounds only", {65, 0}, {{0, 0}, {100, 100}, 45}, true},
      {"beyond a rotated box's bounds", {72, 0}, {{0, 0}, {100, 100}, 45}, false},
      {"inside a scaled box", {-99, 99}, {{0, 0}, {100, 100}, 0, 2}, true},
      {"outside a scaled box", {-101, 0}, {{0, 0}, {100, 100}, 0, 2}, false},
  };
  for (const Case& c : cases) {
    auto dest = MakeRect(c.dest);
    EXPECT_EQ(RectUtility::Contains(c.point, RectOf(*dest)), c.inside) << c.what;
  }
}

}  // namespace
