/*
 * Pushes hand-written finger and back-key events into a TouchFrameBuilder and checks the frames it
 * makes of them. Push queues an event; BuildFrame takes the current time and uses the waiting
 * events that fit into one frame, leaving the rest for later frames. A finger shows one phase per
 * frame, which is why a landing and a lift that arrive together come out one after the other. Ids,
 * positions and times are given directly, so no window or SDL event is involved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchFrameBuilder.h"

using engine::FrameInput;
using engine::InputEvent;
using engine::Touch;
using engine::TouchFrameBuilder;
using engine::TouchPhase;
using Kind = engine::InputEvent::Kind;

namespace {

// Returns null when the frame does not list the finger. The pointer aims into the frame's own
// list, so it must not be used after that frame is gone.
const Touch* FindTouch(const FrameInput& frame, int fingerId) {
  for (const Touch& touch : frame.touches) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

TEST(TouchFrameBuilderTest, OneFingerGoesThroughEveryPhaseAcrossFrames) {
  TouchFrameBuilder builder;
  builder.Push({Kind::Down, 3, {100, 200}});
  FrameInput began = builder.BuildFrame(1.0);
  ASSERT_EQ(began.touches.size(), 1u);
  EXPECT_EQ(began.touches[0].fingerId, 3);
  EXPECT_EQ(began.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(began.touches[0].position, glm::vec2(100, 200));
  // A finger that has just landed has no earlier position to differ from.
  EXPECT_EQ(began.touches[0].deltaPosition, glm::vec2(0, 0));

  builder.Push({Kind::Move, 3, {104, 190}});
  builder.Push({Kind::Move, 3, {110, 180}});  // several moves in one frame add up
  // The position is that of the last move, and the delta spans both: (110 - 100, 180 - 200) = (10,
  // -20).
  FrameInput moved = builder.BuildFrame(1.5);
  ASSERT_EQ(moved.touches.size(), 1u);
  EXPECT_EQ(moved.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(moved.touches[0].position, glm::vec2(110, 180));
  EXPECT_EQ(moved.touches[0].deltaPosition, glm::vec2(10, -20));
  EXPECT_FLOAT_EQ(moved.touches[0].deltaTime, 0.5f);

  // A frame without events still lists the finger: it stays, as Stationary, until it lifts.
  FrameInput still = builder.BuildFrame(2.0);
  ASSERT_EQ(still.touches.size(), 1u);
  EXPECT_EQ(still.touches[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(still.touches[0].deltaPosition, glm::vec2(0, 0));
  EXPECT_FLOAT_EQ(still.touches[0].deltaTime, 0.5f);

  // The time counts from the last move, not from the last frame.
  builder.Push({Kind::Move, 3, {120, 180}});
  FrameInput movedAgain = builder.BuildFrame(2.25);
  // The last move was in the frame at 1.5, and the resting frame at 2.0 did not restart the count:
  // 2.25 - 1.5 = 0.75.
  EXPECT_FLOAT_EQ(movedAgain.touches[0].deltaTime, 0.75f);

  // The lift brings a position of its own, so the Ended frame can carry a last delta: 125 - 120 =
  // 5.
  builder.Push({Kind::Up, 3, {125, 180}});
  FrameInput ended = builder.BuildFrame(2.5);
  ASSERT_EQ(ended.touches.size(), 1u);
  EXPECT_EQ(ended.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(ended.touches[0].position, glm::vec2(125, 180));
  EXPECT_EQ(ended.touches[0].deltaPosition, glm::vec2(5, 0));

  // Ended is shown once. After that no finger is held and no event waits, so the builder is no
  // longer busy.
  EXPECT_TRUE(builder.BuildFrame(3.0).touches.empty());
  EXPECT_FALSE(builder.Busy());
}

// A touch tracker that notices fingers by their presence in the frame's list must see a tap
// that starts and ends between two frames as one touch: present, present, then gone.
TEST(TouchFrameBuilderTest, ATapWithinOneFrameBeginsThenEndsInTheNextFrame) {
  TouchFrameBuilder builder;
  builder.Push({Kind::Down, 0, {50, 60}});
  builder.Push({Kind::Move, 0, {55, 60}});
  builder.Push({Kind::Up, 0, {58, 61}});
  FrameInput first = builder.BuildFrame(0.1);
  ASSERT_EQ(first.touches.size(), 1u);
  EXPECT_EQ(first.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(first.touches[0].position, glm::vec2(50, 60));  // the moves wait with the lift
  // The landing has been shown, but the move and the lift still wait their turn.
  EXPECT_TRUE(builder.Busy());

  FrameInput second = builder.BuildFrame(0.2);
  ASSERT_EQ(second.touches.size(), 1u);
  EXPECT_EQ(second.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(second.touches[0].position, glm::vec2(58, 61));
  // The waiting move and the lift are taken together, so the delta counts from the landing: (58 -
  // 50, 61 - 60) = (8, 1).
  EXPECT_EQ(second.touches[0].deltaPosition, glm::vec2(8, 1));

  EXPECT_TRUE(builder.BuildFrame(0.3).touches.empty());
}

TEST(TouchFrameBuilderTest, AFingerIdThatLiftsAndLandsAgainWaitsAFrameForItsSecondTouch) {
  TouchFrameBuilder builder;
  builder.Push({Kind::Down, 0, {10, 10}});
  // This frame shows the first landing, so the lift pushed next can be shown in the frame after
  // it.
  builder.BuildFrame(0);
  builder.Push({Kind::Up, 0, {10, 10}});
  builder.Push({Kind::Down, 0, {300, 300}});
  builder.Push({Kind::Move, 0, {310, 300}});

  // The lift uses up this frame for finger 0. The second landing and the move behind it wait,
  // otherwise the two touches would look like one finger jumping from (10, 10) to (310, 300).
  FrameInput lift = builder.BuildFrame(1);
  ASSERT_EQ(lift.touches.size(), 1u);
  EXPECT_EQ(lift.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(lift.touches[0].position, glm::vec2(10, 10));

  FrameInput landAgain = builder.BuildFrame(2);
  ASSERT_EQ(landAgain.touches.size(), 1u);
  EXPECT_EQ(landAgain.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(landAgain.touches[0].position, glm::vec2(300, 300));

  // The move had to wait behind its own landing as well, so it comes out in a third frame although
  // no new event was pushed.
  FrameInput moveOfSecondTouch = builder.BuildFrame(3);
  ASSERT_EQ(moveOfSecondTouch.touches.size(), 1u);
  EXPECT_EQ(moveOfSecondTouch.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(moveOfSecondTouch.touches[0].position, glm::vec2(310, 300));
}

TEST(TouchFrameBuilderTest, FingersAreListedInTheOrderTheyWentDown) {
  TouchFrameBuilder builder;
  builder.Push({Kind::Down, 5, {1, 1}});
  builder.Push({Kind::Down, 2, {2, 2}});
  builder.BuildFrame(0);
  builder.Push({Kind::Up, 5, {1, 1}});
  builder.Push({Kind::Down, 0, {3, 3}});
  // Finger 5 keeps its first place in the frame that ends it, and the newcomer 0 goes to the end.
  // Sorting by id would give 0, 2, 5 instead.
  FrameInput frame = builder.BuildFrame(1);
  ASSERT_EQ(frame.touches.size(), 3u);
  EXPECT_EQ(frame.touches[0].fingerId, 5);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(frame.touches[1].fingerId, 2);
  EXPECT_EQ(frame.touches[1].phase, TouchPhase::Stationary);
  EXPECT_EQ(frame.touches[2].fingerId, 0);
  EXPECT_EQ(frame.touches[2].phase, TouchPhase::Began);
}

TEST(TouchFrameBuilderTest, StrayEventsAreIgnoredAndARepeatedDownFollowsTheFinger) {
  TouchFrameBuilder builder;
  builder.Push({Kind::Move, 1, {5, 5}});
  builder.Push({Kind::Up, 1, {5, 5}});
  // Finger 1 has not landed, so neither its move nor its lift may start a touch.
  EXPECT_TRUE(builder.BuildFrame(0).touches.empty());

  builder.Push({Kind::Down, 1, {5, 5}});
  builder.BuildFrame(1);
  builder.Push({Kind::Down, 1, {8, 5}});  // the lift in between was lost
  // A Down for a finger that is already held acts as a move from (5, 5) to (8, 5), so one finger
  // does not become two touches.
  FrameInput frame = builder.BuildFrame(2);
  ASSERT_EQ(frame.touches.size(), 1u);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(frame.touches[0].position, glm::vec2(8, 5));
}

TEST(TouchFrameBuilderTest, BackKeyReleasesAreReportedOnePerFrame) {
  TouchFrameBuilder builder;
  EXPECT_FALSE(builder.BuildFrame(0).backKeyReleased);
  // A frame can only say yes or no about the back key, so the second release is kept for the next
  // frame instead of being merged into the first.
  builder.Push({Kind::Back, 0, {0, 0}});
  builder.Push({Kind::Back, 0, {0, 0}});
  EXPECT_TRUE(builder.BuildFrame(1).backKeyReleased);
  EXPECT_TRUE(builder.BuildFrame(2).backKeyReleased);  // a double press stays a double press
  EXPECT_FALSE(builder.BuildFrame(3).backKeyReleased);
}

TEST(TouchFrameBuilderTest, ResetForgetsFingersAndWaitingEvents) {
  TouchFrameBuilder builder;
  builder.Push({Kind::Down, 0, {1, 1}});
  builder.Push({Kind::Up, 0, {1, 1}});
  // This frame shows the landing and leaves the lift waiting, which gives Reset both a held finger
  // and a queued event to drop.
  builder.BuildFrame(0);
  builder.Reset();
  EXPECT_FALSE(builder.Busy());
  // Without the reset, finger 0 would be listed here as Ended.
  EXPECT_EQ(FindTouch(builder.BuildFrame(1), 0), nullptr);
}

TEST(TouchFrameBuilderTest, AFrameWrittenIntoReusedStorageHoldsOnlyThatFrame) {
  // Frame by frame: what is pushed before it. Fingers end, back presses pass and events wait,
  // so anything the reused frame kept from the one before would show.
  const std::vector<std::vector<InputEvent>> script = {
      {{Kind::Down, 0, {10, 10}}, {Kind::Down, 1, {50, 50}}, {Kind::Back, 0, {0, 0}}},
      {{Kind::Move, 1, {60, 50}}, {Kind::Up, 0, {12, 10}}, {Kind::Down, 0, {20, 20}}},
      {},
      {{Kind::Up, 1, {60, 50}}, {Kind::Back, 0, {0, 0}}, {Kind::Back, 0, {0, 0}}},
      {{Kind::Up, 0, {20, 20}}},
      {},
      {},
  };
  // Both builders get the same events. `fresh` returns a new frame each time, which gives the
  // expected result; `reusing` writes into the one `reused` frame, so anything left over shows up
  // as a difference.
  TouchFrameBuilder fresh, reusing;
  FrameInput reused;
  // Some results come later than their events. The second landing of finger 0 is pushed before
  // frame 1 but begins in frame 2, whose own script entry is empty, and the second back press
  // pushed before frame 3 is reported in frame 4.
  for (size_t frame = 0; frame < script.size(); ++frame) {
    for (const InputEvent& event : script[frame]) {
      fresh.Push(event);
      reusing.Push(event);
    }
    const double now = static_cast<double>(frame) / 60.0;
    FrameInput expected = fresh.BuildFrame(now);
    reusing.BuildFrame(now, reused);
    EXPECT_EQ(reused.backKeyReleased, expected.backKeyReleased) << "frame " << frame;
    // The loop below indexes both lists by the expected size, so a mismatch has to stop the test
    // here.
    ASSERT_EQ(reused.touches.size(), expected.touches.size()) << "frame " << frame;
    for (size_t i = 0; i < expected.touches.size(); ++i) {
      const Touch &got = reused.touches[i], &want = expected.touches[i];
      EXPECT_EQ(got.fingerId, want.fingerId) << "frame " << frame;
      EXPECT_EQ(got.phase, want.phase) << "frame " << frame << " finger " << want.fingerId;
      EXPECT_EQ(got.position, want.position) << "frame " << frame << " finger " << want.fingerId;
      EXPECT_EQ(got.deltaPosition, want.deltaPosition) << "frame " << frame;
    }
  }
  EXPECT_TRUE(reused.touches.empty()) << "every finger has lifted and gone";
}

}  // namespace
