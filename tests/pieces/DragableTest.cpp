// Telling a tap from a drag, which touch may take an object, and following the finger.
#include <gtest/gtest.h>

#include "DragWorld.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "pieces/Dragable.h"

namespace {

using pieces_test::DragWorld;

// Counts what the base tells its subclasses, and still does what the base does.
class CountingDragable : public Dragable {
 public:
  void OnClick() override { ++clicks; }
  void OnSelect() override {
    ++selects;
    Dragable::OnSelect();
  }
  void OnRelease() override {
    ++releases;
    Dragable::OnRelease();
  }
  int clicks = 0, selects = 0, releases = 0;
};

class DragableTest : public ::testing::Test {
 protected:
  CountingDragable& Make(const char* name, glm::vec2 center) {
    auto& dragable = world.Piece(name, center).AddComponent<CountingDragable>();
    dragable.Init();
    return dragable;
  }
  void Tick(float delta = 1.0f / 60.0f) {
    world.Frame(delta);
    for (CountingDragable* item : items) item->OnUpdate(world.touches);
  }
  glm::vec2 Screen(glm::vec2 canvas) { return world.Screen(canvas); }

  DragWorld world;
  std::vector<CountingDragable*> items;
};

TEST_F(DragableTest, ShortStillTouchesAreTapsAndLongOrMovedOnesAreDrags) {
  struct Case {
    const char* name;
    std::vector<float> heldFrames;  // the length of each frame the finger stays down
    float move;                     // screen units moved in the first held frame
    bool drag;
  };
  const Case cases[] = {
      {"a quick tap", {1.0f / 60}, 0, false},
      {"held exactly half a second", {0.25f, 0.25f}, 0, false},
      {"held just over half a second", {0.25f, 0.25f, 0.0625f}, 0, true},
      {"moved a little under four units", {1.0f / 60}, 3.9f, false},
      {"moved four units", {1.0f / 60}, 4.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragWorld fresh;
    auto& item = fresh.Piece("item", {0, 0}).AddComponent<CountingDragable>();
    item.Init();
    auto tick = [&](float delta) {
      fresh.Frame(delta);
      item.OnUpdate(fresh.touches);
    };
    fresh.fingers.Press(0, fresh.Screen({0, 0}));
    tick(1.0f / 60);
    fresh.fingers.MoveTo(0, fresh.Screen({0, 0}) + glm::vec2{c.move, 0});
    for (float delta : c.heldFrames) tick(delta);
    EXPECT_EQ(item.IsSelected(), c.drag);
    // The frame that reports the lift and the one after it take no time, so the hold lasts
    // exactly as long as the frames above.
    fresh.fingers.Lift(0);
    tick(0);
    tick(0);
    EXPECT_EQ(item.clicks, c.drag ? 0 : 1);
    EXPECT_EQ(item.selects, c.drag ? 1 : 0);
    EXPECT_EQ(item.releases, c.drag ? 1 : 0);
    EXPECT_EQ(item.TouchId(), -1);
  }
}

TEST_F(DragableTest, OnlyATouchInItsFirstFrameTakesTheObject) {
  CountingDragable& item = Make("item", {300, 0});
  world.Piece("table", {-300, 0});
  items.push_back(&item);
  world.fingers.Press(0, Screen({-300, 0}));
  Tick();
  // The finger slides onto the object and is held there.
  world.fingers.MoveTo(0, Screen({300, 0}));
  for (int frame = 0; frame < 60; ++frame) Tick();
  world.fingers.Lift(0);
  Tick();
  Tick();
  EXPECT_EQ(item.clicks + item.selects, 0);
}

TEST_F(DragableTest, AnObjectCoveredAtTheTouchIsNotTakenButBareCanvasCountsAsAHit) {
  CountingDragable& covered = Make("covered", {0, 0});
  world.Piece("cover", {0, 0}, {80, 80});  // drawn after it, so on top
  items.push_back(&covered);
  world.fingers.Press(0, Screen({0, 0}));
  Tick();
  world.fingers.Lift(0);
  Tick();
  Tick();
  EXPECT_EQ(covered.clicks, 0) << "the cover took the touch";

  // Where no ray-cast target lies at all the touch counts as landing on the object.
  world.fingers.Press(0, Screen({800, 450}));
  Tick();
  world.fingers.Lift(0);
  Tick();
  Tick();
  EXPECT_EQ(covered.clicks, 1);
}

TEST_F(DragableTest, AnInactiveObjectOnlyEverTaps) {
  CountingDragable& item = Make("item", {0, 0});
  item.SetIsActive(false);
  items.push_back(&item);
  world.fingers.Press(0, Screen({0, 0}));
  Tick();
  world.fingers.MoveTo(0, Screen({100, 0}));
  for (int frame = 0; frame < 90; ++frame) Tick();
  world.fingers.Lift(0);
  Tick();
  Tick();
  EXPECT_EQ(item.selects, 0);
  EXPECT_EQ(item.clicks, 1);
}

TEST_F(DragableTest, ADraggedObjectFollowsTheFingerAndALostFingerLetsItGo) {
  CountingDragable& item = Make("item", {0, 0});
  items.push_back(&item);
  const glm::vec3 rest = item.GetTransform().LocalPosition();
  world.fingers.Press(0, Screen({0, 0}));
  Tick();
  world.fingers.MoveTo(0, Screen({200, 100}));
  Tick();
  Tick();
  ASSERT_TRUE(item.IsSelected());
  const glm::vec3 at = item.GetTransform().Position();
  EXPECT_EQ(engine::RectTransformUtility::WorldToScreenPoint(item.GetTransform(), at),
            Screen({200, 100}));
  EXPECT_EQ(item.GetTransform().LocalScale().x, 2.0f) << "the base shows it twice as big";

  // The platform loses the finger without an end: the drag ends as a release.
  world.fingers.Lose(0);
  Tick();
  EXPECT_FALSE(item.IsSelected());
  EXPECT_EQ(item.releases, 1);
  EXPECT_EQ(item.clicks, 0);
  EXPECT_EQ(item.GetTransform().LocalPosition(), rest);
}

TEST_F(DragableTest, EachObjectKeepsToItsOwnFinger) {
  CountingDragable& left = Make("left", {-400, 0});
  CountingDragable& right = Make("right", {400, 0});
  items = {&left, &right};
  world.fingers.Press(0, Screen({-400, 0}));
  world.fingers.Press(1, Screen({400, 0}));
  Tick();
  world.fingers.MoveTo(0, Screen({-400, 200}));
  world.fingers.MoveTo(1, Screen({400, -200}));
  Tick();
  ASSERT_TRUE(left.IsSelected());
  ASSERT_TRUE(right.IsSelected());
  EXPECT_NE(left.TouchId(), right.TouchId());
  world.fingers.Lift(1);
  Tick();
  Tick();
  EXPECT_TRUE(left.IsSelected()) << "lifting the other finger lets only the other object go";
  EXPECT_FALSE(right.IsSelected());
}

TEST_F(DragableTest, ResetEndsAHoldAsATapAndADragAsARelease) {
  CountingDragable& item = Make("item", {0, 0});
  items.push_back(&item);
  world.fingers.Press(0, Screen({0, 0}));
  Tick();
  item.Reset();
  EXPECT_EQ(item.clicks, 1);
  world.fingers.Lift(0);
  Tick();
  Tick();
  world.fingers.Press(0, Screen({0, 0}));
  Tick();
  world.fingers.MoveTo(0, Screen({50, 0}));
  Tick();
  ASSERT_TRUE(item.IsSelected());
  item.Reset();
  EXPECT_EQ(item.releases, 1);
  EXPECT_EQ(item.clicks, 1);
  item.Reset();
  EXPECT_EQ(item.releases + item.clicks, 2) << "a reset while idle does nothing";
}

}  // namespace
