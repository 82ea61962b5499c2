// Handlers that change the event system or their own object while an event is being sent.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Scene.h"
#include "engine/ui/UIFixture.h"

using engine::Object;
using ui_testing::EventRecorder;
using ui_testing::UIFixture;

namespace {

using Journal = std::vector<std::string>;

int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Records every event like EventRecorder and runs an action when one chosen event arrives.
class Reactor : public EventRecorder {
 public:
  Reactor() = default;
  Reactor(Journal* journal, std::string label, std::string trigger,
          std::function<void(Reactor&)> action)
      : EventRecorder(journal, std::move(label)),
        _trigger(std::move(trigger)),
        _action(std::move(action)) {}

 protected:
  void Noted(const std::string& event) override {
    if (event != _trigger || !_action) return;
    // The action may destroy this component: it runs from a copy and nothing of this is
    // touched afterwards.
    std::function<void(Reactor&)> action = _action;
    action(*this);
  }

 private:
  std::string _trigger;
  std::function<void(Reactor&)> _action;
};

// A finger gesture on the element at the canvas centre: a tap, or a drag that lifts in the frame
// of its last move (so the lift is preceded by a drag event in the same frame).
enum class Gesture { Tap, DragAndLiftWhileMoving };

void Perform(UIFixture& ui, Gesture gesture, int finger = 0) {
  if (gesture == Gesture::Tap) {
    ui.Tap({0, 0}, finger);
    return;
  }
  ui.fingers.Press(finger, ui.Screen({0, 0}));
  ui.Step();
  ui.fingers.MoveTo(finger, ui.Screen({40, 0}));
  ui.Step();
  ui.fingers.MoveTo(finger, ui.Screen({80, 0}));
  ui.fingers.Lift(finger);
  ui.Step();
}

struct SwitchOffCase {
  const char* name;
  Gesture gesture;
  const char* trigger;
  bool enableAgain;  // the handler turns the system back on before it returns
};

TEST(EventDispatchChangesTest, TurningTheSystemOffInsideAHandlerTakesEffectAfterTheEvent) {
  const SwitchOffCase cases[] = {
      {"click turns it off", Gesture::Tap, "Click", false},
      {"down turns it off", Gesture::Tap, "Down", false},
      {"drag turns it off, then the finger lifts", Gesture::DragAndLiftWhileMoving, "Drag", false},
      {"begin drag turns it off", Gesture::DragAndLiftWhileMoving, "BeginDrag", false},
      {"click turns it off and on again", Gesture::Tap, "Click", true},
      {"drag turns it off and on again", Gesture::DragAndLiftWhileMoving, "Drag", true},
  };
  for (const SwitchOffCase& c : cases) {
    SCOPED_TRACE(c.name);
    UIFixture ui;
    Journal journal;
    Object& item = ui.AddImage("item", {0, 0}, {200, 200}).GetObject();
    engine::EventSystem* events = ui.events;
    item.AddComponent<Reactor>(&journal, "item", c.trigger, [events, &c](Reactor&) {
      events->SetEnabled(false);
      if (c.enableAgain) events->SetEnabled(true);
    });

    Perform(ui, c.gesture);

    EXPECT_EQ(events->Enabled(), c.enableAgain);
    EXPECT_EQ(ui.events->Pointer(0), nullptr);
    // The finger was let go of exactly once, and a drag that began was ended.
    EXPECT_EQ(Count(journal, "item.Down"), 1);
    EXPECT_EQ(Count(journal, "item.Up"), 1);
    EXPECT_EQ(Count(journal, "item.Exit"), 1);
    EXPECT_EQ(Count(journal, "item.BeginDrag"), Count(journal, "item.EndDrag"));
    if (c.enableAgain) {
      // Still working: the next tap clicks.
      int clicks = Count(journal, "item.Click");
      ui.Tap({0, 0});
      EXPECT_EQ(Count(journal, "item.Click"), clicks + 1);
    }
  }
}

TEST(EventDispatchChangesTest, ASecondFingerInTheFrameThatTurnedTheSystemOffClicksNothing) {
  UIFixture ui;
  Journal journal;
  Object& first = ui.AddImage("first", {-400, 0}, {200, 200}).GetObject();
  Object& second = ui.AddImage("second", {400, 0}, {200, 200}).GetObject();
  engine::EventSystem* events = ui.events;
  first.AddComponent<Reactor>(&journal, "first", "Click",
                              [events](Reactor&) { events->SetEnabled(false); });
  second.AddComponent<EventRecorder>(&journal, "second");

  ui.fingers.Press(0, ui.Screen({-400, 0}));
  ui.fingers.Press(1, ui.Screen({400, 0}));
  ui.Step();
  ui.fingers.Lift(0);
  ui.fingers.Lift(1);
  ui.Step();

  EXPECT_EQ(Count(journal, "first.Click"), 1);
  EXPECT_EQ(Count(journal, "second.Click"), 0);
  EXPECT_EQ(Count(journal, "second.Down"), 1);
  EXPECT_EQ(Count(journal, "second.Up"), 1);  // let go of by the cancel, without a click
  EXPECT_EQ(events->Pointer(0), nullptr);
  EXPECT_EQ(events->Pointer(1), nullptr);
}

TEST(EventDispatchChangesTest, CancellingAllFingersFromAHandlerReleasesEachOnce) {
  UIFixture ui;
  Journal journal;
  Object& item = ui.AddImage("item", {0, 0}, {200, 200}).GetObject();
  engine::EventSystem* events = ui.events;
  item.AddComponent<Reactor>(&journal, "item", "BeginDrag",
                             [events](Reactor&) { events->CancelAll(); });

  ui.fingers.Press(0, ui.Screen({0, 0}));
  ui.Step();
  ui.fingers.MoveTo(0, ui.Screen({60, 0}));
  ui.Step();

  EXPECT_EQ(events->Pointer(0), nullptr);
  EXPECT_EQ(Count(journal, "item.Up"), 1);
  EXPECT_EQ(Count(journal, "item.EndDrag"), 1);
  EXPECT_EQ(Count(journal, "item.Click"), 0);
}

struct SelfDestroyCase {
  const char* name;
  Gesture gesture;
  const char* trigger;
};

TEST(EventDispatchChangesTest, AHandlerThatDestroysItsOwnObjectLeavesTheSystemSound) {
  const SelfDestroyCase cases[] = {
      {"on enter", Gesture::Tap, "Enter"},
      {"on down", Gesture::Tap, "Down"},
      {"on up", Gesture::Tap, "Up"},
      {"on click", Gesture::Tap, "Click"},
      {"on exit", Gesture::Tap, "Exit"},
      {"on begin drag", Gesture::DragAndLiftWhileMoving, "BeginDrag"},
      {"on drag", Gesture::DragAndLiftWhileMoving, "Drag"},
      {"on end drag", Gesture::DragAndLiftWhileMoving, "EndDrag"},
  };
  for (const SelfDestroyCase& c : cases) {
    SCOPED_TRACE(c.name);
    UIFixture ui;
    Journal journal;
    // The doomed element sits on a panel that handles taps too, so the events have a live
    // ancestor to go on to.
    Object& panel = ui.AddImage("panel", {0, 0}, {600, 600}).GetObject();
    panel.AddComponent<EventRecorder>(&journal, "panel");
    Object& item = ui.AddImage("item", {0, 0}, {200, 200}, &panel).GetObject();
    engine::Ref<Object> itemRef(&item);
    item.AddComponent<Reactor>(&journal, "item", c.trigger,
                               [](Reactor& self) { engine::DestroyImmediate(&self.GetObject()); });

    Perform(ui, c.gesture);

    EXPECT_FALSE(itemRef);
    EXPECT_EQ(ui.events->Pointer(0), nullptr);
    // The panel is under the finger now: a tap reaches it.
    int clicks = Count(journal, "panel.Click");
    ui.Tap({0, 0});
    EXPECT_EQ(Count(journal, "panel.Click"), clicks + 1);
  }
}

TEST(EventDispatchChangesTest, AHandlerThatDestroysTheElementsParentLeavesTheSystemSound) {
  UIFixture ui;
  Journal journal;
  Object& panel = ui.AddImage("panel", {0, 0}, {600, 600}).GetObject();
  Object& item = ui.AddImage("item", {0, 0}, {200, 200}, &panel).GetObject();
  Object* panelPointer = &panel;
  item.AddComponent<Reactor>(&journal, "item", "Enter",
                             [panelPointer](Reactor&) { engine::DestroyImmediate(panelPointer); });
  Object& behind = ui.AddImage("behind", {0, 0}, {800, 800}).GetObject();
  behind.SetAsFirstSibling();
  behind.AddComponent<EventRecorder>(&journal, "behind");

  ui.Tap({0, 0});
  ui.Tap({0, 0});

  EXPECT_EQ(Count(journal, "item.Enter"), 1);
  EXPECT_EQ(Count(journal, "behind.Click"), 1);
  EXPECT_EQ(ui.events->Pointer(0), nullptr);
}

TEST(EventDispatchChangesTest, EachTouchIsCastOnceBeforeAnyEventOfTheFrame) {
  UIFixture ui;
  Journal journal;
  Object& left = ui.AddImage("left", {-400, 0}, {200, 200}).GetObject();
  Object& under = ui.AddImage("under", {400, 0}, {300, 300}).GetObject();
  Object& over = ui.AddImage("over", {400, 0}, {200, 200}).GetObject();
  over.AddComponent<EventRecorder>(&journal, "over");
  // The first finger's press moves the element the second finger lands on out of the way.
  left.AddComponent<Reactor>(&journal, "left", "Down", [&over](Reactor&) {
    ui_testing::RectOf(over).SetAnchoredPosition({0, 400});
  });

  ui.fingers.Press(0, ui.Screen({-400, 0}));
  ui.fingers.Press(1, ui.Screen({400, 0}));
  ui.Step();

  ASSERT_EQ(ui.events->FrameRaycasts().size(), 2u);
  const engine::TouchRaycast* second = ui.events->FrameRaycast(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->phase, engine::TouchPhase::Began);
  ASSERT_EQ(second->hits.size(), 2u);
  EXPECT_EQ(second->hits[0].object, &over);  // topmost first
  EXPECT_TRUE(second->Hits(under));
  EXPECT_FALSE(second->Hits(left));
  EXPECT_EQ(Count(journal, "over.Down"), 1);  // pressed where it was when the frame began
  EXPECT_EQ(ui.events->FrameRaycast(7), nullptr);

  // The next frame casts again, against the scene as it is then.
  ui.fingers.MoveTo(1, ui.Screen({400, 10}));
  ui.Step();
  EXPECT_FALSE(ui.events->FrameRaycast(1)->Hits(over));
  ui.fingers.Lose(0);
  ui.fingers.Lose(1);
  ui.Step();
  EXPECT_TRUE(ui.events->FrameRaycasts().empty());
}

}  // namespace
