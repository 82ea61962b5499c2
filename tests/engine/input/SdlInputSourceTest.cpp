/*
 * Feeds hand-made SDL events to an SdlInputSource and checks the touches and the back key that
 * come out through the static Input. Small builders fill in the event fields a test needs, Feed
 * hands the events over in order, and Step closes a frame and returns its touches. Input is shared
 * by the whole process, so the fixture clears it before and after each test. Positions go in with
 * y growing downwards, as SDL gives them, and come out with y growing upwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"

using engine::Input;
using engine::SdlInputSource;
using engine::Touch;
using engine::TouchPhase;

namespace {

// The defaults make a left press from an ordinary mouse. Passing SDL_TOUCH_MOUSEID as `which`
// makes the press that SDL derives from a finger.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// x and y are fractions of the window from 0 to 1, unlike the pixels of the mouse builders. The
// default device differs from SDL_MOUSE_TOUCHID, the id of touches made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  return event;
}

// A 1280 × 720 window fed by hand, one frame per Step.
class SdlInputSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Clear();
    // Window and drawn size are equal here, so mouse positions keep their scale. The dense screen
    // test sets them apart.
    source.SetWindowSize({1280, 720}, {1280, 720});
  }
  void TearDown() override { Input::Clear(); }

  void Feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) source.HandleEvent(event);
  }
  // The clock moves on by 0.1 before the frame is built, so frame times strictly increase. Read a
  // result before the next Step: the reference comes from Input, which by then holds another
  // frame.
  const std::vector<Touch>& Step() {
    time += 0.1;
    source.BeginFrameAt(time);
    return Input::Touches();
  }

  SdlInputSource source;
  double time = 0;
};

TEST_F(SdlInputSourceTest, TheLeftMouseButtonIsOneFingerWithTheOriginAtTheBottomLeft) {
  Feed({MouseMotion(10, 10)});  // moving without a button is not a touch
  EXPECT_TRUE(Step().empty());

  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20)});
  const auto& began = Step();
  ASSERT_EQ(began.size(), 1u);
  EXPECT_EQ(began[0].phase, TouchPhase::Began);
  // Flipped within the height of 720: 720 - 20 = 700.
  EXPECT_EQ(began[0].position, glm::vec2(100, 700));

  Feed({MouseMotion(130, 60)});
  const auto& moved = Step();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
  // From (100, 20) to (130, 60) is 30 to the right and 40 down, which is -40 once y grows upwards.
  EXPECT_EQ(moved[0].deltaPosition, glm::vec2(30, -40));

  Feed({MouseButton(SDL_MOUSEBUTTONUP, 130, 60)});
  const auto& ended = Step();
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Step().empty());
}

TEST_F(SdlInputSourceTest, OtherMouseButtonsAreNotTouches) {
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE)});
  EXPECT_TRUE(Step().empty());
}

TEST_F(SdlInputSourceTest, TouchPositionsAreWindowPixelsFlippedToTheBottomLeft) {
  Feed({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.1f)});
  const auto& touches = Step();
  ASSERT_EQ(touches.size(), 1u);
  // 0.25 × 1280 = 320 across, and 720 - 0.1 × 720 = 648 up.
  EXPECT_FLOAT_EQ(touches[0].position.x, 320);
  EXPECT_FLOAT_EQ(touches[0].position.y, 648);
}

// SDL reports a tap twice: as a finger, and as a mouse press made up from it. With touch events
// made up from the mouse turned on, a click also comes twice. Each press must be one touch.
TEST_F(SdlInputSourceTest, PressesThatSdlReportsTwiceAreOneTouch) {
  Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
        MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        MouseMotion(650, 360, SDL_TOUCH_MOUSEID)});
  const auto& fromFinger = Step();
  ASSERT_EQ(fromFinger.size(), 1u);
  Feed({Finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
        MouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
  ASSERT_EQ(Step().size(), 1u);
  EXPECT_TRUE(Step().empty());

  // The other way round: a real click and the finger made from it. The fractions lead back to the
  // same pixel, (200, 100), so the device id is what tells the copy apart.
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 200, 100),
        Finger(SDL_FINGERDOWN, 0, 200.0f / 1280, 100.0f / 720, SDL_MOUSE_TOUCHID)});
  const auto& fromMouse = Step();
  ASSERT_EQ(fromMouse.size(), 1u);
  EXPECT_EQ(fromMouse[0].position, glm::vec2(200, 620));
}

TEST_F(SdlInputSourceTest, EachFingerGetsTheLowestFreeId) {
  // These SDL ids do not fit in 32 bits, so the touches get small ids of their own. The mouse
  // draws from the same pool as the fingers and takes 2.
  Feed({Finger(SDL_FINGERDOWN, 9000000001LL, 0.1f, 0.1f),
        Finger(SDL_FINGERDOWN, 9000000002LL, 0.2f, 0.2f),
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
  const auto& three = Step();
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].fingerId, 0);
  EXPECT_EQ(three[1].fingerId, 1);
  EXPECT_EQ(three[2].fingerId, 2);

  Feed({Finger(SDL_FINGERUP, 9000000001LL, 0.1f, 0.1f)});
  // The first frame still lists the lifted finger as Ended; by the second it is gone and id 0 is
  // free.
  Step();
  Step();
  Feed({Finger(SDL_FINGERDOWN, 9000000003LL, 0.3f, 0.3f)});
  const auto& reused = Step();
  ASSERT_EQ(reused.size(), 3u);
  // The list follows the order of landing, not the ids: the newcomer is last although it has the
  // lowest id.
  EXPECT_EQ(reused[2].fingerId, 0);
  EXPECT_EQ(reused[2].phase, TouchPhase::Began);
  EXPECT_EQ(reused[0].fingerId, 1);  // the others keep theirs
  EXPECT_EQ(reused[1].fingerId, 2);
}

TEST_F(SdlInputSourceTest, AQuickClickBetweenTwoFramesIsStillSeen) {
  // Both events arrive before one frame is built. The touch is spread over two frames, so code
  // that looks once per frame sees it begin and end.
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300), MouseButton(SDL_MOUSEBUTTONUP, 400, 300)});
  const auto& first = Step();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].phase, TouchPhase::Began);
  const auto& second = Step();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Step().empty());
}

TEST_F(SdlInputSourceTest, TheBackKeyCountsWhenReleased) {
  struct Case {
    SDL_Keycode key;
    bool isBack;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, true}, {SDLK_AC_BACK, true}, {SDLK_SPACE, false}, {SDLK_BACKSPACE, false}};
  for (const Case& c : cases) {
    // Pressing alone must not count, and a release counts for one frame only, so a single press
    // cannot go back twice.
    Feed({Key(SDL_KEYDOWN, c.key)});
    Step();
    EXPECT_FALSE(Input::BackKeyReleased()) << "pressed " << c.key;
    Feed({Key(SDL_KEYUP, c.key)});
    Step();
    EXPECT_EQ(Input::BackKeyReleased(), c.isBack) << "released " << c.key;
    Step();
    EXPECT_FALSE(Input::BackKeyReleased()) << "a frame later " << c.key;
  }
}

TEST_F(SdlInputSourceTest, DenseScreensScaleMousePositionsToDrawnPixels) {
  source.SetWindowSize({640, 360}, {1280, 720});
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), Finger(SDL_FINGERDOWN, 4, 0.5f, 0.25f)});
  const auto& touches = Step();
  ASSERT_EQ(touches.size(), 2u);
  // The mouse is scaled by 1280 / 640 = 2: (100, 50) becomes (200, 100), and 720 - 100 = 620. The
  // finger is a fraction already and needs no such scaling: 0.5 × 1280 = 640 and 720 - 0.25 × 720
  // = 540.
  EXPECT_EQ(touches[0].position, glm::vec2(200, 620));
  EXPECT_EQ(touches[1].position, glm::vec2(640, 540));
}

TEST_F(SdlInputSourceTest, AResizedWindowChangesTheMappingAndLosingFocusLiftsTheMouse) {
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.windowID = 12345;  // no such window: its size is taken as drawn pixels
  resized.window.data1 = 800;
  resized.window.data2 = 600;
  EXPECT_TRUE(source.HandleEvent(resized));
  EXPECT_EQ(source.WindowPixels(), glm::ivec2(800, 600));

  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0)});
  // The top edge maps to the new height of 600; the old size would give 720.
  ASSERT_EQ(Step()[0].position, glm::vec2(0, 600));

  // The release may go elsewhere once the window has lost focus, so the held button must end its
  // touch without one.
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Feed({focusLost});
  const auto& lifted = Step();
  ASSERT_EQ(lifted.size(), 1u);
  EXPECT_EQ(lifted[0].phase, TouchPhase::Ended);
  Feed({MouseButton(SDL_MOUSEBUTTONUP, 0, 0)});  // the late lift is not a second one
  EXPECT_TRUE(Step().empty());
}

}  // namespace
