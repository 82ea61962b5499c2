// The museum room as the mode and the flow drive it: which relic the mascot brings and when,
// where restored relics are shown, the idle nudges, the two back controls and a visit that ends
// in the middle of a drag.
#include <gtest/gtest.h>

#include <utility>

#include "RoomWorld.h"
#include "SoundLog.h"
#include "engine/input/Input.h"
#include "mascot/Tibo.h"
#include "modes/CulturalRelic.h"
#include "museum/MuseumGameMode.h"
#include "museum/MuseumGamePlayScene.h"
#include "museum/MuseumItem.h"
#include "museum/WorkRoomItemContainer.h"
#include "persistence/User.h"
#include "pieces/ImageFragment.h"
#include "shell/GamePlayStatics.h"
#include "shell/UIManager.h"

namespace {

using museum_test::RectOf;
using museum_test::RoomWorld;
using museum_test::SetField;
using museum_test::SoundLog;

// A room two screens wide with two relic places, a toy, the mascot, a back button and a ladder.
class MuseumRoomTest : public ::testing::Test {
 protected:
  // Builds the whole room before ui->Init() at the end, which finds the screen, sets it up and
  // hides it. The room's fields and the relics of its places must be set by then. Ids, relics and
  // places share one index: relics[1] has id 1 and belongs to places[1].
  MuseumRoomTest() {
    GamePlayStatics::SetCurrentUser(&user);
    ui = &world.canvasObject->AddComponent<UIManager>();
    sounds = &world.canvasObject->AddComponent<SoundLog>();
    for (int id = 0; id < 2; ++id) {
      relics[id] = &world.scene.CreateObject("Relic").AddComponent<CulturalRelic>();
      relics[id]->Init(id);
    }
    screen = &world.Element("MuseumGamePlayScene", {0, 0}, {1920, 1080});
    // Twice as wide as the screen, so the room can scroll by (3840 - 1920) / 2 = 960 to either
    // side.
    workRoom = &world.Element("WorkRoom", {0, 0}, {3840, 1080}, screen);
    world.Surface("Floor", -1920, 1920, -400).SetParent(workRoom, true);
    places[0] = &world.Thing<MuseumItem>("Relic1", {-400, -400}, {200, 200}, workRoom);
    places[1] = &world.Thing<MuseumItem>("Relic2", {1700, -400}, {200, 200}, workRoom);
    for (int id = 0; id < 2; ++id)
      SetField(*places[id], "_culturalRelic", engine::Ref<CulturalRelic>(relics[id]));
    toy = &world.Thing<InteractiveItem>("Toy", {300, -400}, {160, 160}, workRoom);
    auto& back = world.AddImage("Back", {-800, 400}, {180, 180}, screen).GetObject();
    backButton = &back.AddComponent<engine::Button>();
    auto& ladder = world.AddImage("Ladder", {-700, 0}, {200, 600}, workRoom).GetObject();
    ladderButton = &ladder.AddComponent<engine::Button>();
    tiboObject = &world.AddImage("Tibo", {600, -400}, {300, 360}, screen).GetObject();
    auto& dray = world.Element("Dray", {400, -400}, {240, 110}, screen);
    // A child of the mascot, so the carried picture moves along with it.
    auto& carried = world.AddImage("Carried", {0, 200}, {200, 200}, tiboObject);
    carried.GetObject().AddComponent<ImageFragment>();
    tibo = &tiboObject->AddComponent<Tibo>();
    SetField(*tibo, "_dray", engine::Ref<engine::Object>(&dray));
    SetField(*tibo, "_culturalRelicImage", engine::Ref<engine::Image>(&carried));

    room = &screen->AddComponent<MuseumGamePlayScene>();
    SetField(*room, "_tibo", engine::Ref<Tibo>(tibo));
    SetField(*room, "_workRoom", engine::Ref<engine::Object>(workRoom));
    SetField(*room, "_backToLevelButton", engine::Ref<engine::Button>(backButton));
    SetField(*room, "_backToLevelLadder", engine::Ref<engine::Button>(ladderButton));
    ui->Init();
  }
  // The current user is a member of this fixture, so the statics must let go of it before the
  // members are destroyed.
  ~MuseumRoomTest() override { GamePlayStatics::Reset(); }

  // One frame as the game runs it: input, the event system, the shown screens, the tweens.
  void Frame(float delta = RoomWorld::kFrame) {
    // The order matters: the touches are set and sent to the things under them first, so the
    // screens and the mode see this frame's input, and the tweens move last.
    engine::Time::BeginFrame(delta);
    auto touches = world.fingers.Step();
    // The exchange reads the flag and clears it, so a back key is seen for a single frame.
    engine::Input::SetFrame(touches, std::exchange(backKey, false));
    world.events->Process(touches);
    ui->OnUpdate();
    if (mode) mode->Update();
    engine::Tweens::Update(delta, delta);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Rounds to the nearest frame: 14.5 seconds are 870 frames and 0.3 seconds are 18.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  void TapAt(glm::vec2 at) {
    world.fingers.Press(0, world.Screen(at));
    Frame();
    world.fingers.Lift(0);
    Frames(2);
  }
  // The museum entered as the flow enters it.
  void Enter(CulturalRelic* relic) {
    // The mode is set up with the relic first, then the room gets its way back and is told which
    // relic was just played. A null relic is a visit without a freshly restored one.
    mode = std::make_unique<MuseumGameMode>();
    mode->Init(relic);
    room->SetBackToLevelCallback(Tessel::Function<>([this] { ++backs; }));
    room->UnlockedFromData(relic);
  }
  // Works without a mode too. The mode is shut down while the room still exists, and the screen is
  // then hidden through the UI manager.
  void Leave() {
    if (mode) mode->Uninit();
    mode.reset();
    ui->DeactiveController("MuseumGamePlayScene");
  }

  // Members are destroyed in reverse order, so the mode goes first and the world, whose scene
  // holds the objects behind the raw pointers below, goes last.
  RoomWorld world;
  User user;
  UIManager* ui = nullptr;
  SoundLog* sounds = nullptr;
  CulturalRelic* relics[2] = {};
  engine::Object* screen = nullptr;
  engine::Object* workRoom = nullptr;
  MuseumItem* places[2] = {};
  InteractiveItem* toy = nullptr;
  engine::Button* backButton = nullptr;
  engine::Button* ladderButton = nullptr;
  engine::Object* tiboObject = nullptr;
  Tibo* tibo = nullptr;
  MuseumGamePlayScene* room = nullptr;
  std::unique_ptr<MuseumGameMode> mode;
  int backs = 0;
  bool backKey = false;  // the device's back key, released in the next frame
};

TEST_F(MuseumRoomTest, SetUpFindsEverythingBelowTheHiddenRoomAndHidesTheRelics) {
  EXPECT_FALSE(screen->ActiveSelf()) << "registered, hidden until the mode shows it";
  // The two relic places count as interactive items along with the toy, which makes three.
  EXPECT_EQ(room->InteractiveItems().size(), 3u);
  EXPECT_EQ(room->MuseumItems().size(), 2u);
  EXPECT_TRUE(places[0]->IsLocked());
  EXPECT_FALSE(toy->IsLocked());
}

// The relic is unlocked but has no saved position, which is what makes the room wait for the
// mascot. Its place at 1700 lies further right than the room can scroll, so the scroll stops at
// its limit.
TEST_F(MuseumRoomTest, AFreshlyRestoredRelicIsBroughtOnceWhenTheScreenIsClearAndItsPlaceSaved) {
  user.CulturalRelicUnlocked(1);
  Enter(relics[1]);
  ASSERT_EQ(room->PendingDelivery(), places[1]);
  EXPECT_TRUE(screen->ActiveSelf());
  EXPECT_TRUE(places[1]->IsLocked()) << "left for the mascot";
  // The room scrolled to the place as far as its width allows: the place at x 1800 of a room
  // 3840 wide on a screen 1920 wide brings the room 960 to the left.
  EXPECT_NEAR(RoomWorld::Local(*workRoom).x, -960.0f, 0.5f);
  EXPECT_GE(RoomWorld::Local(*tiboObject).x, MuseumGamePlayScene::kTiboLeftmost);
  // Waits at most 600 frames, ten seconds, for the mascot to arrive; the assertion after the loop
  // tells an arrival from a timeout.
  for (int frame = 0; frame < 600 && places[1]->IsLocked(); ++frame) Frame();
  ASSERT_FALSE(places[1]->IsLocked()) << "the relic arrived";
  EXPECT_EQ(tibo->CarryStage(), ETiboCarryStage::Unknown);
  // The position is saved on arrival, and this is what keeps the second visit below from starting
  // another delivery.
  auto stored = user.GetCulturalRelicPosition(1);
  ASSERT_TRUE(stored.has_value());
  EXPECT_NEAR(stored->x, places[1]->TargetPosition().x, 0.01f);
  EXPECT_EQ(room->TiboAnimation(), ETiboAnimation::Tibo_Compliment);

  // The same level played again: its relic is on display, nothing is brought twice.
  Leave();
  Enter(relics[1]);
  EXPECT_EQ(room->PendingDelivery(), nullptr);
  EXPECT_FALSE(places[1]->IsLocked());
}

TEST_F(MuseumRoomTest, AMascotWithNoPictureToCarryStillLeavesTheRelicShownAndTheRoomFree) {
  // An empty reference takes away the picture the mascot carries, so the delivery cannot be
  // played. The relic must still be unlocked within five frames, or the room would wait for an
  // arrival that does not come.
  SetField(*tibo, "_culturalRelicImage", engine::Ref<engine::Image>());
  user.CulturalRelicUnlocked(1);
  Enter(relics[1]);
  Frames(5);
  EXPECT_FALSE(places[1]->IsLocked());
  EXPECT_EQ(room->PendingDelivery(), nullptr);
  TouchGoal goal;
  EXPECT_TRUE(room->NextTouchGoal(goal)) << "nothing left to wait for";
}

TEST_F(MuseumRoomTest, ARelicBroughtInAnEarlierRunIsShownAtItsSavedPlaceAndNotBroughtAgain) {
  // On the first visit of a run every relic place starts hidden.
  user.CulturalRelicUnlocked(0);
  // Differs from the place's authored x of -400, so the checks below can tell a restored position
  // from an untouched one.
  user.CulturalRelicPositionChanged(0, {-100, -380, 0});
  Enter(relics[0]);
  EXPECT_EQ(room->PendingDelivery(), nullptr);
  EXPECT_FALSE(places[0]->IsLocked());
  EXPECT_NEAR(RoomWorld::Local(places[0]->GetObject()).x, -100.0f, 0.01f);
  // The resting position must move along with the object, or the relic would be drawn in one place
  // and settle in another.
  EXPECT_NEAR(places[0]->TargetPosition().x, -100.0f, 0.01f) << "rests there too";
  EXPECT_TRUE(places[1]->IsLocked()) << "not restored: hidden";
}

TEST_F(MuseumRoomTest, ARestoredRelicWhoseDeliveryNeverEndedIsShownWhereTheRoomPutIt) {
  // Unlocked without a saved position, and the visit names no relic, so there is nothing to
  // deliver. The place keeps its authored x of -400.
  user.CulturalRelicUnlocked(0);
  Enter(nullptr);
  EXPECT_FALSE(places[0]->IsLocked());
  EXPECT_NEAR(RoomWorld::Local(places[0]->GetObject()).x, -400.0f, 0.01f);
}

TEST_F(MuseumRoomTest, ARelicMovedAroundTheRoomIsFoundWhereItWasLastPut) {
  user.CulturalRelicUnlocked(0);
  user.CulturalRelicPositionChanged(0, {-400, -400, 0});
  Enter(nullptr);
  Frames(2);
  glm::vec2 from = RoomWorld::Middle(*places[0]);
  world.fingers.Press(0, world.Screen(from));
  Frame();
  // Twenty steps of 25 units move the finger 500 to the right, one step a frame so that the drag
  // is followed. From -400 the relic should end at x 100.
  for (int i = 1; i <= 20; ++i) {
    world.fingers.MoveTo(0, world.Screen(from + glm::vec2(25.0f * i, 0)));
    Frame();
  }
  world.fingers.Lift(0);
  // Gives the relic time to settle after the finger lifts, before the saved position is read.
  Frames(40);
  auto stored = user.GetCulturalRelicPosition(0);
  ASSERT_TRUE(stored.has_value());
  EXPECT_NEAR(stored->x, -400.0f + 500.0f, 1.0f);
}

TEST_F(MuseumRoomTest, ARelicInAClosedCabinetStaysInsideWhenTheProgressIsShown) {
  user.CulturalRelicUnlocked(0);
  user.CulturalRelicPositionChanged(0, {-400, -400, 0});
  Enter(nullptr);
  auto& cabinet = world.Element("Cabinet", {0, 0}, {400, 400}, workRoom);
  places[0]->GetObject().SetParent(&cabinet, true);
  // Read after the change of parent, since local coordinates are measured from the new parent.
  // Showing the progress again must neither move the relic to its saved position nor take it out
  // of the cabinet.
  const glm::vec3 inside = RoomWorld::Local(places[0]->GetObject());
  places[0]->CheckUnlocked();
  EXPECT_EQ(places[0]->GetObject().Parent(), &cabinet);
  EXPECT_EQ(RoomWorld::Local(places[0]->GetObject()), inside);
}

TEST_F(MuseumRoomTest, TheLadderAndTheBackButtonEachLeaveOnceAndSwitchTheOtherOff) {
  struct Case {
    const char* name;
    bool ladder;
  };
  // Both ways out are tried on the same room, so the second round also shows that entering again
  // switches both buttons back on.
  for (const Case c : {Case{"the ladder", true}, Case{"the back button", false}}) {
    SCOPED_TRACE(c.name);
    Enter(nullptr);
    backs = 0;
    sounds->played.clear();
    EXPECT_TRUE(backButton->Interactable());
    EXPECT_TRUE(ladderButton->Interactable());
    (c.ladder ? ladderButton : backButton)->OnClick().Invoke();
    EXPECT_EQ(backs, 1);
    // The two states must differ, so exactly one button is off after the click. With both on, a
    // second press on the other control could leave twice.
    EXPECT_NE(backButton->Interactable(), ladderButton->Interactable()) << "the other is off";
    EXPECT_EQ(sounds->played, std::vector<ESoundType>{ESoundType::SFX_Home_ToMap});
    Leave();
  }
  backs = 0;
  // With the callback taken away a click must pass without a call and without a crash.
  room->SetBackToLevelCallback(nullptr);
  backButton->OnClick().Invoke();
  EXPECT_EQ(backs, 0) << "without a way back nothing happens";
}

TEST_F(MuseumRoomTest, TheBackKeyReachesTheModeWhichHandsItToTheFlowAndHidesTheRoom) {
  int flowBacks = 0;
  Enter(nullptr);
  // This is the mode's own callback, apart from the one the room's buttons use, which counts in
  // backs.
  mode->SetOnBackCallback(Tessel::Function<>([&] { ++flowBacks; }));
  backKey = true;
  Frame();
  EXPECT_EQ(flowBacks, 1);
  EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(MuseumRoomTest, FifteenSecondsWithoutATouchMakeTheBackButtonPulseUntilTheNextTouch) {
  Enter(nullptr);
  // The two waits bring the idle time to 14.5 and then 15.5 seconds, one on either side of the
  // limit of fifteen. The 0.3 seconds after them let the pulse grow far enough to measure.
  Seconds(14.5f);
  EXPECT_FALSE(room->IsPulsing());
  Seconds(1.0f);
  EXPECT_TRUE(room->IsPulsing());
  Seconds(0.3f);
  EXPECT_GT(backButton->GetTransform().LocalScale().x, 1.0f);
  // The finger lands on an empty spot away from the button, so a touch anywhere in the room ends
  // the pulse, not just a press on the button.
  world.fingers.Press(0, world.Screen({0, 300}));
  Frame();
  EXPECT_FALSE(room->IsPulsing());
  EXPECT_NEAR(backButton->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "rewound";
  world.fingers.Lift(0);
  Frames(2);
}

TEST_F(MuseumRoomTest, AThingHeldWhenTheRoomIsLeftIsLetGoAndNotPickedUpByTheNextVisitsFinger) {
  Enter(nullptr);
  Frames(2);
  world.fingers.Press(0, world.Screen(RoomWorld::Middle(*toy)));
  Frame();
  world.fingers.MoveTo(0, world.Screen(RoomWorld::Middle(*toy) + glm::vec2(100, 100)));
  Frames(5);
  // Without a toy really in hand the checks after Leave would prove nothing, so the test stops
  // here if the drag did not take.
  ASSERT_TRUE(toy->IsSelected());
  Leave();
  EXPECT_FALSE(toy->IsSelected());
  // A touch id of -1 means that no finger holds the toy.
  EXPECT_EQ(toy->TouchId(), -1);
  Enter(nullptr);
  // The same finger, still down, moves on the next visit: the toy stays where it rests.
  const glm::vec3 resting = toy->TargetPosition();
  // Finger 0 was not lifted between the visits, so it moves here without a new press, and a
  // leftover touch id would drag the toy along.
  world.fingers.MoveTo(0, world.Screen({-600, 200}));
  Frames(10);
  EXPECT_FALSE(toy->IsSelected());
  EXPECT_EQ(RoomWorld::Local(toy->GetObject()), resting);
  world.fingers.Lift(0);
  Frames(2);
}

TEST_F(MuseumRoomTest, ItsTouchGoalsMoveThingsAndItsWayOutLeadsBackToTheMap) {
  Enter(nullptr);
  Frames(2);
  const auto start = RoomWorld::Local(toy->GetObject());
  TouchGoal goal;
  ASSERT_TRUE(room->NextTouchGoal(goal));
  EXPECT_EQ(goal.kind, TouchGoal::Kind::Stroke);
  EXPECT_EQ(goal.expected, &toy->GetObject());
  // Played as a finger would.
  for (int drag = 0; drag < 2; ++drag) {
    // Asked for again in each round, because the goal's points depend on where the things lie
    // after the last drag.
    ASSERT_TRUE(room->NextTouchGoal(goal));
    world.fingers.Press(0, goal.points[0]);
    Frame();
    for (int p = 1; p < goal.pointCount; ++p) {
      for (int i = 1; i <= 15; ++i) {
        // Moves in fifteen equal steps from one point of the stroke to the next; at i = 15 the
        // finger is exactly on the point, where the next leg begins.
        world.fingers.MoveTo(0, glm::mix(goal.points[p - 1], goal.points[p], i / 15.0f));
        Frame();
      }
    }
    world.fingers.Lift(0);
    Frames(60);  // the landing and its bounce
  }
  EXPECT_NE(RoomWorld::Local(toy->GetObject()), start) << "the drags moved the toy";
  // The room goes on offering things to move; how many a player moves is the player's affair.
  ASSERT_TRUE(room->NextTouchGoal(goal));
  EXPECT_EQ(goal.kind, TouchGoal::Kind::Stroke);
  // The way out is offered apart from the things to move, so a player can leave while there are
  // still strokes to make.
  ASSERT_TRUE(room->LeaveTouchGoal(goal));
  EXPECT_EQ(goal.kind, TouchGoal::Kind::Tap);
  EXPECT_EQ(goal.expected, &backButton->GetObject());
  world.fingers.Press(0, goal.points[0]);
  Frame();
  world.fingers.Lift(0);
  Frames(2);
  // The tap went through the event system rather than a direct click, so the goal's point really
  // lies on the button.
  EXPECT_EQ(backs, 1);
}

}  // namespace
