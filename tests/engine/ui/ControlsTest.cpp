/*
 * Drives scroll areas, toggles and sliders with simulated fingers and checks the state and the
 * notifications that result. The scroll tests share a fixture in which a frame first delivers the
 * touches and then updates the scene, so drags and glides advance at 60 frames a second. Toggle
 * and slider tests need no clock: they tap or set values and compare what the listeners heard.
 * Positions are in canvas units, which keeps the expected numbers independent of the screen.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFixture.h"

using engine::Image;
using engine::Object;
using engine::ScrollRect;
using ui_testing::RectOf;
using ui_testing::UIFixture;

namespace {

// A 1000-unit-wide area in the middle of the canvas with a 3000-unit-wide map anchored at its
// left edge, as the road map is laid out; the map starts with its left end at the area's left.
struct ScrollFixture {
  explicit ScrollFixture(glm::vec2 screen = {1920, 1080}) : ui(screen) {
    Object& area = ui.Element("area", {0, 0}, {1000, 600});
    area.AddComponent<Image>();
    area.AddComponent<engine::RectMask>();
    scroll = &area.AddComponent<ScrollRect>();
    content = &ui.Element("RoadMap", {0, 0}, {3000, 600}, &area);
    // With anchors and pivot both at the left middle, the anchored x is 0 at the start and 1000 -
    // 3000 = -2000 when the right ends meet.
    RectOf(*content).SetAnchorMin({0, 0.5f});
    RectOf(*content).SetAnchorMax({0, 0.5f});
    RectOf(*content).SetPivot({0, 0.5f});
    scroll->SetContent(&RectOf(*content));
    // The clock is shared by the whole program, so it is reset here and again on destruction to
    // keep tests from affecting each other.
    engine::Time::Reset();
  }
  ~ScrollFixture() { engine::Time::Reset(); }

  float X() const { return RectOf(*content).AnchoredPosition().x; }
  // One frame: the touches, then the engine's update.
  void Frame() {
    // Touches go first, so the scene update of the same frame already sees the drag.
    ui.Step();
    engine::Time::BeginFrame(1.0f / 60.0f);
    ui.scene.Update();
  }
  void DragBy(float canvasUnits, int frames) {
    glm::vec2 start(0, 0);
    ui.fingers.Press(0, ui.Screen(start));
    Frame();
    for (int i = 1; i <= frames; ++i) {
      // Positions are computed from the start and not summed up, so the last move lands on the
      // full distance whatever the frame count.
      ui.fingers.MoveTo(0, ui.Screen(start + glm::vec2(canvasUnits * i / frames, 0)));
      Frame();
    }
    ui.fingers.Lift(0);
    Frame();
  }

  UIFixture ui;
  ScrollRect* scroll;
  Object* content;
};

TEST(ScrollRectTest, TheContentFollowsTheFingerInCanvasUnitsOnAnyScreen) {
  for (glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(1024, 768)}) {
    SCOPED_TRACE(screen.x);
    ScrollFixture f(screen);
    // Without inertia the content stays where the finger left it, so the end position equals the
    // distance dragged.
    f.scroll->SetInertia(false);
    f.DragBy(-400, 8);
    EXPECT_NEAR(f.X(), -400, 1e-2f);
    f.DragBy(150, 3);
    EXPECT_NEAR(f.X(), -250, 1e-2f);
  }
}

TEST(ScrollRectTest, ADragStopsAtTheContentsEnds) {
  ScrollFixture f;
  f.scroll->SetInertia(false);
  f.DragBy(300, 3);  // the left end is already at the area's left
  EXPECT_FLOAT_EQ(f.X(), 0);
  f.DragBy(-5000, 10);  // far past the right end: 3000 wide in a 1000-wide area
  // Clamped at 1000 - 3000 = -2000, which is the normalized position 1.
  EXPECT_FLOAT_EQ(f.X(), -2000);
  EXPECT_FLOAT_EQ(f.scroll->HorizontalNormalizedPosition(), 1.0f);
}

TEST(ScrollRectTest, AFlungContentGlidesSlowerAndSlowerAndStopsAtTheEnd) {
  ScrollFixture f;
  f.DragBy(-300, 3);  // a quick flick: 100 units a frame
  float released = f.X();
  // 100 units a frame at 60 frames a second is about 6000 units a second, so the limit leaves
  // ample room for smoothing.
  EXPECT_LT(f.scroll->Velocity().x, -1000);
  std::vector<float> steps;
  float previous = released;
  for (int i = 0; i < 10; ++i) {
    f.Frame();
    steps.push_back(previous - f.X());
    previous = f.X();
  }
  EXPECT_LT(f.X(), released);
  // Each glide step must be strictly shorter than the one before.
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]);
  for (int i = 0; i < 600; ++i) f.Frame();
  EXPECT_EQ(f.scroll->Velocity(), glm::vec2(0));
  float rested = f.X();
  EXPECT_GE(rested, -2000);
  // A strong fling from near the end stops exactly at the end.
  f.scroll->SetHorizontalNormalizedPosition(0.9f);
  // Position 0.9 is x = -1800, so a drag of 600 to the left runs past the end at -2000 while still
  // moving fast.
  f.DragBy(-600, 3);
  for (int i = 0; i < 600; ++i) f.Frame();
  EXPECT_FLOAT_EQ(f.X(), -2000);
}

TEST(ScrollRectTest, ATouchStopsTheGlide) {
  ScrollFixture f;
  f.DragBy(-300, 3);
  f.Frame();
  // Without a glide under way, the check that the touch stops it would prove nothing.
  ASSERT_NE(f.scroll->Velocity().x, 0);
  f.ui.fingers.Press(0, f.ui.Screen({0, 0}));
  f.Frame();
  float held = f.X();
  f.Frame();
  EXPECT_FLOAT_EQ(f.X(), held);
}

TEST(ScrollRectTest, ADisabledAreaNeitherDragsNorGlides) {
  ScrollFixture f;
  f.DragBy(-300, 3);
  f.scroll->SetEnabled(false);
  float stopped = f.X();
  f.Frame();
  EXPECT_FLOAT_EQ(f.X(), stopped);
  // A disabled area ignores new drags as well as the speed left from the earlier one.
  f.DragBy(-300, 3);
  EXPECT_FLOAT_EQ(f.X(), stopped);
  f.scroll->SetEnabled(true);
  f.scroll->SetInertia(false);
  f.DragBy(-300, 3);
  EXPECT_NEAR(f.X(), stopped - 300, 1e-2f);
}

TEST(ScrollRectTest, AnElasticAreaStretchesPastAnEndAndSpringsBack) {
  ScrollFixture f;
  f.scroll->SetMovementType(ScrollRect::MovementType::Elastic);
  // Done by hand because DragBy would lift the finger, and the stretch has to be measured while it
  // is held.
  f.ui.fingers.Press(0, f.ui.Screen({0, 0}));
  f.Frame();
  f.ui.fingers.MoveTo(0, f.ui.Screen({400, 0}));
  f.Frame();
  float stretched = f.X();
  EXPECT_GT(stretched, 0);
  EXPECT_LT(stretched, 400);  // it gives less than the finger moved
  f.ui.fingers.Lift(0);
  f.Frame();
  for (int i = 0; i < 120; ++i) f.Frame();
  EXPECT_NEAR(f.X(), 0, 1e-3f);
}

TEST(ScrollRectTest, AButtonOnTheMapClicksOnATapButNotWhenTheMapIsDragged) {
  ScrollFixture f;
  f.scroll->SetInertia(false);
  // Child of the map, so it moves with the content and the finger meets the button before the
  // scroll area behind it.
  Image& level = f.ui.AddImage("level", {100, 0}, {200, 200}, f.content);
  RectOf(level.GetObject()).SetAnchorMin({0, 0.5f});
  RectOf(level.GetObject()).SetAnchorMax({0, 0.5f});
  RectOf(level.GetObject()).SetAnchoredPosition({500, 0});  // at the area's centre
  auto& button = level.GetObject().AddComponent<engine::Button>();
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });

  f.ui.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // This drag begins on the button too. The movement hands the gesture to the scroll area, so the
  // map moves and no click follows.
  f.DragBy(-100, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(f.X(), -100, 1e-2f);
  // The pressed look must also be undone when a drag takes the gesture away.
  EXPECT_EQ(level.StateTint(), button.Colors().normalColor);
}

TEST(ToggleTest, ATapFlipsItAndShowsTheCheckOnlyWhileOn) {
  UIFixture ui;
  Image& box = ui.AddImage("toggle", {0, 0}, {100, 100});
  Image& check = ui.AddImage("check", {0, 0}, {60, 60}, &box.GetObject());
  auto& toggle = box.GetObject().AddComponent<engine::Toggle>();
  toggle.SetCheckGraphic(&check);
  std::vector<bool> heard;
  toggle.OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(check.Enabled());

  ui.Tap({0, 0});  // on the check: it belongs to the toggle
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.Enabled());
  // Outside the check, which reaches 30 units from the centre, but inside the box, which reaches
  // 50.
  ui.Tap({40, 40});
  EXPECT_FALSE(toggle.IsOn());
  // The toggle is already off, so this changes nothing and notifies nobody. The next call does
  // change it, but silently, which leaves two notifications from the taps.
  toggle.SetIsOn(false);
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  toggle.SetInteractable(false);
  // The toggle was switched on just above and ignores this tap, so it stays on.
  ui.Tap({40, 40});
  EXPECT_TRUE(toggle.IsOn());
}

TEST(SliderTest, TheValueIsClampedAndShownAsTheFill) {
  UIFixture ui;
  Object& bar = ui.Element("bar", {0, 0}, {400, 20});
  // Created with no size, so any width seen later comes from the slider.
  Image& fill = ui.AddImage("fill", {0, 0}, {0, 0}, &bar);
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.SetFillRect(&RectOf(fill.GetObject()));
  std::vector<float> heard;
  slider.OnValueChanged().AddListener([&](float value) { heard.push_back(value); });

  slider.SetValue(0.25f);
  engine::Rect shown = RectOf(fill.GetObject()).GetRect();
  EXPECT_FLOAT_EQ(shown.width, 100);
  // A quarter of the 400-wide bar is 100, and the fill grows from the bar's left edge at -200.
  EXPECT_FLOAT_EQ(RectOf(fill.GetObject()).GetWorldCorners()[0].x, -200);
  slider.SetValue(7);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  EXPECT_FLOAT_EQ(RectOf(fill.GetObject()).GetRect().width, 400);
  // The value was clamped to 1 already, so setting 1 again is no change, and listeners hear just
  // 0.25 and 1.
  slider.SetValue(1);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));

  // For a filled image the slider sets the fill amount, so the picture is revealed in part.
  fill.SetType(Image::Type::Filled);
  slider.SetValue(0.5f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
}

}  // namespace
