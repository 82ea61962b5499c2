// Putting things into containers: the fit tests, the cabinet that takes things only while open
// and hides them when closed, the drawer, a thing taken out again, and a relic vase.
#include <gtest/gtest.h>

#include "RoomWorld.h"
#include "museum/InteractiveItemContainer.h"
#include "museum/InteractiveItemFlower.h"
#include "museum/MuseumItemContainer.h"
#include "museum/WorkRoomItemContainer.h"

namespace {

using museum_test::RectOf;
using museum_test::RoomWorld;
using museum_test::SetField;

// An open box on the floor whose inner floor (its collider, innerWidth wide) lies 40 above its foot.
template <typename T = InteractiveItemContainer>
T& Box(RoomWorld& room, EOverlapCheckMethods method, glm::vec2 size = {300, 200},
       float innerWidth = 200) {
  // The foot stands at y -300, level with the floor in the tests that add one. The word template
  // in the calls below is needed because the type of box depends on T.
  auto& box = room.Thing<T>("Box", {0, -300}, size);
  auto& collider = box.GetObject().template AddComponent<engine::BoxCollider2D>();
  collider.SetSize({innerWidth, 20});
  collider.SetOffset({0, 40});
  SetField(box, "_checkMethods", method);
  SetField(box, "_touchedImage", engine::Ref<engine::Image>(box.template GetComponent<engine::Image>()));
  return box;
}

// Call this after the box's fields are set, so that Init runs on the finished setup. The room
// holds the container in its item list from then on.
template <typename T>
void Ready(RoomWorld& room, T& container) {
  container.Init();
  room.items.emplace_back(&container);
}

// Carries the thing over the box and lets it go there, then lets the hop finish.
void PutOver(RoomWorld& room, InteractiveItem& thing, glm::vec2 over = {20, -200}) {
  // The default point lies 20 right of the box's middle and 100 above its foot, inside its
  // picture. The offset of 20 lets a test tell a kept position from a centred one.
  room.Drag(RoomWorld::Middle(thing), over, 20);
  room.Ticks(30);
}

class ContainerTest : public ::testing::Test {
 protected:
  RoomWorld room;
};

// Both limits are strict: a thing 200 wide is refused by an inside of 200 and one of 199 is taken,
// and height works the same way against the box's 200. The width test measures the collider, the
// height test the whole picture.
TEST(ContainerFitTest, AThingIsTakenOnlyWhenItFitsByTheContainersTest) {
  struct Case {
    const char* name;
    EOverlapCheckMethods method;
    glm::vec2 thing;
    bool taken;
  };
  // The box: 300 x 200, its inner space 200 wide.
  const Case cases[] = {
      {"width: as wide as the inside", EOverlapCheckMethods::Width, {200, 100}, false},
      {"width: a unit narrower", EOverlapCheckMethods::Width, {199, 100}, true},
      {"height: as tall as the box", EOverlapCheckMethods::Height, {250, 200}, false},
      {"height: lower than the box", EOverlapCheckMethods::Height, {250, 199}, true},
      {"both: narrow but too tall", EOverlapCheckMethods::WidthAndHeight, {100, 220}, false},
      {"both: narrow and low", EOverlapCheckMethods::WidthAndHeight, {100, 120}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new room for each case, so a thing taken in one case can't be in the way in the next.
    RoomWorld room;
    auto& box = Box(room, c.method);
    Ready(room, box);
    // The floor gives a refused thing a surface to land on, which the last check relies on.
    room.Surface("Floor", -900, 900, -300);
    auto& thing = room.Item<InteractiveItem>("Thing", {-600, -300}, c.thing);
    PutOver(room, thing);
    EXPECT_EQ(thing.GetObject().Parent() == &box.GetObject(), c.taken);
    EXPECT_EQ(thing.OverlapContainer(), c.taken);
    if (c.taken) {
      // The thing is now a child of the box, so its local height is the collider's offset of 40.
      EXPECT_NEAR(RoomWorld::Local(thing.GetObject()).y, 40.0f, 0.5f) << "sits on the inner floor";
      EXPECT_NEAR(RoomWorld::Local(thing.GetObject()).x, 20.0f, 0.5f) << "where it was let go";
    } else {
      EXPECT_NEAR(thing.TargetPosition().y, -300 + 20, 1.0f) << "refused: it lands on the floor";
    }
  }
}

TEST_F(ContainerTest, AThingWiderThanTheContainerSitsInItsMiddle) {
  // The height test ignores width, so a thing 400 wide and 100 tall goes into an inside of 200. It
  // can't stay at x 80, where it was let go, and is centred at 0.
  auto& box = Box(room, EOverlapCheckMethods::Height, {300, 200}, 200);
  Ready(room, box);
  auto& wide = room.Item<InteractiveItem>("Wide", {-600, -300}, {400, 100});
  PutOver(room, wide, {80, -200});
  ASSERT_EQ(wide.GetObject().Parent(), &box.GetObject());
  EXPECT_NEAR(RoomWorld::Local(wide.GetObject()).x, 0.0f, 0.5f);
}

// Adds a closed cabinet whose doors are a child image. The doors are what a tap has to hit, and
// they move when the cabinet opens.
class CabinetTest : public ContainerTest {
 protected:
  CabinetContainer& Cabinet() {
    auto& cabinet = room.Thing<CabinetContainer>("Cabinet", {0, -300}, {400, 400});
    cabinet.GetObject().AddComponent<engine::BoxCollider2D>().SetSize({300, 20});
    cabinet.GetObject().GetComponent<engine::BoxCollider2D>()->SetOffset({0, 100});
    auto& doors = room.AddImage("Doors", {0, 200}, {300, 250}, &cabinet.GetObject());
    // Type and state are written before Ready, so Init already finds a cabinet that can open and
    // stands closed.
    SetField(cabinet, "_containerType", EItemContainerType::CloseAndOpen);
    SetField(cabinet, "_containerState", EItemContainerState::Closed);
    SetField(cabinet, "_touchedImage", engine::Ref<engine::Image>(&doors));
    Ready(room, cabinet);
    return cabinet;
  }
  // Looks the doors up again for each tap, since opening slides them away. A point remembered from
  // the closed state could miss them.
  glm::vec2 DoorsAt(CabinetContainer& cabinet) {
    auto* doors = cabinet.GetObject().Find("Doors");
    glm::vec3 at = doors->GetTransform().Position();
    return {at.x, at.y};
  }
};

TEST_F(CabinetTest, ItTakesThingsOnlyWhileOpenAndHidesThemWhenClosed) {
  auto& cabinet = Cabinet();
  room.Surface("Floor", -900, 900, -300);
  auto& toy = room.Item<InteractiveItem>("Toy", {-600, -300}, {120, 120});
  // Kept as a local position, to be compared with the doors after opening and again after closing.
  const glm::vec3 doorsClosed = cabinet.GetObject().Find("Doors")->GetTransform().LocalPosition();

  // The toy is let go at the same point before and after the cabinet opens, so the state alone
  // makes the difference.
  PutOver(room, toy, {0, -150});
  EXPECT_NE(toy.GetObject().Parent(), &cabinet.GetObject()) << "closed: it falls to the floor";

  room.Tap(DoorsAt(cabinet));
  ASSERT_EQ(cabinet.CurrentState(), EItemContainerState::Opened);
  EXPECT_NEAR(cabinet.GetObject().Find("Doors")->GetTransform().LocalPosition().y,
              doorsClosed.y + cabinet.MoveDistance().y, 0.01f)
      << "the doors slide up by their height";
  EXPECT_GT(cabinet.MoveDistance().y, 0.0f);

  PutOver(room, toy, {0, -150});
  ASSERT_EQ(toy.GetObject().Parent(), &cabinet.GetObject());
  EXPECT_EQ(cabinet.Children().size(), 1u);

  room.Tap(DoorsAt(cabinet));
  EXPECT_EQ(cabinet.CurrentState(), EItemContainerState::Closed);
  // The toy stays a child while shut in and is just switched off, which is why opening can show it
  // again.
  EXPECT_FALSE(toy.GetObject().ActiveSelf()) << "shut in";
  EXPECT_NEAR(cabinet.GetObject().Find("Doors")->GetTransform().LocalPosition().y, doorsClosed.y, 0.01f);

  room.Tap(DoorsAt(cabinet));
  EXPECT_TRUE(toy.GetObject().ActiveSelf()) << "shown again";

  // Taken out and let go on the floor, it no longer belongs to the cabinet.
  room.Drag(RoomWorld::Middle(toy), {600, -200}, 20);
  // The ticks let the landing finish before the cabinet closes, so the toy is at rest outside.
  room.Ticks(30);
  room.Tap(DoorsAt(cabinet));
  EXPECT_TRUE(toy.GetObject().ActiveSelf()) << "not hidden by the cabinet it left";
  EXPECT_TRUE(cabinet.Children().empty());
}

TEST_F(CabinetTest, ATapWhileTheCabinetChangesDoesNothing) {
  auto& cabinet = Cabinet();
  // Calls OnClick directly, without a tick between the two clicks, so the second arrives while the
  // state is still Unknown. The later ticks show that it was dropped and not queued: the cabinet
  // opens and stays open.
  cabinet.OnClick();
  ASSERT_EQ(cabinet.CurrentState(), EItemContainerState::Unknown);
  cabinet.OnClick();
  room.Tick();
  EXPECT_EQ(cabinet.CurrentState(), EItemContainerState::Opened);
  room.Tick();
  EXPECT_EQ(cabinet.CurrentState(), EItemContainerState::Opened);
}

TEST(ContainerFitTest, ARelicVaseTakesAFlowerHoweverLargeButOtherThingsOnlyIfTheyFit) {
  struct Case {
    const char* name;
    bool flower;
    bool taken;
  };
  const Case cases[] = {{"a tall flower", true, true}, {"a tall toy", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomWorld room;
    // The inside is 80 wide and both things measure 180, so the width test would refuse either.
    // The flower gets in by its type alone.
    auto& vase = Box<MuseumItemContainer>(room, EOverlapCheckMethods::Width, {240, 300}, 80);
    Ready(room, vase);
    room.Surface("Floor", -900, 900, -300);
    InteractiveItem& thing =
        c.flower ? static_cast<InteractiveItem&>(room.Item<InteractiveItemFlower>("Thing", {-600, -300}, {180, 420}))
                 : room.Item<InteractiveItem>("Thing", {-600, -300}, {180, 420});
    PutOver(room, thing, {0, -100});
    EXPECT_EQ(thing.GetObject().Parent() == &vase.GetObject(), c.taken);
  }
}

}  // namespace
