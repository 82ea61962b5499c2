/*
 * Checks transforms against numbers worked out by hand: world placement along a parent chain,
 * moves between parents, sibling order, and rectangles laid out by anchors, pivot and size delta.
 * Each test builds its own Scene, sets local fields and reads back the derived values, so the
 * tests share no objects.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/RectTransform.h"

using engine::Object;
using engine::RectTransform;
using engine::Scene;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

// Valid only for objects created with TransformKind::Rect, as the cast is unchecked.
RectTransform& Rect(Object& object) { return static_cast<RectTransform&>(object.GetTransform()); }

TEST(TransformTest, WorldPlacementFollowsTheParentChain) {
  Scene scene;
  Object& parent = scene.CreateObject("parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
  parent.GetTransform().SetLocalScale({2, 2, 1});
  Object& child = parent.CreateChild("child");
  child.GetTransform().SetLocalPosition({1, 0, 0});
  // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by the
  // parent's 10 along x.
  ExpectNear(child.GetTransform().Position(), {10, 2, 0});
  ExpectNear(child.GetTransform().LossyScale(), {2, 2, 1});
  EXPECT_NEAR(child.GetTransform().EulerAngles().z, 90.0f, 1e-3f);
  // The way back: the offset from the parent is (0, -4), which turned by -90 degrees is (-4, 0)
  // and halved is (-2, 0).
  child.GetTransform().SetPosition({10, -4, 0});
  ExpectNear(child.GetTransform().LocalPosition(), {-2, 0, 0});
  ExpectNear(parent.GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST(TransformTest, ReparentingKeepsOrResetsTheWorldPlacement) {
  Scene scene;
  Object& a = scene.CreateObject("a");
  a.GetTransform().SetLocalPosition({100, 50, 0});
  Object& b = scene.CreateObject("b");
  b.GetTransform().SetLocalPosition({-20, 0, 0});
  b.GetTransform().SetLocalEulerAngles({0, 0, 30});
  b.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  Object& item = a.CreateChild("item");
  item.GetTransform().SetLocalPosition({5, 5, 0});

  // To stay at (105, 55) under b, the local fields must undo b's turn and half scale: the local
  // scale becomes 2 and the local position about (271.5, -29.7).
  item.SetParent(&b, true);
  ExpectNear(item.GetTransform().Position(), {105, 55, 0});
  EXPECT_NEAR(item.GetTransform().EulerAngles().z, 0.0f, 1e-3f);
  ExpectNear(item.GetTransform().LossyScale(), {1, 1, 1});

  glm::vec3 localUnderB = item.GetTransform().LocalPosition();
  // With false the local fields stay as they are and the world position jumps. As a has neither
  // turn nor scale, its offset is simply added.
  item.SetParent(&a, false);
  ExpectNear(item.GetTransform().LocalPosition(), localUnderB);
  ExpectNear(item.GetTransform().Position(), localUnderB + glm::vec3(100, 50, 0));
  EXPECT_EQ(item.GetSiblingIndex(), 0);

  glm::vec3 worldUnderA = item.GetTransform().Position();
  item.SetParent(nullptr, true);
  EXPECT_EQ(item.Parent(), nullptr);
  EXPECT_EQ(scene.Roots().back().get(), &item);
  ExpectNear(item.GetTransform().Position(), worldUnderA);
}

TEST(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
  Scene scene;
  Object& a = scene.CreateObject("a");
  Object& b = a.CreateChild("b");
  // The request is ignored and both links stay as they were; a loop would make a walk up the
  // parents endless.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST(TransformTest, SiblingOrderCanBeChanged) {
  Scene scene;
  Object& root = scene.CreateObject("root");
  Object& x = root.CreateChild("x");
  Object& y = root.CreateChild("y");
  Object& z = root.CreateChild("z");
  z.SetAsFirstSibling();
  EXPECT_EQ(z.GetSiblingIndex(), 0);
  EXPECT_EQ(x.GetSiblingIndex(), 1);
  x.SetAsLastSibling();
  EXPECT_EQ(&root.Child(0), &z);
  EXPECT_EQ(&root.Child(1), &y);
  EXPECT_EQ(&root.Child(2), &x);
  // An index past the end is clamped to the last place, so z, y, x becomes z, x, y.
  y.SetSiblingIndex(99);
  EXPECT_EQ(y.GetSiblingIndex(), 2);
}

TEST(RectTransformTest, CornersOfACentredRectangle) {
  Scene scene;
  Object& canvas = scene.CreateObject("canvas", engine::TransformKind::Rect);
  Rect(canvas).SetSizeDelta({1920, 1080});
  Object& box = canvas.CreateChild("box", engine::TransformKind::Rect);
  Rect(box).SetSizeDelta({200, 100});
  Rect(box).SetAnchoredPosition({50, 0});
  // The corners start at the bottom left and go on by way of the top left. The box is 200 wide
  // around x = 50, hence -50 and 150.
  auto corners = Rect(box).GetWorldCorners();
  ExpectNear(corners[0], {-50, -50, 0});
  ExpectNear(corners[1], {-50, 50, 0});
  ExpectNear(corners[2], {150, 50, 0});
  ExpectNear(corners[3], {150, -50, 0});
}

TEST(RectTransformTest, StretchedAnchorsFollowTheParentSize) {
  Scene scene;
  Object& parent = scene.CreateObject("parent", engine::TransformKind::Rect);
  Rect(parent).SetSizeDelta({400, 200});
  Object& bar = parent.CreateChild("bar", engine::TransformKind::Rect);
  Rect(bar).SetAnchorMin({0, 1});
  Rect(bar).SetAnchorMax({1, 1});
  Rect(bar).SetPivot({0.5f, 1});
  Rect(bar).SetSizeDelta({-20, 30});
  // The anchors span the full 400, so the width is 400 - 20 = 380. Vertically they coincide, which
  // leaves the height at the size delta's 30 whatever the parent's height.
  EXPECT_FLOAT_EQ(Rect(bar).GetRect().width, 380);
  ExpectNear(Rect(bar).LocalPosition(), {0, 100, 0});
  Rect(parent).SetSizeDelta({600, 300});
  EXPECT_FLOAT_EQ(Rect(bar).GetRect().width, 580);
  ExpectNear(Rect(bar).LocalPosition(), {0, 150, 0});  // stays glued to the top edge
  EXPECT_EQ(Rect(bar).AnchoredPosition(), glm::vec2(0, 0));
  Rect(bar).SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(Rect(bar).GetRect().width, 100);
}

TEST(RectTransformTest, SettingTheLocalPositionMovesTheAnchoredPosition) {
  Scene scene;
  Object& parent = scene.CreateObject("parent", engine::TransformKind::Rect);
  Rect(parent).SetSizeDelta({400, 200});
  Object& box = parent.CreateChild("box", engine::TransformKind::Rect);
  Rect(box).SetAnchorMin({0, 0});
  Rect(box).SetAnchorMax({0, 0});
  // Both anchors sit at the parent's lower left corner, (-200, -100), and (-100, -50) lies (100,
  // 50) away from it. The z value takes no part in anchoring.
  box.GetTransform().SetLocalPosition({-100, -50, 3});
  EXPECT_EQ(Rect(box).AnchoredPosition(), glm::vec2(100, 50));
  EXPECT_FLOAT_EQ(box.GetTransform().LocalPosition().z, 3);
}

}  // namespace
