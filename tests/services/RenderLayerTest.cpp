// Drawing order of museum objects by their height on the screen.
#include "services/RenderLayerManager.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SortingLayer.h"
#include "services/ServicesScene.h"

namespace {

// A museum item as the render layers see it.
class StandInItem : public engine::Component, public IRenderLayerItem {
 public:
  bool IsSelected() const override { return selected; }
  float RestingLocalY() const override { return restingY; }
  // Only counts the calls, so a test can see that a manager update reached the item once.
  void UpdateRenderLayer(engine::Canvas&) override { ++updates; }
  bool selected = false;
  // Kept apart from the transform, so a test can move the object and its resting height
  // separately.
  float restingY = 0;
  int updates = 0;
};

class RenderLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Object& canvas = world.scene->CreateObject("Canvas", engine::TransformKind::Rect);
    canvas.AddComponent<engine::Canvas>();
    // The reference height of 1280 sets the numbers expected below: the order is half of it minus
    // the object's height, 640 - y, with the fraction cut off.
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1920, 1280});
    engine::Object& room = canvas.CreateChild("Room", engine::TransformKind::Rect);
    manager = &room.AddComponent<RenderLayerManager>();
    vase = Item(room, "Vase", 100);
    lamp = Item(room, "Lamp", -100);
    // The curtain has a controller but no item component, which makes it the case that is ordered
    // by its transform. It also brings its own Canvas, while the vase and the lamp do not.
    engine::Object& curtain = room.CreateChild("Curtain", engine::TransformKind::Rect);
    curtain.AddComponent<engine::Canvas>();
    plain = &curtain.AddComponent<RenderLayerController>();
    manager->Init();
  }

  StandInItem* Item(engine::Object& room, const char* name, float restingY) {
    engine::Object& object = room.CreateChild(name, engine::TransformKind::Rect);
    auto& item = object.AddComponent<StandInItem>();
    item.restingY = restingY;
    object.AddComponent<RenderLayerController>();
    return &item;
  }

  // Dereferences without a check. Item adds no Canvas, so this relies on the controller having
  // supplied one by the time a test calls it.
  static engine::Canvas& CanvasOf(engine::Component* component) {
    return *component->GetObject().GetComponent<engine::Canvas>();
  }

  ServicesScene world;
  RenderLayerManager* manager = nullptr;
  StandInItem* vase = nullptr;
  StandInItem* lamp = nullptr;
  RenderLayerController* plain = nullptr;
};

TEST_F(RenderLayerTest, TheLowerItemIsDrawnInFront) {
  manager->OnUpdate();
  // The vase rests at 100, giving 640 - 100 = 540, and the lamp at -100, giving 640 + 100 = 740.
  // The higher order is drawn later, hence in front.
  EXPECT_EQ(CanvasOf(vase).SortingOrder(), 540);
  EXPECT_EQ(CanvasOf(lamp).SortingOrder(), 740);
  EXPECT_EQ(CanvasOf(vase).SortingLayerName(), engine::SortingLayer::kDefault);
  EXPECT_TRUE(CanvasOf(vase).OverrideSorting());
  EXPECT_EQ(vase->updates, 1);
  EXPECT_EQ(manager->Controllers().size(), 3u);
}

TEST_F(RenderLayerTest, ADraggedItemGoesAboveEverythingAndBackToItsNewRestingOrder) {
  manager->OnUpdate();
  vase->selected = true;
  // Following this position would give 640 + 500 = 1140, so the 540 expected below shows that the
  // order is frozen while the item is selected.
  vase->GetTransform().SetLocalPosition({0, -500, 0});
  manager->OnUpdate();
  EXPECT_EQ(CanvasOf(vase).SortingLayerName(), engine::SortingLayer::kUI);
  EXPECT_EQ(CanvasOf(vase).SortingOrder(), 540) << "the order is left as it was";
  vase->selected = false;
  // The transform is still at -500, so an order of 940 can only come from the resting height.
  vase->restingY = -300.7f;
  manager->OnUpdate();
  EXPECT_EQ(CanvasOf(vase).SortingLayerName(), engine::SortingLayer::kDefault);
  EXPECT_EQ(CanvasOf(vase).SortingOrder(), 940) << "trunc(640 + 300.7)";
}

TEST_F(RenderLayerTest, AnObjectThatIsNoItemFollowsItsCurrentPosition) {
  // The two heights are the top and bottom edges of the reference canvas, and they map to the ends
  // of the range: 640 - 640 = 0 and 640 + 640 = 1280.
  plain->GetTransform().SetLocalPosition({0, 640, 0});
  manager->OnUpdate();
  EXPECT_EQ(plain->GetCanvas()->SortingOrder(), 0);
  plain->GetTransform().SetLocalPosition({0, -640, 0});
  manager->OnUpdate();
  EXPECT_EQ(plain->GetCanvas()->SortingOrder(), 1280);
}

TEST_F(RenderLayerTest, WithoutTheOverrideTheObjectIsDrawnInItsParentsOrder) {
  auto* controller = vase->GetObject().GetComponent<RenderLayerController>();
  // Switching control off changes which canvas does the sorting, not the number. The order is
  // still worked out, so it is ready when control is switched back on, with no further update
  // needed.
  controller->SetControlState(false);
  manager->OnUpdate();
  EXPECT_FALSE(controller->ControlState());
  EXPECT_EQ(CanvasOf(vase).SortingOrder(), 540) << "the order is still kept";
  EXPECT_NE(&CanvasOf(vase).SortingCanvas(), &CanvasOf(vase));
  controller->SetControlState(true);
  EXPECT_EQ(&CanvasOf(vase).SortingCanvas(), &CanvasOf(vase));
}

// Init is called on the controller directly, with no manager in the scene. The Duck object is
// created without a Canvas, and control is expected to be on from the start.
TEST(RenderLayerControllerTest, AControllerWithoutACanvasGetsOne) {
  ServicesScene world;
  engine::Object& canvas = world.scene->CreateObject("Canvas", engine::TransformKind::Rect);
  canvas.AddComponent<engine::Canvas>();
  auto& controller =
      canvas.CreateChild("Duck", engine::TransformKind::Rect).AddComponent<RenderLayerController>();
  controller.Init();
  ASSERT_NE(controller.GetCanvas(), nullptr);
  EXPECT_TRUE(controller.ControlState());
}

}  // namespace
