// The room's fixed things: the tap and the vessels held under it, switches and their sounds,
// and the darkness overlays fading with the share of their lights that is on.
#include <gtest/gtest.h>

#include "RoomWorld.h"
#include "SoundLog.h"
#include "museum/EnvironmentLight.h"
#include "museum/EnvironmentLightManager.h"
#include "museum/InteractiveDoor.h"
#include "museum/InteractiveItemTriggerTap.h"
#include "museum/InteractiveItemWaterContainer.h"
#include "museum/LightToggle.h"
#include "museum/MuseumItem.h"

namespace {

using museum_test::RectOf;
using museum_test::RoomWorld;
using museum_test::SetField;
using museum_test::SoundLog;

// The type and the starting state are written before Init, which takes them as the tap's first
// state. The tap is then listed with the room's triggers, since Tick updates only what is in those
// lists.
InteractiveItemTriggerTap& Tap(RoomWorld& room, bool running) {
  auto& tap = room.AddImage("Tap", {0, 200}, {120, 240}).GetObject().AddComponent<InteractiveItemTriggerTap>();
  tap.GetObject().AddComponent<engine::Button>();
  SetField(tap, "_triggerType", EItemTriggerType::CloseAndOpen);
  SetField(tap, "_triggerState", running ? EItemTriggerState::Opened : EItemTriggerState::Closed);
  tap.Init();
  room.triggers.emplace_back(&tap);
  return tap;
}

// A vessel with its water picture, resting on the floor away from the tap.
template <typename T>
T& Vessel(RoomWorld& room, InteractiveItemTriggerTap& tap, bool full) {
  // Thing is used here and not Item, because Item would call Init at once, before the water
  // picture and the list of taps are set. The vessel is therefore initialised and added to the
  // room's items by hand below.
  auto& vessel = room.Thing<T>("Vessel", {-600, -300}, {160, 160});
  auto& water = room.AddImage("Water", {0, 80}, {160, 160}, &vessel.GetObject());
  SetField(vessel, "_waterImage", engine::Ref<engine::Image>(&water));
  SetField(vessel, "_itemTriggerList", std::vector<engine::Ref<InteractiveItemTrigger>>{&tap});
  vessel.Init();
  if (full) vessel.FillWater();
  room.items.emplace_back(&vessel);
  return vessel;
}

TEST(TapTest, AVesselHeldUnderTheTapIsFilledWhileItRunsAndEmptiedWhileItIsOff) {
  struct Case {
    const char* name;
    bool relic, running, full;
    bool fullAfter;
  };
  // A cup follows the tap both ways, so it ends full exactly when the tap runs. The relic vessel
  // can only gain water: full under a closed tap, it stays full where the cup is emptied.
  const Case cases[] = {
      {"empty cup, running tap", false, true, false, true},
      {"full cup, tap off", false, false, true, false},
      {"full cup, running tap", false, true, true, true},
      {"empty cup, tap off", false, false, false, false},
      {"empty relic vessel, running tap", true, true, false, true},
      {"full relic vessel, tap off: only running taps are offered it", true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new room for each case, so no tap, vessel or finger is left over from the one before.
    RoomWorld room;
    auto& tap = Tap(room, c.running);
    InteractiveItem& vessel =
        c.relic ? static_cast<InteractiveItem&>(Vessel<MuseumItemWaterContainer>(room, tap, c.full))
                : Vessel<InteractiveItemWaterContainer>(room, tap, c.full);
    // The two vessel types are handled as InteractiveItem, which doesn't offer the water calls, so
    // the cast goes across to the interface. On a reference it throws if the vessel doesn't
    // implement it.
    auto& water = dynamic_cast<IWaterContainer&>(vessel);
    room.Ticks(3);
    EXPECT_EQ(water.IsFull(), c.full) << "away from the tap nothing changes";
    // Held up under the spout.
    room.fingers.Press(0, room.Screen(RoomWorld::Middle(vessel)));
    room.Tick();
    // The tap's picture is 240 high around y 200, so its lower edge is at 80 and the finger stops
    // just beneath it.
    room.fingers.MoveTo(0, room.Screen({0, 60}));
    room.Ticks(10);
    ASSERT_TRUE(vessel.IsSelected());
    EXPECT_EQ(water.IsFull(), c.fullAfter);
    // Full and empty must be opposites: a vessel reporting both or neither fails here.
    EXPECT_NE(water.IsFull(), water.IsEmpty());
  }
}

TEST(TapTest, TurnedOffTheWaterStopsAndItsRunningSoundWithIt) {
  RoomWorld room;
  auto& sounds = room.canvasObject->AddComponent<SoundLog>();
  auto& tap = Tap(room, false);
  // Set after Init, which is early enough because the tap starts closed and the running sound is
  // first needed when it opens.
  SetField(tap, "_soundDuringOpened", ESoundType::SFX_Home_Sink);
  EXPECT_TRUE(sounds.played.empty()) << "the first state is silent";
  room.Tap({0, 200});
  EXPECT_TRUE(tap.IsActive());
  EXPECT_TRUE(sounds.IsPlaying(ESoundType::SFX_Home_Sink));
  room.Tap({0, 200});
  EXPECT_FALSE(tap.IsActive());
  // The log keeps a sound as playing until Stop is called for it, so this fails if closing the tap
  // merely starts nothing new.
  EXPECT_FALSE(sounds.IsPlaying(ESoundType::SFX_Home_Sink));
}

// A switch on the canvas, tapped through its UI toggle.
template <typename T>
T& Switch(RoomWorld& room, const char* name, glm::vec2 at, EToggleState state) {
  // The switch is returned without Init, so that the caller can still set its sounds, distance or
  // overlay. Each caller has to call Init before the first tap.
  auto& image = room.AddImage(name, at, {200, 200});
  auto& toggle = image.GetObject().AddComponent<T>();
  SetField(toggle, "_toggleState", state);
  room.toggles.emplace_back(&toggle);
  return toggle;
}

TEST(SwitchTest, ASwitchLeftWithoutAStateStartsClosedAndItsFirstTapOpensIt) {
  RoomWorld room;
  auto& door = Switch<InteractiveDoor>(room, "Door", {0, 0}, EToggleState::Unknown);
  SetField(door, "_moveDistance", glm::vec3(300, 0, 0));
  door.Init();
  EXPECT_EQ(door.CurrentState(), EToggleState::Closed);
  room.Tap({0, 0});
  EXPECT_TRUE(door.IsOn());
  EXPECT_NEAR(RoomWorld::Local(door.GetObject()).x, 300.0f, 0.01f) << "slid open";
  // The door has taken its touch area along: 200 wide and now centred on 300, it covers 200 to
  // 400, and a tap at the old place would miss it.
  room.Tap({300, 0});
  EXPECT_EQ(door.CurrentState(), EToggleState::Closed);
  EXPECT_NEAR(RoomWorld::Local(door.GetObject()).x, 0.0f, 0.01f) << "back in its place";
}

TEST(SwitchTest, TheFirstStateIsSilentAndLaterFlipsPlayTheirSounds) {
  RoomWorld room;
  auto& sounds = room.canvasObject->AddComponent<SoundLog>();
  auto& door = Switch<InteractiveDoor>(room, "Door", {0, 0}, EToggleState::Closed);
  SetField(door, "_soundOnOpened", ESoundType::SFX_Home_WindowOpen);
  SetField(door, "_soundOnClosed", ESoundType::SFX_Home_WindowClose);
  door.Init();
  EXPECT_TRUE(sounds.played.empty());
  room.Tap({0, 0});
  // This door has no move distance set, so it stays under the same point and both taps hit it.
  room.Tap({0, 0});
  EXPECT_EQ(sounds.played, (std::vector<ESoundType>{ESoundType::SFX_Home_WindowOpen,
                                                      ESoundType::SFX_Home_WindowClose}));
}

class LightTest : public ::testing::Test {
 protected:
  LightTest() {
    manager = &room.canvasObject->AddComponent<EnvironmentLightManager>();
    auto& image = room.AddImage("Veil", {0, 0}, {1920, 1080});
    // The colour is set before the overlay component is added, so 0.8 is the authored opacity that
    // the fading is measured against.
    image.SetColor({0.1f, 0.1f, 0.3f, 0.8f});
    veil = &image.GetObject().AddComponent<EnvironmentLight>();
    manager->Init();
  }
  LightToggle& Light(const char* name, glm::vec2 at, bool on, float intensity = 30,
                     EnvironmentLight* overlay = nullptr) {
    auto& light = Switch<InteractiveLamp>(room, name, at, on ? EToggleState::Opened : EToggleState::Closed);
    SetField(light, "_intensity", intensity);
    // Without an overlay of its own the light counts towards the shared veil. Strength and overlay
    // are both set before Init, after which the tests expect the opacity to be up to date without
    // a frame being run.
    SetField(light, "_environmentLight", engine::Ref<EnvironmentLight>(overlay ? overlay : veil));
    light.Init();
    return light;
  }
  float Alpha() const { return veil->GetImage()->GetColor().a; }

  RoomWorld room;
  EnvironmentLightManager* manager = nullptr;
  EnvironmentLight* veil = nullptr;
};

TEST_F(LightTest, EachOverlayFadesByTheShareOfItsLightsThatIsOn) {
  Light("Lamp", {-400, 0}, true);
  Light("Curtain", {400, 0}, true);
  EXPECT_NEAR(Alpha(), 0.0f, 1e-5f) << "both on: gone";
  room.Tap({-400, 0});
  // Each light has strength 30, so one of two gives 30 / 60 and leaves 0.8 * (1 - 0.5) = 0.4.
  EXPECT_NEAR(Alpha(), 0.4f, 1e-5f) << "one on: half its opacity";
  room.Tap({400, 0});
  EXPECT_NEAR(Alpha(), 0.8f, 1e-5f) << "both off: its full opacity";
  EXPECT_NEAR(veil->GetImage()->GetColor().b, 0.3f, 1e-5f) << "its colour is kept";
}

TEST_F(LightTest, LightsOfNoStrengthLeaveTheDarkAndASwitchWithoutAnOverlayLightsNothing) {
  // The lamp is on, but the total strength is 0 and there is no share to divide. The overlay must
  // then keep its full opacity and not end up with an undefined one.
  Light("Dim", {-400, 0}, true, 0);
  EXPECT_NEAR(Alpha(), 0.8f, 1e-5f) << "nothing to share: as dark as authored";
  // Made with Switch and not with Light, which would have tied it to the veil.
  auto& loose = Switch<InteractiveLamp>(room, "Loose", {400, 0}, EToggleState::Closed);
  loose.Init();
  room.Tap({400, 0});
  EXPECT_TRUE(loose.IsOn());
  EXPECT_NEAR(Alpha(), 0.8f, 1e-5f);
}

TEST_F(LightTest, AnOverlayThatWasNeverShownTakesItsOpacityAtTheFirstChange) {
  auto& hidden = room.AddImage("HiddenVeil", {0, 0}, {1920, 1080});
  hidden.SetColor({0, 0, 0, 0.6f});
  // Hidden before the component is added, so the overlay is never active ahead of the first light
  // that changes it.
  hidden.GetObject().SetActive(false);
  auto& late = hidden.GetObject().AddComponent<EnvironmentLight>();
  Light("Lamp", {-400, 0}, false, 30, &late);
  Light("Other", {400, 0}, true, 30, &late);
  // One light of two is on: 0.6 * (1 - 30 / 60) = 0.3.
  EXPECT_NEAR(hidden.GetColor().a, 0.3f, 1e-5f);
  // The full opacity stays at the authored 0.6 although the picture now shows 0.3. Taking it from
  // the faded picture would make each later change start from a paler value.
  EXPECT_NEAR(late.FullOpacity(), 0.6f, 1e-5f);
}

}  // namespace
