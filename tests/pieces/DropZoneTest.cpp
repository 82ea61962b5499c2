// Drop zones that answer whether a dragged rectangle is over them, and the panel dragged
// around inside the screen.
#include <gtest/gtest.h>

#include "DragWorld.h"
#include "engine/core/RectTransform.h"
#include "pieces/DragableScene.h"
#include "pieces/DragableTarget.h"

namespace {

using pieces_test::DragWorld;

// Checks a drop zone that is asked directly whether a rectangle is over it, and a mover that drags
// a large panel within limits. Zone tests need no finger and no frame. Mover tests call Init, then
// SetScene, then read the limits or press, move and lift a finger, running a frame after each step
// so that the mover sees it.
TEST(DragableTargetTest, BoxesThatOverlapOrTouchAtAnEdgeOrCornerCount) {
  struct Case {
    const char* name;
    glm::vec2 center;  // of a 200 x 200 rectangle; the zone is 200 x 200 at the origin
    bool over;
  };
  // Both rectangles reach 100 from their centres, so centres 200 apart on an axis share an edge
  // and still count. At 201 the dragged left edge is at 101, one past the zone's right edge.
  const Case cases[] = {
      {"well inside", {30, -20}, true},
      {"its right edge on the zone's left edge", {-200, 0}, true},
      {"its bottom edge on the zone's top edge", {0, 200}, true},
      {"corner to corner", {200, 200}, true},
      {"a unit clear to the right", {201, 0}, false},
      {"a unit clear below", {0, -201}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragWorld world;
    auto& zone = world.Piece("zone", {0, 0}).AddComponent<DragableTarget>();
    engine::Object& dragged = world.Piece("dragged", c.center);
    EXPECT_EQ(zone.Contains(engine::RectTransform::Of(dragged.GetTransform())), c.over);
  }
}

TEST(DragableTargetTest, ScaleAndParentsCountBecauseTheBoxesAreInWorldSpace) {
  DragWorld world;
  engine::Object& holder = world.Element("holder", {600, 0}, {10, 10});
  // The holder's 600 and the offset of -600 put the zone at world x 0, spanning -100 to 100. The
  // dragged piece at 150 starts at 50 and overlaps; by local positions the two would be far apart.
  auto& zone = world.Piece("zone", {-600, 0}, {200, 200}, &holder).AddComponent<DragableTarget>();
  engine::Object& dragged = world.Piece("dragged", {150, 0});
  EXPECT_TRUE(zone.Contains(engine::RectTransform::Of(dragged.GetTransform())));
  // The half width shrinks from 100 to 40, so the left edge moves from 50 to 110, past the zone's
  // edge at 100.
  dragged.GetTransform().SetLocalScale({0.4f, 0.4f, 1});
  EXPECT_FALSE(zone.Contains(engine::RectTransform::Of(dragged.GetTransform())))
      << "a smaller picture no longer reaches the zone";
  EXPECT_FALSE(zone.Contains(nullptr));
}

TEST(DragableSceneTest, TheRangeKeepsThePanelsEdgesOutsideTheScreenAndNarrowsOnFourByThree) {
  struct Case {
    glm::vec2 screen;
    glm::vec2 max;
  };
  // Each limit is half the panel's excess over the view: (3000 - 1920) / 2 = 540 and (2000 - 1080)
  // / 2 = 460. A 4:3 view 1920 units wide is 1440 high, which leaves (2000 - 1440) / 2 = 280.
  for (const Case& c : {Case{{1920, 1080}, {540, 460}}, Case{{2340, 1080}, {540, 460}},
                        Case{{1440, 1080}, {540, 280}}, Case{{2048, 1536}, {540, 280}}}) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    DragWorld world(c.screen);
    engine::Object& area = world.Element("area", {0, 0}, {1920, 1080});
    area.AddComponent<engine::Image>();
    auto& mover = area.AddComponent<DragableScene>();
    // Starts off centre, so the zero position below shows that SetScene recentres the panel.
    engine::Object& panel = world.Element("panel", {300, 300}, {3000, 2000});
    mover.Init();
    mover.SetScene(&panel);
    EXPECT_EQ(panel.Parent(), &area);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(mover.Max(), c.max);
    EXPECT_EQ(mover.Min(), -c.max);
  }
}

TEST(DragableSceneTest, DraggingMovesThePanelWithTheFingerUpToItsLimit) {
  DragWorld world;
  engine::Object& area = world.Element("area", {0, 0}, {1920, 1080});
  area.AddComponent<engine::Image>();
  auto& mover = area.AddComponent<DragableScene>();
  engine::Object& panel = world.Element("panel", {0, 0}, {3000, 2000});
  panel.AddComponent<engine::Image>().SetRaycastTarget(false);
  mover.Init();
  mover.SetScene(&panel);

  world.fingers.Press(0, world.Screen({100, 100}));
  world.Frame();
  world.fingers.MoveTo(0, world.Screen({300, 0}));
  world.Frame();
  world.fingers.MoveTo(0, world.Screen({400, 50}));
  world.Frame();
  // Measured from the press point: 400 - 100 = 300 across and 50 - 100 = -50 up.
  const glm::vec3 moved = panel.GetTransform().LocalPosition();
  EXPECT_NEAR(moved.x, 300, 0.01f);
  EXPECT_NEAR(moved.y, -50, 0.01f);
  world.fingers.MoveTo(0, world.Screen({-900, 700}));
  world.Frame();
  const glm::vec3 clamped = panel.GetTransform().LocalPosition();
  EXPECT_NEAR(clamped.x, -540, 0.01f);
  EXPECT_NEAR(clamped.y, 460, 0.01f);
  world.fingers.Lift(0);
  world.Frame();
  world.fingers.Press(0, world.Screen({0, 0}));
  world.Frame();
  world.fingers.MoveTo(0, world.Screen({0, -100}));
  world.Frame();
  world.fingers.MoveTo(0, world.Screen({0, -200}));
  world.Frame();
  // 460 - 200 = 260. The 140 units dragged past the limit before the lift are dropped; had they
  // been kept, y would be 400.
  EXPECT_NEAR(panel.GetTransform().LocalPosition().y, 260, 0.01f)
      << "a new press starts from where the panel was left";
}

// A panel smaller than the screen on an axis has crossed limits there; it stays centred on that
// axis instead of taking whichever limit a clamp with crossed bounds happens to give.
TEST(DragableSceneTest, APanelSmallerThanTheScreenStaysCentredOnThatAxis) {
  DragWorld world;
  engine::Object& area = world.Element("area", {0, 0}, {1920, 1080});
  area.AddComponent<engine::Image>();
  auto& mover = area.AddComponent<DragableScene>();
  engine::Object& panel = world.Element("panel", {0, 0}, {3000, 600});
  panel.AddComponent<engine::Image>().SetRaycastTarget(false);
  mover.Init();
  mover.SetScene(&panel);
  // A height of 600 against 1080 gives a maximum of (600 - 1080) / 2 = -240 and a minimum of 240.
  // Without crossed limits the rest of the test would prove nothing.
  ASSERT_GT(mover.Min().y, mover.Max().y);
  world.fingers.Press(0, world.Screen({0, 0}));
  world.Frame();
  world.fingers.MoveTo(0, world.Screen({200, 300}));
  world.Frame();
  const glm::vec3 at = panel.GetTransform().LocalPosition();
  EXPECT_NEAR(at.x, 200, 0.01f) << "the wide axis still follows the finger";
  EXPECT_NEAR(at.y, 0, 0.01f);
}

}  // namespace
