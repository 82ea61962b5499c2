/*
 * Checks ray queries against box colliders: which boxes a ray meets, in what order, and at what
 * point, distance and normal. MakeBox puts a named box into the fixture's scene, and the static
 * Physics2D calls find it without being handed a scene, so the boxes alive at the time of a call
 * decide its answer. The tests change transforms, enabled state, layers or lifetime and query
 * again with no frame step between, so apart from a deferred Destroy a change must show in the
 * very next query. Expected distances run to the box's facing side, half a size short of its
 * centre.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

using engine::BoxCollider2D;
using engine::Object;
using engine::Physics2D;
using engine::Scene;

namespace {

const glm::vec2 kDown{0.0f, -1.0f};

class Physics2DTest : public ::testing::Test {
 protected:
  // The position is the box's centre in world space at z 0. The returned reference belongs to the
  // scene's object, so it is valid until that object or the component is destroyed.
  BoxCollider2D& MakeBox(const std::string& name, glm::vec2 position, glm::vec2 size,
                         int layer = 0) {
    Object& object = scene.CreateObject(name);
    object.GetTransform().SetPosition({position, 0.0f});
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.GetObject().SetLayer(layer);
    return box;
  }
  // Keeps the order of the hits, so comparing the result checks the sorting as well as which boxes
  // were met.
  static std::vector<std::string> Names(const std::vector<engine::RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->Name());
    return names;
  }

  Scene scene;
};

// The ray runs down x = 0. "near" is centred at y -100 and 20 high, so its top is at -90 and the
// distance is 90. "middle" spans x -40 to 60 and is met too, while "aside" spans 350 to 450 and is
// not.
TEST_F(Physics2DTest, RayHitsTheNearestBoxAndListsAllByDistance) {
  // The farthest box is created first, so creation order cannot pass for order by distance.
  MakeBox("far", {0, -500}, {100, 20});
  BoxCollider2D& near = MakeBox("near", {0, -100}, {100, 20});
  MakeBox("middle", {10, -300}, {100, 20});
  MakeBox("aside", {400, -200}, {100, 20});

  auto hit = Physics2D::Raycast({0, 0}, kDown);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  EXPECT_NEAR(hit->point.x, 0.0f, 1e-3);
  EXPECT_NEAR(hit->point.y, -90.0f, 1e-3);
  EXPECT_NEAR(hit->distance, 90.0f, 1e-3);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5);

  auto all = Physics2D::RaycastAll({0, 0}, kDown);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "middle", "far"}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_NEAR(all[1].distance, 290.0f, 1e-3);
  EXPECT_NEAR(all[2].distance, 490.0f, 1e-3);

  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1})) << "nothing above";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction, no ray";
}

TEST_F(Physics2DTest, DistanceLimitsTheRayAndDirectionNeedNotBeUnit) {
  MakeBox("near", {0, -100}, {100, 20});
  MakeBox("distant", {0, -20000}, {100, 20});
  // The top of "near" is 90 away, so limits of 89 and 91 fall just short of it and just past it.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, kDown, 89.0f));
  EXPECT_TRUE(Physics2D::Raycast({0, 0}, kDown, 91.0f));
  // The direction is 7 long, yet distances stay in world units: 20000 - 10 = 19990, not a seventh
  // of that.
  auto all = Physics2D::RaycastAll({0, 0}, {0, -7});
  ASSERT_EQ(all.size(), 2u) << "an unlimited ray reaches any distance";
  // Neighbouring floats near 20000 are about 0.002 apart, so the 1e-3 used elsewhere would be
  // finer than one step.
  EXPECT_NEAR(all[1].distance, 19990.0f, 0.05f);

  // Sideways into the left face.
  auto side = Physics2D::Raycast({-300, -100}, {1, 0});
  ASSERT_TRUE(side);
  // The left face is at x = -50, which is 250 from the start at -300, and its normal points back
  // towards the ray.
  EXPECT_NEAR(side->distance, 250.0f, 1e-3);
  EXPECT_NEAR(side->normal.x, -1.0f, 1e-5);
}

TEST_F(Physics2DTest, DisabledOrInactiveColliderIsMissed) {
  BoxCollider2D& near = MakeBox("near", {0, -100}, {100, 20});
  BoxCollider2D& far = MakeBox("far", {0, -300}, {100, 20});
  // Disabling drops the body at once, and the ray passes through to the next box.
  near.SetEnabled(false);
  EXPECT_FALSE(near.HasBody());
  auto hit = Physics2D::Raycast({0, 0}, kDown);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &far);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, kDown).size(), 1u);

  near.SetEnabled(true);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, kDown)->collider, &near);

  // The second way to hide a collider: the component stays enabled while its object is inactive.
  // Both must be true for a hit.
  near.GetObject().SetActive(false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, kDown)->collider, &far);
  near.GetObject().SetActive(true);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, kDown)->collider, &near);
}

// Each row makes one change to a box or its parent and gives the distance seen from two starting
// points. The one at x = 0 tells how high the top is, and the one at x = 80 tells whether the box
// still reaches that far sideways.
TEST_F(Physics2DTest, ColliderFollowsItsTransform) {
  struct Case {
    const char* what;
    std::function<void(Object& parent, BoxCollider2D& box)> change;
    float distanceAtX0;   // along the downward ray from (0, 0); negative: missed
    float distanceAtX80;  // the same from (80, 0)
  };
  // Before any change: a 200 x 20 box centred at (0, -200) under a parent at the origin.
  const Case cases[] = {
      {"unchanged", [](Object&, BoxCollider2D&) {}, 190, 190},
      {"moved right",
       [](Object&, BoxCollider2D& box) {
         // The box now spans x 200 to 400, clear of both rays.
         box.GetTransform().SetPosition({300, -200, 0});
       },
       -1, -1},
      {"moved up",
       [](Object&, BoxCollider2D& box) {
         box.GetTransform().SetPosition({0, -50, 0});
       },
       40, 40},
      {"turned a quarter",  // now 20 wide and 200 tall
       [](Object&, BoxCollider2D& box) {
         // The half height is now 100, so the top is at -200 + 100 = -100. The box spans x -10 to
         // 10, and the ray at 80 misses.
         box.GetTransform().SetEulerAngles({0, 0, 90});
       },
       100, -1},
      {"parent scaled twice",  // centre at (0, -400), 400 x 40
       [](Object& parent, BoxCollider2D&) {
         // Scaling the parent moves the child as well as growing it: the top is at -400 + 20 =
         // -380.
         parent.GetTransform().SetLocalScale({2, 2, 1});
       },
       380, 380},
      {"parent turned half",  // centre at (0, 200): behind the ray
       [](Object& parent, BoxCollider2D&) {
         parent.GetTransform().SetEulerAngles({0, 0, 180});
       },
       -1, -1},
      {"offset",
       [](Object&, BoxCollider2D& box) {
         // The offset lifts the box but not its object: centre at -100, top at -90.
         box.SetOffset({0, 100});
       },
       90, 90},
      {"resized",
       [](Object&, BoxCollider2D& box) {
         // The top is at -200 + 30 = -170, and a half width of 50 no longer reaches x = 80.
         box.SetSize({100, 60});
       },
       170, -1},
      {"mirrored",
       [](Object&, BoxCollider2D& box) {
         // A negative scale must still give a box of positive width, here the same one as before.
         box.GetTransform().SetLocalScale({-1, 1, 1});
       },
       190, 190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Queries name no scene, so a box left over from an earlier row could answer for this one.
    // This scene ends with each pass.
    Scene local;
    Object& parent = local.CreateObject("parent");
    Object& child = parent.CreateChild("box");
    child.GetTransform().SetLocalPosition({0, -200, 0});
    auto& box = child.AddComponent<BoxCollider2D>();
    box.SetSize({200, 20});
    // A query first, so the change must reach a body that already exists.
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, kDown));
    c.change(parent, box);
    // The ASSERT inside returns from the lambda alone, so a miss at x = 0 does not keep the check
    // at x = 80 from running.
    auto check = [&](float x, float expected) {
      auto hit = Physics2D::Raycast({x, 0}, kDown);
      if (expected < 0) {
        EXPECT_FALSE(hit) << "from x = " << x;
      } else {
        ASSERT_TRUE(hit) << "from x = " << x;
        EXPECT_NEAR(hit->distance, expected, 1e-2) << "from x = " << x;
      }
    };
    check(0, c.distanceAtX0);
    check(80, c.distanceAtX80);
  }
}

TEST_F(Physics2DTest, LayerMaskFilters) {
  MakeBox("near", {0, -100}, {100, 20}, 3);
  MakeBox("far", {0, -300}, {100, 20}, 0);
  struct Case {
    // Bit n lets layer n through: 1 << 3 keeps "near", which is on layer 3, and 1 << 0 keeps "far"
    // on layer 0.
    uint32_t mask;
    std::vector<std::string> hits;
  };
  const Case cases[] = {
      {Physics2D::kAllLayers, {"near", "far"}},
      {1u << 0, {"far"}},
      {1u << 3, {"near"}},
      {1u << 5, {}},
      {0u, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, kDown, Physics2D::kInfinity, c.mask)), c.hits);
    auto nearest = Physics2D::Raycast({0, 0}, kDown, Physics2D::kInfinity, c.mask);
    // The single query must agree with the head of the sorted list, an empty name standing for no
    // hit on either side.
    EXPECT_EQ(nearest ? nearest->collider->Name() : "", c.hits.empty() ? "" : c.hits.front());
  }
}

// A ray that starts inside a box reports distance 0, its own start as the point, and the reverse
// of its direction as the normal, since no face was crossed on the way in.
TEST_F(Physics2DTest, RayStartingInsideABoxHitsItFirst) {
  BoxCollider2D& held = MakeBox("held", {0, 0}, {100, 100});
  MakeBox("shelf", {0, -200}, {300, 20});
  auto all = Physics2D::RaycastAll({10, 5}, kDown);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"held", "shelf"}));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].distance, 0.0f);
  EXPECT_EQ(all[0].point, glm::vec2(10, 5));
  EXPECT_EQ(all[0].normal, glm::vec2(0, 1));
  EXPECT_EQ(Physics2D::Raycast({10, 5}, kDown)->collider, &held);
}

TEST_F(Physics2DTest, DestroyedColliderTakesItsBodyAlong) {
  // The body count is shared by the whole process, so the test compares against a starting value
  // instead of assuming zero.
  const int before = Physics2D::BodyCount();
  BoxCollider2D& near = MakeBox("near", {0, -100}, {100, 20});
  BoxCollider2D& far = MakeBox("far", {0, -300}, {100, 20});
  MakeBox("last", {0, -500}, {100, 20});
  EXPECT_EQ(Physics2D::BodyCount(), before + 3);

  engine::DestroyImmediate(&near.GetObject());
  EXPECT_EQ(Physics2D::BodyCount(), before + 2);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, kDown)->collider, &far);

  // Destroys the component, not its object, and leaves the body in place until the queue is
  // flushed.
  engine::Destroy(&far);  // at the end of the frame
  EXPECT_EQ(Physics2D::BodyCount(), before + 2);
  engine::FlushDestroyQueue();
  EXPECT_EQ(Physics2D::BodyCount(), before + 1);
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, kDown)), (std::vector<std::string>{"last"}));
}

TEST_F(Physics2DTest, CopyGetsItsOwnBodyWithTheAuthoredBox) {
  BoxCollider2D& original = MakeBox("original", {0, -100}, {100, 20}, 4);
  original.SetOffset({0, -10});
  // Taken after the original has its body, so the copy accounts for the whole difference of one.
  const int before = Physics2D::BodyCount();
  Object& copy = engine::Instantiate(original.GetObject());
  auto* box = copy.GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Size(), glm::vec2(100, 20));
  EXPECT_EQ(box->Offset(), glm::vec2(0, -10));
  EXPECT_EQ(box->Layer(), 4);
  EXPECT_EQ(Physics2D::BodyCount(), before + 1);
  // Moved clear of the original, so each of the two rays below can meet just one box and shows
  // whose body it found.
  copy.GetTransform().SetPosition({500, -100, 0});
  EXPECT_EQ(Physics2D::Raycast({500, 0}, kDown)->collider, box);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, kDown)->collider, &original);
}

// The ray crosses the flat box at y = -100 but must go on to the solid one behind it.
TEST_F(Physics2DTest, ZeroSizedBoxIsNeverHit) {
  MakeBox("flat", {0, -100}, {100, 0});
  BoxCollider2D& solid = MakeBox("solid", {0, -300}, {100, 20});
  EXPECT_EQ(Physics2D::Raycast({0, 0}, kDown)->collider, &solid);
}

}  // namespace
