// The museum after a whole level, played through the event system: the mascot brings the new
// relic to its place, the child moves things, opens and closes the cabinet, switches the lights
// and goes back to the map; a new start finds the relic where it was put. Pictures of the room
// dark, lit and with a thing being dragged are saved beside the test program.
#include <gtest/gtest.h>

#include <string>

#include "e2e/LevelRun.h"
#include "mascot/Tibo.h"
#include "museum/EnvironmentLight.h"
#include "museum/InteractiveItem.h"
#include "museum/InteractiveToggle.h"
#include "museum/MuseumGamePlayScene.h"
#include "museum/WorkRoomItemContainer.h"
#include "persistence/User.h"
#include "shell/UIManager.h"

namespace {

constexpr const char* kRoom = "Canvas/MuseumGamePlayScene/Scroller/WorkRoom";

class MuseumRunTest : public e2e::LevelRun {
 protected:
  MuseumGamePlayScene& Room() {
    return *UIManager::Instance()->Controller<MuseumGamePlayScene>("MuseumGamePlayScene");
  }
  template <typename T>
  T& In(const std::string& path) {
    // Found from the room down: hidden things (a relic not yet brought) are found too.
    engine::Object* workRoom = scene->Find(kRoom);
    engine::Object* object = workRoom ? workRoom->Find(path) : nullptr;
    EXPECT_NE(object, nullptr) << path;
    T* component = object ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }
  float VeilAlpha(int panel) {
    return In<EnvironmentLight>("Lights/Veil" + std::to_string(panel)).GetImage()->GetColor().a;
  }
  // Taps a switch of the room and lets its flip through.
  void TapIn(const std::string& path) {
    Tap(std::string(kRoom) + "/" + path);
    Frames(2);
  }
};

TEST_F(MuseumRunTest, TheMascotBringsTheRelicThenTheChildPlaysAndGoesBackToTheMap) {
  PlayFirstLevel();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitForState("museumscreen", 15)) << FlowState();
  MuseumGamePlayScene& room = Room();
  auto& relic = In<InteractiveItem>("Items/Relic1");
  EXPECT_TRUE(relic.IsLocked()) << "hidden until the mascot brings it";
  ASSERT_NE(room.PendingDelivery(), nullptr);
  // The glide waits for the cover to open.
  EXPECT_TRUE(room.IsCarryWaiting());
  EXPECT_EQ(room.GetTibo()->CarryStage(), ETiboCarryStage::Unknown);
  WaitForCover();
  Frames(2);
  EXPECT_FALSE(room.IsCarryWaiting());
  EXPECT_NE(room.GetTibo()->CarryStage(), ETiboCarryStage::Unknown) << "carrying in plain sight";
  for (int frame = 0; frame < 600 && relic.IsLocked(); ++frame) Frames(1);
  ASSERT_FALSE(relic.IsLocked()) << "the relic arrived";
  EXPECT_EQ(room.PendingDelivery(), nullptr);
  User* user = GamePlayStatics::CurrentUser();
  ASSERT_NE(user, nullptr);
  auto stored = user->GetCulturalRelicPosition(0);
  ASSERT_TRUE(stored.has_value()) << "the relic's place is saved at its arrival";
  EXPECT_NEAR(stored->x, relic.TargetPosition().x, 0.01f);
  Frames(60);
  Shot("museum-shots", "lit");

  // A few drags, as a child would make them, of the things the room says to move.
  for (int drag = 0; drag < 2; ++drag) {
    TouchGoal goal;
    bool offered = false;
    for (int frame = 0; frame < 600 && !(offered = room.NextTouchGoal(goal)); ++frame) Frames(1);
    ASSERT_TRUE(offered);
    ASSERT_EQ(goal.kind, TouchGoal::Kind::Stroke) << "the room offers something to move";
    if (goal.expected) ExpectRayHits(goal.points[0], *goal.expected);
    Play(goal);
  }

  // The cabinet opens by a tap on its doors and closes by another.
  auto& cabinet = In<CabinetContainer>("Items/Cabinet");
  EXPECT_EQ(cabinet.CurrentState(), EItemContainerState::Closed);
  TapIn("Items/Cabinet/Doors");
  EXPECT_EQ(cabinet.CurrentState(), EItemContainerState::Opened);
  Frames(20);
  TapIn("Items/Cabinet/Doors");
  EXPECT_EQ(cabinet.CurrentState(), EItemContainerState::Closed);

  // The child slides the room back to its left end, by the wall.
  for (int swipe = 0; swipe < 3; ++swipe) {
    Press({300, 1000});
    MoveFinger({1500, 1000}, 20);
    Lift();
  }
  Frames(30);

  // The first panel's lights off one by one: its veil comes down.
  auto lit = Shot("museum-shots", "lit-left");
  const std::string ladder = std::string(kRoom) + "/Furniture/Ladder";
  const float litVeil = VeilAlpha(1);
  EXPECT_NEAR(litVeil, 0.0f, 0.01f) << "the first panel's lamps and curtains all on";
  TapIn("Switches/CeilingLamp1");
  EXPECT_FALSE(In<InteractiveToggle>("Switches/CeilingLamp1").IsOn());
  TapIn("Switches/Curtains");
  EXPECT_GT(VeilAlpha(1), litVeil);
  TapIn("Switches/DeskLamp");
  const float fullVeil = In<EnvironmentLight>("Lights/Veil1").FullOpacity();
  EXPECT_NEAR(VeilAlpha(1), fullVeil, 0.01f) << "every light of the panel is off";
  Frames(10);
  auto dark = Shot("museum-shots", "dark");
  ASSERT_TRUE(lit && dark);
  EXPECT_LT(Tone(*dark, CaptureBox(ladder)).first, Tone(*lit, CaptureBox(ladder)).first * 0.8f)
      << "the ladder under the veil is much darker";
  TapIn("Switches/CeilingLamp1");
  TapIn("Switches/Curtains");
  EXPECT_NEAR(VeilAlpha(1), fullVeil / 3, 0.01f)
      << "lamp and curtains on again, the desk lamp off: 60 of 90";

  // A thing held up in the middle of a drag, drawn above everything.
  auto [low, high] = ScreenRect(std::string(kRoom) + "/Items/WateringCan");
  glm::vec2 can = (low + high) * 0.5f;
  Press(can);
  MoveFinger(can + glm::vec2(-260, 220), 30);
  auto& held = In<InteractiveItem>("Items/WateringCan");
  EXPECT_TRUE(held.IsSelected());
  auto dragging = Shot("museum-shots", "dragging");
  ASSERT_TRUE(dragging);
  // The green can is drawn over whatever it is carried across.
  EXPECT_GT(Tone(*dragging, CaptureBox(std::string(kRoom) + "/Items/WateringCan")).second, 0.5f);
  Lift();
  Frames(40);
  EXPECT_FALSE(held.IsSelected());

  // The ladder goes back to the map.
  Tap(std::string(kRoom) + "/Furniture/Ladder");
  ASSERT_TRUE(WaitForState("levelscreen", 5)) << FlowState();
}

TEST_F(MuseumRunTest, TheBackKeyLeadsToTheTitleAndANewStartFindsTheRelicWhereItWasPut) {
  PlayFirstLevel();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitForState("museumscreen", 15)) << FlowState();
  auto& relic = In<InteractiveItem>("Items/Relic1");
  for (int frame = 0; frame < 900 && relic.IsLocked(); ++frame) Frames(1);
  ASSERT_FALSE(relic.IsLocked());
  Frames(60);
  // The child carries the relic along the floor; where it is put is kept.
  auto [low, high] = ScreenRect(std::string(kRoom) + "/Items/Relic1");
  const glm::vec2 from = (low + high) * 0.5f;
  Press(from);
  MoveFinger(from + glm::vec2(-300, -250), 30);
  Lift();
  Frames(60);
  const glm::vec3 put = relic.TargetPosition();
  auto stored = GamePlayStatics::CurrentUser()->GetCulturalRelicPosition(0);
  ASSERT_TRUE(stored.has_value());
  EXPECT_NEAR(stored->x, put.x, 0.01f);
  EXPECT_NEAR(stored->y, put.y, 0.01f);

  PressBack();
  ASSERT_TRUE(WaitForState("startscreen", 5)) << FlowState();

  TearDownScene();
  LoadScene();
  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(120);
  Tap("Canvas/LevelScreen/MuseumButton");
  ASSERT_TRUE(WaitForState("museumscreen", 5)) << FlowState();
  Frames(5);
  auto& again = In<InteractiveItem>("Items/Relic1");
  EXPECT_FALSE(again.IsLocked()) << "shown without a delivery";
  EXPECT_EQ(Room().PendingDelivery(), nullptr);
  EXPECT_NEAR(again.GetTransform().LocalPosition().x, put.x, 0.01f);
  EXPECT_NEAR(again.GetTransform().LocalPosition().y, put.y, 0.01f);
  EXPECT_TRUE(In<InteractiveItem>("Items/Relic2").IsLocked()) << "the second relic waits";
  PressBack();
  EXPECT_TRUE(WaitForState("startscreen", 5)) << FlowState();
}

}  // namespace
