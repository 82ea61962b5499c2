/*
 * Drives the UI's event system with simulated fingers and checks which objects get which pointer
 * events, and in what order. Each test builds a scene in a UIFixture from centred elements placed
 * in canvas units, and ui.Screen turns such positions into screen points for fingers and raycasts.
 * EventRecorders append entries such as "a.Down" to a journal that the test reads afterwards.
 * Gestures scripted by hand call ui.Step after each stage so that the event system sees it, while
 * ui.Tap plays a whole press and release.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIFixture.h"

using engine::Button;
using engine::Image;
using engine::Object;
using ui_testing::EventRecorder;
using ui_testing::RectOf;
using ui_testing::UIFixture;

namespace {

using Journal = std::vector<std::string>;

int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Two overlapping squares, "a" authored before "b"; returns which one a tap on the overlap
// reaches after the arrangement is applied.
struct OverlapCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and reach what they
  // change through their parameters.
  void (*arrange)(UIFixture&, Object& a, Object& b);
  const char* expectedTop;
};

TEST(EventSystemTest, ATapOnOverlappingImagesReachesTheTopOne) {
  const OverlapCase cases[] = {
      {"later sibling on top", [](UIFixture&, Object&, Object&) {}, "b"},
      {"sibling order swapped", [](UIFixture&, Object& a, Object&) { a.SetAsLastSibling(); }, "a"},
      {"earlier one on a sorting canvas with a higher order",
       [](UIFixture& ui, Object& a, Object&) { ui.SortingCanvas(a, "Default", 5); }, "a"},
      {"both on sorting canvases, the later one lower",
       [](UIFixture& ui, Object& a, Object& b) {
         // Order 3 beats order 1, although b is the later sibling.
         ui.SortingCanvas(a, "Default", 3);
         ui.SortingCanvas(b, "Default", 1);
       },
       "a"},
      {"the UI layer over Default whatever the order",
       [](UIFixture& ui, Object& a, Object& b) {
         // The layer is compared before the order, so order 0 on UI beats order 100 on Default.
         ui.SortingCanvas(a, "UI", 0);
         ui.SortingCanvas(b, "Default", 100);
       },
       "a"},
      {"a nested canvas that does not override keeps tree order",
       [](UIFixture& ui, Object& a, Object&) {
         // With the override off, neither the UI layer nor order 50 counts, and b wins as the
         // later sibling.
         ui.SortingCanvas(a, "UI", 50).SetOverrideSorting(false);
       },
       "b"},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture and journal for each case keep one arrangement's canvases and events out of
    // the next.
    UIFixture ui;
    Journal journal;
    Object& a = ui.AddImage("a", {0, 0}, {200, 200}).GetObject();
    Object& b = ui.AddImage("b", {50, 50}, {200, 200}).GetObject();
    a.AddComponent<EventRecorder>(&journal, "a");
    b.AddComponent<EventRecorder>(&journal, "b");
    c.arrange(ui, a, b);

    // a spans -100 to 100 and b -50 to 150 on both axes, so (60, 60) lies in both. The raycast
    // returns both, topmost first, but the tap must reach only the first.
    auto hits = ui.events->RaycastAll(ui.Screen({60, 60}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), c.expectedTop);
    ui.Tap({60, 60});
    std::string top = c.expectedTop;
    std::string other = top == "a" ? "b" : "a";
    EXPECT_EQ(Count(journal, top + ".Click"), 1);
    EXPECT_EQ(Count(journal, other + ".Click"), 0);
    EXPECT_EQ(Count(journal, other + ".Down"), 0);
  }
}

TEST(EventSystemTest, AnImageThatIsNoRaycastTargetLetsTheTapThrough) {
  UIFixture ui;
  Journal journal;
  ui.AddImage("below", {0, 0}, {200, 200})
      .GetObject()
      .AddComponent<EventRecorder>(&journal, "below");
  Image& cover = ui.AddImage("cover", {0, 0}, {200, 200});
  cover.GetObject().AddComponent<EventRecorder>(&journal, "cover");

  // Both images fill the same square and cover is the later sibling, so as a target it would take
  // the tap. Comparing the whole journal shows that it gets no event, not even Enter.
  cover.SetRaycastTarget(false);
  ui.Tap({0, 0});
  EXPECT_EQ(journal,
            (Journal{"below.Enter", "below.Down", "below.Up", "below.Click", "below.Exit"}));

  journal.clear();
  cover.SetRaycastTarget(true);
  ui.Tap({0, 0});
  EXPECT_EQ(Count(journal, "cover.Click"), 1);
  EXPECT_EQ(Count(journal, "below.Click"), 0);
}

TEST(EventSystemTest, AButtonClicksAllItsListenersOnlyWhileInteractable) {
  UIFixture ui;
  Journal journal;
  // The floor reaches beyond the button on all sides and lies beneath it, so it would record a
  // click if the button let the tap through.
  ui.AddImage("floor", {0, 0}, {400, 400})
      .GetObject()
      .AddComponent<EventRecorder>(&journal, "floor");
  Image& picture = ui.AddImage("button", {0, 0}, {200, 100});
  Button& button = picture.GetObject().AddComponent<Button>();
  int first = 0, second = 0;
  button.OnClick().AddListener([&] { ++first; });
  button.OnClick().AddListener([&] { ++second; });

  ui.Tap({10, 10});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  button.SetInteractable(false);
  ui.Tap({10, 10});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  // A disabled button still covers what lies below it.
  EXPECT_EQ(Count(journal, "floor.Click"), 0);
  EXPECT_EQ(picture.StateTint(), button.Colors().disabledColor);

  button.SetInteractable(true);
  ui.Tap({10, 10});
  EXPECT_EQ(first, 2);
  EXPECT_EQ(picture.StateTint(), button.Colors().normalColor);
}

TEST(EventSystemTest, AButtonShowsItsPressedTintAndTransitionNoneLeavesTheColour) {
  UIFixture ui;
  Image& picture = ui.AddImage("button", {0, 0}, {200, 100});
  Button& button = picture.GetObject().AddComponent<Button>();
  // The finger stays down so that the pressed tint can be read; after a full ui.Tap the tint would
  // be normal again.
  ui.fingers.Press(0, ui.Screen({0, 0}));
  ui.Step();
  EXPECT_EQ(picture.StateTint(), button.Colors().pressedColor);
  EXPECT_EQ(picture.DrawColor(), picture.GetColor() * button.Colors().pressedColor);
  ui.fingers.Lift(0);
  ui.Step();
  EXPECT_EQ(picture.StateTint(), button.Colors().normalColor);

  button.SetTransition(engine::Selectable::Transition::None);
  ui.fingers.Press(0, ui.Screen({0, 0}));
  ui.Step();
  // The tint is a factor in DrawColor, so white leaves the image's own colour as it is even while
  // the button is held.
  EXPECT_EQ(picture.StateTint(), engine::Color::White());
}

TEST(EventSystemTest, AClickNeedsTheReleaseOnTheObjectThatWasPressed) {
  UIFixture ui;
  Journal journal;
  ui.AddImage("a", {-300, 0}, {200, 200}).GetObject().AddComponent<EventRecorder>(&journal, "a");
  ui.AddImage("b", {300, 0}, {200, 200}).GetObject().AddComponent<EventRecorder>(&journal, "b");
  // Recorders handle drags, so a slow slide from a to b is a drag of a.
  ui.events->SetDragThreshold(10000);
  ui.fingers.Press(0, ui.Screen({-300, 0}));
  ui.Step();
  ui.fingers.MoveTo(0, ui.Screen({300, 0}));
  ui.Step();
  ui.fingers.Lift(0);
  ui.Step();
  // Up goes to a, where the press began, though the finger is over b by then. b gets Enter and
  // Exit but no Down or Up, and neither gets Click.
  EXPECT_EQ(journal, (Journal{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up", "b.Exit"}));
}

TEST(EventSystemTest, ADragStaysWithItsReceiverWhenTheFingerLeavesIt) {
  UIFixture ui;
  Journal journal;
  auto& receiver = ui.AddImage("receiver", {0, 0}, {100, 100})
                       .GetObject()
                       .AddComponent<EventRecorder>(&journal, "receiver");
  ui.AddImage("other", {400, 0}, {200, 200})
      .GetObject()
      .AddComponent<EventRecorder>(&journal, "other");

  // The receiver ends at x = 50 and other spans 300 to 500, so the stops at 5, 200 and 400 lie on
  // the receiver, on nothing and on other.
  ui.fingers.Press(0, ui.Screen({0, 0}));
  ui.Step();
  ui.fingers.MoveTo(0, ui.Screen({5, 0}));  // under the threshold: no drag yet
  ui.Step();
  EXPECT_EQ(Count(journal, "receiver.BeginDrag"), 0);
  ui.fingers.MoveTo(0, ui.Screen({200, 0}));  // off the receiver, over nothing
  ui.Step();
  ui.fingers.MoveTo(0, ui.Screen({400, 0}));  // over the other object
  ui.Step();
  ui.fingers.Lift(0);
  ui.Step();

  EXPECT_EQ(Count(journal, "receiver.BeginDrag"), 1);
  // The step that crosses the threshold sends BeginDrag and also the first Drag; the move to 400
  // sends the second. Lifting without a further move adds none.
  EXPECT_EQ(Count(journal, "receiver.Drag"), 2);
  EXPECT_EQ(Count(journal, "receiver.EndDrag"), 1);
  EXPECT_EQ(receiver.lastDragPosition, ui.Screen({400, 0}));
  for (const char* event :
       {"other.Down", "other.Drag", "other.BeginDrag", "other.Click", "receiver.Click"}) {
    EXPECT_EQ(Count(journal, event), 0) << event;
  }
  // Hovering is tracked apart from dragging: other gets Enter and Exit while the drag events still
  // go to the receiver.
  EXPECT_EQ(Count(journal, "other.Enter"), 1);
  EXPECT_EQ(Count(journal, "other.Exit"), 1);
}

TEST(EventSystemTest, TwoFingersDragTwoReceiversIndependently) {
  UIFixture ui;
  Journal left, right;
  auto& a =
      ui.AddImage("a", {-400, 0}, {100, 100}).GetObject().AddComponent<EventRecorder>(&left, "a");
  auto& b =
      ui.AddImage("b", {400, 0}, {100, 100}).GetObject().AddComponent<EventRecorder>(&right, "b");

  ui.fingers.Press(1, ui.Screen({-400, 0}));
  ui.fingers.Press(2, ui.Screen({400, 0}));
  ui.Step();
  ui.fingers.MoveTo(1, ui.Screen({-400, 300}));
  ui.fingers.MoveTo(2, ui.Screen({0, -300}));
  ui.Step();
  ui.fingers.Lift(1);
  ui.fingers.MoveTo(2, ui.Screen({-400, 0}));  // crosses where the first one was
  // Finger 1 ends its drag while finger 2 is over a. b still gets that Drag, so the receiver
  // depends on the finger, not on what lies under it.
  ui.Step();
  EXPECT_EQ(a.lastDragPosition, ui.Screen({-400, 300}));
  EXPECT_EQ(b.lastDragPosition, ui.Screen({-400, 0}));
  EXPECT_EQ(Count(left, "a.EndDrag"), 1);
  EXPECT_EQ(Count(right, "b.EndDrag"), 0);
  EXPECT_NE(ui.events->Pointer(2), nullptr);
  EXPECT_EQ(ui.events->Pointer(1), nullptr);
  ui.fingers.Lift(2);
  ui.Step();
  EXPECT_EQ(Count(left, "a.Drag"), 1);
  EXPECT_EQ(Count(right, "b.Drag"), 2);
  EXPECT_EQ(Count(right, "b.EndDrag"), 1);
}

TEST(EventSystemTest, AFingerThatVanishesEndsItsDragWithoutAClick) {
  UIFixture ui;
  Journal journal;
  ui.AddImage("a", {0, 0}, {200, 200}).GetObject().AddComponent<EventRecorder>(&journal, "a");
  ui.fingers.Press(0, ui.Screen({0, 0}));
  ui.Step();
  ui.fingers.MoveTo(0, ui.Screen({0, 50}));
  ui.Step();
  // Lose takes the finger away without a release. The object still gets Up, EndDrag and Exit, in
  // that order, so it can close its pressed and dragged states.
  ui.fingers.Lose(0);
  ui.Step();
  EXPECT_EQ(journal,
            (Journal{"a.Enter", "a.Down", "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag", "a.Exit"}));
}

TEST(EventSystemTest, EventsGoToTheNearestAncestorThatHandlesThem) {
  UIFixture ui;
  Journal journal;
  Image& panel = ui.AddImage("panel", {0, 0}, {600, 600});
  panel.GetObject().AddComponent<EventRecorder>(&journal, "panel");
  // The label is on top at the centre but has no component that handles events, so the tap climbs
  // to its parent's recorder.
  ui.AddImage("label", {0, 0}, {100, 100}, &panel.GetObject());
  ui.Tap({0, 0});
  EXPECT_EQ(Count(journal, "panel.Down"), 1);
  EXPECT_EQ(Count(journal, "panel.Click"), 1);
}

TEST(EventSystemTest, RaycastsSkipWhatAMaskHidesAndWhatIsInactiveOrDisabled) {
  UIFixture ui;
  // The viewport has no image and is no hit itself, so the single hit at the centre is inside. Its
  // mask spans -200 to 200, which hides the child at x = 600.
  Object& viewport = ui.Element("viewport", {0, 0}, {400, 400});
  viewport.AddComponent<engine::RectMask>();
  Image& inside = ui.AddImage("inside", {0, 0}, {100, 100}, &viewport);
  ui.AddImage("outside", {600, 0}, {100, 100}, &viewport);
  Image& hidden = ui.AddImage("hidden", {-600, 0}, {100, 100});

  EXPECT_EQ(ui.events->RaycastAll(ui.Screen({0, 0})).size(), 1u);
  EXPECT_TRUE(ui.events->RaycastAll(ui.Screen({600, 0})).empty());
  // This hit comes first to show that the empty result below is due to SetActive.
  EXPECT_EQ(ui.events->RaycastAll(ui.Screen({-600, 0})).size(), 1u);
  hidden.GetObject().SetActive(false);
  EXPECT_TRUE(ui.events->RaycastAll(ui.Screen({-600, 0})).empty());
  inside.SetEnabled(false);
  EXPECT_TRUE(ui.events->RaycastAll(ui.Screen({0, 0})).empty());
}

TEST(EventSystemTest, HitsFollowRotatedAndScaledElements) {
  UIFixture ui;
  Image& bar = ui.AddImage("bar", {0, 0}, {400, 40});
  // Turned by 90 degrees, the bar reaches 20 to either side in x and 200 in y, so (0, 150) hits
  // and (150, 0) misses.
  RectOf(bar.GetObject()).SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(ui.events->RaycastAll(ui.Screen({0, 150})).size(), 1u);
  EXPECT_TRUE(ui.events->RaycastAll(ui.Screen({150, 0})).empty());
  // Scale works along the bar's own x axis, which is now vertical. Its reach in y halves to 100,
  // so 150 misses and 90 hits.
  RectOf(bar.GetObject()).SetLocalScale({0.5f, 1, 1});
  EXPECT_TRUE(ui.events->RaycastAll(ui.Screen({0, 150})).empty());
  EXPECT_EQ(ui.events->RaycastAll(ui.Screen({0, 90})).size(), 1u);
}

}  // namespace
