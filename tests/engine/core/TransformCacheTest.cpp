// The world matrices and rectangles that transforms keep between calls must follow every
// change of placement, of an ancestor and of the parent chain.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/RectTransform.h"

using engine::Object;
using engine::RectTransform;
using engine::Scene;
using engine::TransformKind;

namespace {

// The cast is unchecked: the object must have been created with TransformKind::Rect.
RectTransform& RectOf(Object& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// Where an object is, worked out from the raw placement fields up the whole chain, reading
// nothing the transforms keep.
struct Placement {
  glm::mat4 world{1.0f};
  // Measured in the object's own space, with the pivot at the origin.
  engine::Rect rect;
};

// Recurses up to the root first, then places the object within its parent's result. For middle in
// the tree below, anchors from 0.1 to 0.9 of an 800 wide root and a size delta of -20 give a width
// of 620; 0.2 to 0.6 of 600, plus 10, gives a height of 250.
Placement Recompute(const Object& object) {
  Placement parent;
  bool parentIsRect = false;
  if (const Object* above = object.Parent()) {
    parent = Recompute(*above);
    parentIsRect = dynamic_cast<const RectTransform*>(&above->GetTransform()) != nullptr;
  }
  const engine::Transform& transform = object.GetTransform();
  glm::vec3 position;
  Placement own;
  if (auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
    // Without a rectangular parent there is nothing to anchor in, so the size comes from the size
    // delta alone and the anchors add no offset.
    engine::Rect parentRect = parentIsRect ? parent.rect : engine::Rect{};
    glm::vec2 size =
        parentRect.Size() * (rect->AnchorMax() - rect->AnchorMin()) + rect->SizeDelta();
    glm::vec2 min = -size * rect->Pivot();
    own.rect = {min.x, min.y, size.x, size.y};
    // The anchored position counts from a point between the two anchors, picked by the pivot: for
    // middle that is 40% of 600 up from -300, so y = -60.
    glm::vec2 anchor =
        parentRect.Min() +
        parentRect.Size() * glm::mix(rect->AnchorMin(), rect->AnchorMax(), rect->Pivot());
    position = glm::vec3(anchor + rect->AnchoredPosition(), transform.LocalPosition().z);
  } else {
    position = transform.LocalPosition();
  }
  // Scale applies first, then rotation, then translation; in another order the scale or the
  // rotation would alter the offset too.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), position) *
                    glm::mat4_cast(transform.LocalRotation()) *
                    glm::scale(glm::mat4(1.0f), transform.LocalScale());
  own.world = parent.world * local;
  return own;
}

// root (rect) > middle (rect, stretched) > leaf (rect) > tip (plain); other (rect) beside it.
struct Tree {
  Tree() {
    root = &scene.CreateObject("root", TransformKind::Rect);
    RectOf(*root).SetSizeDelta({800, 600});
    RectOf(*root).SetAnchoredPosition({50, 20});
    middle = &root->CreateChild("middle", TransformKind::Rect);
    RectOf(*middle).SetAnchorMin({0.1f, 0.2f});
    RectOf(*middle).SetAnchorMax({0.9f, 0.6f});
    RectOf(*middle).SetSizeDelta({-20, 10});
    RectOf(*middle).SetLocalEulerAngles({0, 0, 30});
    leaf = &middle->CreateChild("leaf", TransformKind::Rect);
    RectOf(*leaf).SetAnchorMin({1, 0});
    RectOf(*leaf).SetAnchorMax({1, 0});
    RectOf(*leaf).SetPivot({0, 1});
    RectOf(*leaf).SetAnchoredPosition({-30, 40});
    tip = &leaf->CreateChild("tip");
    tip->GetTransform().SetLocalPosition({5, 6, 0});
    other = &scene.CreateObject("other", TransformKind::Rect);
    RectOf(*other).SetSizeDelta({300, 200});
    RectOf(*other).SetLocalScale({2, 0.5f, 1});
    RectOf(*other).SetLocalEulerAngles({0, 0, -45});
  }
  // Uses the stored pointers rather than walking the scene, so all five objects are still visited
  // after a change has rearranged the hierarchy.
  std::vector<Object*> All() const { return {root, middle, leaf, tip, other}; }

  Scene scene;
  Object *root, *middle, *leaf, *tip, *other;
};

// Reading the matrices and the rectangle also makes the transform keep them, which the test below
// relies on. The inverse is checked by multiplying it with the recomputed world matrix, since a
// stale one would not give the identity.
void ExpectMatches(Object& object) {
  SCOPED_TRACE(object.Name());
  Placement expected = Recompute(object);
  const glm::mat4& world = object.GetTransform().LocalToWorldMatrix();
  for (int column = 0; column < 4; ++column) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(world[column], expected.world[column], 1e-3f)))
        << "column " << column;
  }
  glm::mat4 inverse = object.GetTransform().WorldToLocalMatrix() * expected.world;
  for (int column = 0; column < 4; ++column) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(inverse[column], glm::mat4(1.0f)[column], 1e-3f)));
  }
  if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) {
    EXPECT_NEAR(rect->GetRect().x, expected.rect.x, 1e-3f);
    EXPECT_NEAR(rect->GetRect().y, expected.rect.y, 1e-3f);
    EXPECT_NEAR(rect->GetRect().width, expected.rect.width, 1e-3f);
    EXPECT_NEAR(rect->GetRect().height, expected.rect.height, 1e-3f);
  }
}

struct ChangeCase {
  const char* name;
  void (*change)(Tree&);
};

// Each case checks a fresh tree before and after its change. Without the first pass nothing might
// be kept yet, and a change that fails to drop a kept value could go unnoticed. The expected
// values come from the fields as the change left them, so the case that keeps its place does not
// prove that the world placement was preserved.
TEST(TransformCacheTest, KeptPlacementsFollowEveryChange) {
  const ChangeCase cases[] = {
      {"the object's own position",
       [](Tree& t) {
         RectOf(*t.leaf).SetAnchoredPosition({12, -7});
       }},
      {"a plain transform's position, rotation and scale",
       [](Tree& t) {
         t.tip->GetTransform().SetLocalPosition({-3, 2, 1});
         t.tip->GetTransform().SetLocalEulerAngles({0, 0, 15});
         t.tip->GetTransform().SetLocalScale({3, 3, 1});
       }},
      {"a parent's rotation",
       [](Tree& t) {
         RectOf(*t.middle).SetLocalEulerAngles({0, 0, -60});
       }},
      {"the root's scale",
       [](Tree& t) {
         RectOf(*t.root).SetLocalScale({0.5f, 2, 1});
       }},
      {"the root's size, which moves and stretches what is anchored in it",
       [](Tree& t) {
         // middle becomes 1000 * 0.8 - 20 = 780 wide and 300 * 0.4 + 10 = 130 high, and its anchor
         // reference moves from y = -60 to y = -30, though none of its own fields change.
         RectOf(*t.root).SetSizeDelta({1000, 300});
       }},
      {"a parent's anchors and pivot",
       [](Tree& t) {
         RectOf(*t.middle).SetAnchorMax({0.5f, 0.9f});
         RectOf(*t.middle).SetPivot({0, 0});
       }},
      {"a size along one axis",
       [](Tree& t) {
         // The anchors span 640 of the root's 800, so a width of 90 corresponds to a size delta of
         // -550.
         RectOf(*t.middle).SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 90);
       }},
      {"a local position set through the anchor reference",
       [](Tree& t) {
         // The anchor reference lies at (0, -60), so this amounts to an anchored position of (7,
         // 68).
         RectOf(*t.middle).SetLocalPosition({7, 8, 2});
       }},
      {"a placement copied from another",
       [](Tree& t) { RectOf(*t.middle).CopyPlacementFrom(RectOf(*t.other)); }},
      {"the object moved under another parent", [](Tree& t) { t.leaf->SetParent(t.other, false); }},
      {"an ancestor moved under another parent, keeping its place",
       [](Tree& t) { t.middle->SetParent(t.other, true); }},
      {"an ancestor moved to the roots", [](Tree& t) { t.middle->SetParent(nullptr, false); }},
      {"a subtree taken out and added elsewhere",
       [](Tree& t) { t.other->AddChild(t.middle->Release(*t.leaf)); }},
      {"the new parent moved after the move",
       [](Tree& t) {
         t.leaf->SetParent(t.other, false);
         // Moving other after the switch shows that leaf now follows its new parent's changes, not
         // just that it was refreshed once by the move.
         RectOf(*t.other).SetAnchoredPosition({-100, 100});
       }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree;
    for (Object* object : tree.All()) ExpectMatches(*object);  // every placement is kept now
    c.change(tree);
    for (Object* object : tree.All()) ExpectMatches(*object);
  }
}

}  // namespace
