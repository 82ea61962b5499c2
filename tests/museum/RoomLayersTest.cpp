// The room's things drawn by depth: lower in front, the one being carried above everything, and
// a thing moved drawn by where it rests now.
#include <gtest/gtest.h>

#include "RoomWorld.h"
#include "engine/ui/SortingLayer.h"
#include "services/RenderLayerController.h"
#include "services/RenderLayerManager.h"

namespace {

using museum_test::RoomWorld;

class RoomLayersTest : public ::testing::Test {
 protected:
  RoomLayersTest() { manager = &room.Element("Layers", {0, 0}, {10, 10}).AddComponent<RenderLayerManager>(); }
  InteractiveItem& Layered(const char* name, glm::vec2 foot) {
    auto& item = room.Item<InteractiveItem>(name, foot);
    item.GetObject().AddComponent<RenderLayerController>();
    manager->Register(*item.LayerController());
    return item;
  }
  void Tick() {
    room.Tick();
    manager->OnUpdate();
  }
  static const engine::Canvas& CanvasOf(const InteractiveItem& item) {
    return *item.LayerController()->GetCanvas();
  }

  RoomWorld room;
  RenderLayerManager* manager = nullptr;
};

TEST_F(RoomLayersTest, LowerThingsAreDrawnInFrontAndTheCarriedOneAboveThemAll) {
  auto& high = Layered("High", {-300, 100});
  auto& low = Layered("Low", {300, -100});
  Tick();
  EXPECT_EQ(CanvasOf(high).SortingOrder(), 540 - 100);
  EXPECT_EQ(CanvasOf(low).SortingOrder(), 540 + 100);
  EXPECT_EQ(CanvasOf(high).SortingLayerName(), engine::SortingLayer::kDefault);

  room.fingers.Press(0, room.Screen(RoomWorld::Middle(high)));
  Tick();
  room.fingers.MoveTo(0, room.Screen({0, 300}));
  for (int i = 0; i < 5; ++i) Tick();
  ASSERT_TRUE(high.IsSelected());
  EXPECT_EQ(CanvasOf(high).SortingLayerName(), engine::SortingLayer::kUI) << "carried: on top";
  EXPECT_EQ(CanvasOf(low).SortingLayerName(), engine::SortingLayer::kDefault);

  // Let go far below the other: it rests lower now, and is drawn in front of it.
  room.fingers.MoveTo(0, room.Screen({0, -400}));
  Tick();
  room.fingers.Lift(0);
  for (int i = 0; i < 40; ++i) Tick();
  EXPECT_EQ(CanvasOf(high).SortingLayerName(), engine::SortingLayer::kDefault);
  EXPECT_GT(CanvasOf(high).SortingOrder(), CanvasOf(low).SortingOrder());
  EXPECT_EQ(CanvasOf(high).SortingOrder(), static_cast<int>(540 - high.TargetPosition().y));
}

}  // namespace
