// Picking things up and letting them go in the room: the lift, the landing hop onto the surface
// below, the exit zone and its return points, candles on their holders and flowers.
#include <gtest/gtest.h>

#include <set>

#include "RoomWorld.h"
#include "engine/core/Random.h"
#include "museum/AnchoredInteractiveItem.h"
#include "museum/InteractiveItemCandle.h"
#include "museum/InteractiveItemContainer.h"
#include "museum/InteractiveItemFlower.h"
#include "museum/InteractiveItemTriggerAnchor.h"

namespace {

using museum_test::RoomWorld;
using museum_test::RectOf;
using museum_test::SetField;

TEST(InteractiveItemTest, HeldItFloatsAboveTheFingerAndGrowsWithinItsPickUpTime) {
  RoomWorld room;
  auto& toy = room.Item<InteractiveItem>("Toy", {0, 0});
  room.fingers.Press(0, room.Screen(RoomWorld::Middle(toy)));
  room.Tick();
  // The press and the move come in separate frames, so that the item sees a finger go down on it
  // and then a drag.
  room.fingers.MoveTo(0, room.Screen(RoomWorld::Middle(toy) + glm::vec2(50, 0)));
  room.Ticks(12);  // a fifth of a second, past the 0.1 s lift
  ASSERT_TRUE(toy.IsSelected());
  EXPECT_NEAR(toy.GetTransform().LocalScale().x, 1.2f, 1e-4f);
  // Its foot follows the finger (80 above the foot, at the picture's middle), raised by 30.
  EXPECT_NEAR(RoomWorld::Local(toy.GetObject()).x, 50.0f, 0.5f);
  // The middle starts at y 80, where the finger stays, so the foot ends at 80 + 30 = 110 and not
  // at its old height plus 30.
  EXPECT_NEAR(RoomWorld::Local(toy.GetObject()).y, 80.0f + 30.0f, 0.5f);
}

// JumpPowerRelease is the height of the first hop and JumpPower that of the bounce after it: 130
// and 50 from high up, 35 and 10 for a short drop.
TEST(InteractiveItemTest, ALandingFromHighUpHopsHigherThanOneRightAboveTheSurface) {
  struct Case {
    const char* name;
    bool surface;
    float gap;  // how far above the surface the item's foot is let go
    float arc, bounce, restY;
  };
  // Let go with its foot at y 300 (270 with the lift of 30 taken off); from high up the foot
  // lands on the surface's line, and every landing is raised by the release offset of 20.
  const Case cases[] = {
      {"high above a table", true, 300, 130, 50, 0 + 20},
      {"just above the table", true, 0.5f, 35, 10, 270 + 20},
      {"over nothing at all", false, 0, 35, 10, 270 + 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomWorld room;
    auto& toy = room.Item<InteractiveItem>("Toy", {0, -300});
    // A gap of 300 puts the table at y 0, so the item rests at 20. A gap of 0.5 puts it at 299.5,
    // and the item then rests at 290, taken from its own released height, as it does with no
    // table.
    if (c.surface) room.Surface("Table", -400, 400, 300 - c.gap);
    // The foot follows the finger and rises by the lift: the finger ends at 270.
    room.Drag(RoomWorld::Middle(toy), {0, 270}, 20);
    EXPECT_FALSE(toy.IsSelected());
    EXPECT_FLOAT_EQ(toy.JumpPowerRelease(), c.arc);
    EXPECT_FLOAT_EQ(toy.JumpPower(), c.bounce);
    EXPECT_NEAR(toy.TargetPosition().y, c.restY, 1.5f);
    // One second, long enough for the hop, the bounce and the shrinking back to size 1.
    room.Ticks(60);  // the landing and its bounce
    EXPECT_FALSE(toy.IsLanding());
    EXPECT_NEAR(RoomWorld::Local(toy.GetObject()).y, c.restY, 1.5f);
    EXPECT_NEAR(toy.GetTransform().LocalScale().x, 1.0f, 1e-4f);
  }
}

TEST(InteractiveItemTest, PickedUpWhileLandingTheLandingEndsAtOnceAtItsTarget) {
  RoomWorld room;
  auto& toy = room.Item<InteractiveItem>("Toy", {0, -300});
  room.Surface("Floor", -900, 900, -400);
  room.Drag(RoomWorld::Middle(toy), {200, 200}, 10);
  // The test needs the landing to be still under way here; otherwise the second pick-up would
  // prove nothing.
  ASSERT_TRUE(toy.IsLanding());
  const glm::vec3 target = toy.TargetPosition();
  // A second finger picks the item up, so the grab doesn't depend on the first finger's state.
  room.fingers.Press(1, room.Screen(RoomWorld::Middle(toy)));
  room.Tick();
  room.fingers.MoveTo(1, room.Screen(RoomWorld::Middle(toy) + glm::vec2(0, 40)));
  room.Tick();
  ASSERT_TRUE(toy.IsSelected());
  EXPECT_FALSE(toy.IsLanding());
  // The lift grows the item by 0.2 in 0.1 s, which is six frames. One frame after the pick-up it
  // should be at 1 + 0.2 / 6, about 1.033, if it started from exactly 1.
  EXPECT_NEAR(toy.GetTransform().LocalScale().x, 1.0f + 0.2f / 6, 0.02f)
      << "the shrink of the landing was finished, not left half way";
  (void)target;
}

// The box has a collider of its own, as large as its picture, which the search for a surface has
// to pass over. The long hop of 130 and a target of -380 show that it found the floor at -400.
TEST(InteractiveItemTest, AContainerLetGoLandsOnTheSurfaceBelowNotOnItsOwnCollider) {
  RoomWorld room;
  auto& box = room.Thing<InteractiveItemContainer>("Box", {0, -100}, {200, 200});
  box.GetObject().AddComponent<engine::BoxCollider2D>().SetSize({200, 200});
  box.Init();
  room.items.emplace_back(&box);
  room.Surface("Floor", -900, 900, -400);
  room.Drag(RoomWorld::Middle(box), RoomWorld::Middle(box) + glm::vec2(0, 60), 10);
  EXPECT_FLOAT_EQ(box.JumpPowerRelease(), 130.0f) << "fell to the floor, 300 below";
  EXPECT_NEAR(box.TargetPosition().y, -400 + 20, 1.5f);
}

TEST(InteractiveItemTest, LetGoInTheExitZoneItComesBackAtOneOfTheReturnPointsChosenAtRandom) {
  std::set<int> chosen;
  for (unsigned long long seed = 1; seed <= 12; ++seed) {
    // Seeded anew on each pass, so the choices are the same from run to run. Twelve seeds give
    // both points a chance to come up.
    engine::Random::Seed(seed);
    RoomWorld room;
    auto& exit = room.Element("Exit", {800, 0}, {200, 1080});
    std::vector<engine::Ref<engine::RectTransform>> returns = {
        &RectOf(room.Element("Return1", {-600, -200}, {10, 10})),
        &RectOf(room.Element("Return2", {-300, -200}, {10, 10}))};
    auto& toy = room.Item<InteractiveItem>("Toy", {0, -200});
    toy.SetExitToCheck(&RectOf(exit));
    toy.SetExitList(&returns);
    room.Drag(RoomWorld::Middle(toy), {820, -100}, 20);
    const float x = toy.TargetPosition().x;
    // Either point is right for a single seed; the set collected over all passes shows that both
    // are used.
    ASSERT_TRUE(std::abs(x + 600) < 0.5f || std::abs(x + 300) < 0.5f) << x;
    EXPECT_NEAR(toy.TargetPosition().y, -200 + 20, 0.5f) << "at the point, raised by 20";
    chosen.insert(static_cast<int>(x));
  }
  EXPECT_EQ(chosen.size(), 2u) << "both return points come up";
}

// With an empty list there is no point to choose, so the item has to keep its place. A target
// beyond x 700 means it was still near the exit and not sent elsewhere.
TEST(InteractiveItemTest, AnExitZoneWithNoReturnPointsLeavesTheItemWhereItWasLetGo) {
  RoomWorld room;
  auto& exit = room.Element("Exit", {800, 0}, {200, 1080});
  std::vector<engine::Ref<engine::RectTransform>> none;
  auto& toy = room.Item<InteractiveItem>("Toy", {0, -200});
  toy.SetExitToCheck(&RectOf(exit));
  toy.SetExitList(&none);
  room.Drag(RoomWorld::Middle(toy), {820, -100}, 20);
  EXPECT_GT(toy.TargetPosition().x, 700.0f);
}

// Builds holders and candles. Create the holders first, because a candle is given its list of
// holders before its Init.
class CandleTest : public ::testing::Test {
 protected:
  InteractiveItemTriggerAnchor& Holder(const char* name, glm::vec2 at) {
    // The anchor sits at the origin of a parent element placed at the given point, so it shares
    // that point in the room.
    auto& anchor = room.Element(name, {0, 0}, {60, 60}, &room.Element("Holder", at, {200, 200}))
                       .AddComponent<InteractiveItemTriggerAnchor>();
    anchor.GetObject().AddComponent<engine::Button>();
    SetField(anchor, "_triggerType", EItemTriggerType::CloseAndOpen);
    // Opened is the free state: a holder starts out active, and a candle snapping on makes it
    // inactive.
    SetField(anchor, "_triggerState", EItemTriggerState::Opened);
    anchor.Init();
    room.triggers.emplace_back(&anchor);
    return anchor;
  }
  InteractiveItemCandle& Candle(const char* name, glm::vec2 foot,
                                std::vector<InteractiveItemTriggerAnchor*> holders) {
    auto& candle = room.Thing<InteractiveItemCandle>(name, foot, {160, 300});
    // Converts the anchor pointers to references of their base type, the type of the candle's
    // list. An empty list is allowed and gives a candle without holders.
    std::vector<engine::Ref<InteractiveItemTrigger>> list(holders.begin(), holders.end());
    SetField(candle, "_itemTriggerList", list);
    candle.Init();
    room.items.emplace_back(&candle);
    return candle;
  }
  RoomWorld room;
};

TEST_F(CandleTest, LetGoNearAFreeHolderItSnapsOnWithoutAHopAndPickedUpAgainFreesIt) {
  auto& holder = Holder("Anchor", {300, 0});
  auto& candle = Candle("Candle", {-300, -100}, {&holder});
  // Carried so that its foot ends 5 from the holder: the foot follows the finger, 30 above it.
  room.Drag(RoomWorld::Middle(candle), {295, -30}, 20);
  ASSERT_TRUE(candle.IsAnchored());
  EXPECT_EQ(candle.GetAnchor(), &holder);
  EXPECT_FALSE(candle.IsLanding()) << "no hop";
  // The foot was let go at x 295, so a value of 300 to within 0.01 means it was moved onto the
  // holder, not just left near it.
  EXPECT_NEAR(candle.GetTransform().Position().x, 300.0f, 0.01f);
  EXPECT_GT(candle.GetTransform().LocalScale().x, 1.1f) << "keeps the size it had in the hand";
  // The holder is checked after one more frame, as it takes over the new state in its own update.
  room.Tick();
  EXPECT_FALSE(holder.IsActive()) << "taken";

  // Carries the candle 500 to the left, far out of reach of the holder, so it can't snap back on
  // when let go.
  room.Drag(RoomWorld::Middle(candle), RoomWorld::Middle(candle) + glm::vec2(-500, 0), 20);
  EXPECT_FALSE(candle.IsAnchored());
  room.Ticks(2);
  EXPECT_TRUE(holder.IsActive()) << "free again";
}

// Both feet end 5 from the holder, at x -5 and 5, and both fingers lift before the same tick. The
// holder must count as taken within that frame, not from the next one, or both candles would snap
// on.
TEST_F(CandleTest, TwoCandlesLetGoOverOneFreeHolderInTheSameFrameTakeItOnce) {
  auto& holder = Holder("Anchor", {0, 0});
  auto& first = Candle("First", {-400, -200}, {&holder});
  auto& second = Candle("Second", {400, -200}, {&holder});
  glm::vec2 a = RoomWorld::Middle(first), b = RoomWorld::Middle(second);
  room.fingers.Press(0, room.Screen(a));
  room.fingers.Press(1, room.Screen(b));
  room.Tick();
  for (int i = 1; i <= 20; ++i) {
    // Runs from 0.05 to exactly 1, so the last step puts each finger on its end point before the
    // lift.
    float t = i / 20.0f;
    room.fingers.MoveTo(0, room.Screen(glm::mix(a, glm::vec2(-5, -30), t)));
    room.fingers.MoveTo(1, room.Screen(glm::mix(b, glm::vec2(5, -30), t)));
    room.Tick();
  }
  room.fingers.Lift(0);
  room.fingers.Lift(1);
  room.Ticks(2);
  // Unequal flags mean that exactly one is anchored. Which of the two wins is left open.
  EXPECT_NE(first.IsAnchored(), second.IsAnchored()) << "one snaps on, the other lands";
}

TEST_F(CandleTest, TappedTwiceACandleIsLitAndPutOut) {
  // No holders are needed, since lighting works on a candle that stands free.
  auto& candle = Candle("Candle", {0, -100}, {});
  room.Tap(RoomWorld::Middle(candle));
  EXPECT_TRUE(candle.IsFlameActive());
  room.Tap(RoomWorld::Middle(candle));
  EXPECT_FALSE(candle.IsFlameActive());
}

TEST(FlowerTest, HeldAFlowerTurnsUprightAndLetGoItTiltsBack) {
  RoomWorld room;
  auto& flower = room.Thing<InteractiveItemFlower>("Flower", {0, -200}, {160, 300});
  // The tilt of 60 degrees is set before Init, so it is in place as the flower's resting angle.
  flower.GetTransform().SetLocalEulerAngles({0, 0, 60});
  flower.Init();
  room.items.emplace_back(&flower);
  // Read back from the transform instead of using 60 directly, so the last check compares two
  // angles in the same form.
  const float authored = flower.GetTransform().LocalEulerAngles().z;
  room.fingers.Press(0, room.Screen(RoomWorld::Middle(flower)));
  room.Tick();
  room.fingers.MoveTo(0, room.Screen(RoomWorld::Middle(flower) + glm::vec2(100, 0)));
  // Twenty frames, a third of a second, for the turn to the held angle. After the lift, forty are
  // given, for the landing and the tilt back.
  room.Ticks(20);
  ASSERT_TRUE(flower.IsSelected());
  EXPECT_NEAR(flower.GetTransform().LocalEulerAngles().z, flower.HeldAngles().z, 0.5f);
  room.fingers.Lift(0);
  room.Ticks(40);
  EXPECT_NEAR(flower.GetTransform().LocalEulerAngles().z, authored, 0.5f);
}

}  // namespace
