// The mascot carrying a restored relic's picture to its place in the museum, and its tray.
#include <gtest/gtest.h>

#include <algorithm>

#include "MascotWorld.h"
#include "modes/CulturalRelic.h"
#include "pieces/IMuseumItem.h"
#include "pieces/ImageFragment.h"

namespace mascot_test {
namespace {

// A relic's place in the room: a rectangle somewhere on the canvas.
class PlaceInRoom : public engine::Component, public IMuseumItem {
 public:
  // The tests hand the relic to the mascot themselves, so the place only has to supply a
  // rectangle.
  CulturalRelic* GetCulturalRelic() const override { return nullptr; }
  engine::RectTransform* SceneTransform() const override {
    // Gives null on an object without a rectangular transform; the tests create places as canvas
    // elements, which have one.
    return dynamic_cast<engine::RectTransform*>(&GetTransform());
  }
  bool IsLocked() const override { return false; }
  void CheckUnlocked() override {}
  void Unlocked() override {}
};

class TiboCarryTest : public ::testing::Test {
 protected:
  // Adds what a carry needs beyond the plain world: a fragment component on the picture, a relic
  // and a destination to the left at x = -600.
  TiboCarryTest() {
    world.relicImage->GetObject().AddComponent<ImageFragment>();
    engine::Object& relicObject = world.ui.scene.CreateObject("Relic");
    relic = &relicObject.AddComponent<CulturalRelic>();
    place = &world.ui.Element("Place", {-600, 300}, {120, 120}).AddComponent<PlaceInRoom>();
  }
  // Updates the mascot directly instead of through the overlay, so neither the overlay's moods nor
  // its boredom clock can interfere with a carry.
  void Step() {
    world.app.StepHeadless();
    world.tibo->OnUpdate({});
  }

  MascotWorld world;
  CulturalRelic* relic = nullptr;
  PlaceInRoom* place = nullptr;
};

TEST_F(TiboCarryTest, ThePictureGlidesToItsPlaceAndTheArrivalIsCalledOnce) {
  // Taken as a local position, because the picture has to return to the same spot in the mascot's
  // hands.
  const glm::vec3 resting = world.relicImage->GetTransform().LocalPosition();
  int arrivals = 0;
  world.tibo->SetMuseumItem(place);
  world.tibo->SetCulturalRelic(relic);
  world.tibo->NeedUpdateItem();
  world.tibo->SetCulturalRelicOnPositionCallback([&] { ++arrivals; });
  EXPECT_EQ(world.relicImage->GetColor().a, 1);

  // Starts far larger than any real distance, so the first measured frame passes the comparison.
  float distance = 1e9f;
  for (int frame = 0; frame < 240 && arrivals == 0; ++frame) {
    Step();
    // Only the glide itself is measured. On arrival the picture jumps back into the hands, away
    // from the place, and would break the rule that it comes closer.
    if (world.tibo->CarryStage() != ETiboCarryStage::UpdateItem) continue;
    // World positions are needed here because the picture and the place have different parents.
    const glm::vec3 at = world.relicImage->GetTransform().Position();
    const float now = glm::length(glm::vec2(at - place->GetTransform().Position()));
    EXPECT_LE(now, distance) << "it only ever comes closer";
    distance = now;
  }
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(world.tibo->CarryStage(), ETiboCarryStage::Unknown);
  EXPECT_EQ(world.relicImage->GetTransform().LocalPosition(), resting) << "back in the hands";
  EXPECT_EQ(world.relicImage->GetColor().a, 0) << "and empty";
  // Half a second more would show an arrival that is reported again.
  for (int frame = 0; frame < 30; ++frame) Step();
  EXPECT_EQ(arrivals, 1);
}

TEST_F(TiboCarryTest, ASecondDestinationOrStartWhileCarryingIsIgnored) {
  // Lies at x = 600, close to where the picture starts, while the first place is at -600. Only a
  // trip to the first one crosses x = 0.
  PlaceInRoom* other =
      &world.ui.Element("Other", {600, 300}, {120, 120}).AddComponent<PlaceInRoom>();
  world.tibo->SetMuseumItem(place);
  world.tibo->SetMuseumItem(other);
  world.tibo->SetCulturalRelic(relic);
  world.tibo->NeedUpdateItem();
  // Two steps bring the carry into its UpdateItem stage, so the next start request falls in the
  // middle of the glide.
  Step();
  Step();
  world.tibo->NeedUpdateItem();
  EXPECT_EQ(world.tibo->CarryStage(), ETiboCarryStage::UpdateItem);
  float leftmost = world.relicImage->GetTransform().Position().x;
  for (int frame = 0; frame < 240 && world.tibo->CarryStage() != ETiboCarryStage::Unknown;
       ++frame) {
    Step();
    // Sampled only while gliding, so the jump back into the hands does not count.
    if (world.tibo->CarryStage() == ETiboCarryStage::UpdateItem)
      leftmost = std::min(leftmost, world.relicImage->GetTransform().Position().x);
  }
  EXPECT_EQ(world.tibo->CarryStage(), ETiboCarryStage::Unknown);
  EXPECT_LT(leftmost, 0) << "it went left to the first place, not right to the other";
}

TEST_F(TiboCarryTest, HidingTheMascotDeliversAtOnceAndADestroyedPlaceEndsTheCarry) {
  int arrivals = 0;
  world.tibo->SetMuseumItem(place);
  world.tibo->SetCulturalRelic(relic);
  world.tibo->NeedUpdateItem();
  world.tibo->SetCulturalRelicOnPositionCallback([&] { ++arrivals; });
  Step();
  Step();
  // No step follows before the checks: the arrival is reported from inside this call, not on a
  // later frame.
  world.tibo->OnDeactive();
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(world.tibo->CarryStage(), ETiboCarryStage::Unknown);
  EXPECT_EQ(world.CurrentName(), "idle");

  // A new destination is accepted again because the first carry has ended.
  world.tibo->SetMuseumItem(place);
  world.tibo->NeedUpdateItem();
  Step();
  // The place disappears in the middle of a carry, and a single step must notice it. From here on
  // the fixture's place pointer dangles and must not be used.
  engine::DestroyImmediate(&place->GetObject());
  Step();
  EXPECT_EQ(world.tibo->CarryStage(), ETiboCarryStage::Unknown);
}

TEST_F(TiboCarryTest, TheTrayGoesIntoTheHandsAndBackAndTheMascotTurnsAndReturns) {
  world.tibo->HoldDray();
  EXPECT_EQ(world.dray->Parent(), world.mascot);
  EXPECT_EQ(world.dray->GetTransform().LocalPosition(), Tibo::kDrayInHands);
  world.tibo->ReleaseDray();
  // The tray does not return to the overlay it started under but goes one level higher, to the
  // overlay's own parent.
  EXPECT_EQ(world.dray->Parent(), world.mascot->Parent()->Parent());

  // Recorded before the turn, as this is the position ResetPosition has to bring back.
  const glm::vec3 home = world.mascot->GetTransform().LocalPosition();
  world.tibo->TurnBack();
  // The mascot's own x axis seen in world space: a half turn maps (1, 0, 0) to (-1, 0, 0).
  const glm::vec3 facing = world.mascot->GetTransform().TransformDirection({1, 0, 0});
  EXPECT_NEAR(facing.x, -1, 1e-4f) << "it faces the other way";
  // Moves the mascot away as well, so that the reset has to undo both the shift and the turn.
  world.mascot->GetTransform().SetLocalPosition(home + glm::vec3(300, 0, 0));
  world.tibo->ResetPosition();
  EXPECT_EQ(world.mascot->GetTransform().LocalPosition(), home);
  EXPECT_NEAR(world.mascot->GetTransform().TransformDirection({1, 0, 0}).x, 1, 1e-4f);
}

}  // namespace
}  // namespace mascot_test
