/*
 * Feeds hand-made engine touches and explicit times to the touch tracker and checks the records it
 * hands back. Each request passes the fingers now on the glass, and the tracker derives Start,
 * Down or Up by comparing them with those it already follows. The tracker is a shared instance and
 * its records are shared pointers, so the tests also cover what happens to a record that someone
 * still holds after its finger has gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/TouchController.h"

using engine::Touch;

namespace {

// The delta and its time are what the engine would report for one frame, and they are independent
// of the position. Tests give them distinct values where they must tell them from figures the
// tracker works out itself.
Touch Finger(int id, float x, float y, float dx = 0, float dy = 0, float dt = 0.016f) {
  Touch touch;
  touch.fingerId = id;
  touch.position = {x, y};
  touch.deltaPosition = {dx, dy};
  touch.deltaTime = dt;
  return touch;
}

// Fingers tracked by one test would still be down in the next, because the instance outlives the
// fixture. It is therefore reset on both sides of each test.
class TouchControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { tracker.Reset(); }
  void TearDown() override { tracker.Reset(); }

  // One request; returns (id, status) pairs in result order.
  std::vector<std::pair<int, TouchStatus>> Request(const std::vector<Touch>& touches, float time) {
    // The same list is passed each time, so after a call it shows the latest request only.
    tracker.UpdateTouchControl(list, touches, time);
    std::vector<std::pair<int, TouchStatus>> seen;
    for (const auto& record : list) seen.emplace_back(record->_id, record->_status);
    return seen;
  }

  TouchController& tracker = TouchController::Instance();
  TouchList list;
};

using Seen = std::vector<std::pair<int, TouchStatus>>;

TEST_F(TouchControllerTest, OneFingerFromDownToUp) {
  EXPECT_EQ(Request({Finger(7, 100, 200, 3, 4, 0.02f)}, 1.0f), (Seen{{7, TouchStatus::Start}}));
  EXPECT_EQ(list[0]->_deltaPosition, glm::vec3(3, 4, 0)) << "the engine's frame movement";
  EXPECT_FLOAT_EQ(list[0]->_deltaTime, 0.02f);
  EXPECT_FLOAT_EQ(list[0]->_startTime, 1.0f);

  // The meaning of the deltas changes after the first report: 130 - 100 = 30 and 180 - 200 = -20
  // from the landing point, and 1.5 - 1.0 = 0.5 seconds instead of the 0.016 passed in.
  EXPECT_EQ(Request({Finger(7, 130, 180, 30, -20)}, 1.5f), (Seen{{7, TouchStatus::Down}}));
  EXPECT_EQ(list[0]->_deltaPosition, glm::vec3(30, -20, 0)) << "the movement since touch-down";
  EXPECT_FLOAT_EQ(list[0]->_deltaTime, 0.5f) << "the time held";
  EXPECT_EQ(list[0]->_startPosition, glm::vec3(100, 200, 0));

  EXPECT_EQ(Request({}, 1.6f), (Seen{{7, TouchStatus::Up}}));
  EXPECT_EQ(list[0]->_position, glm::vec3(130, 180, 0)) << "the last values are kept";
  EXPECT_TRUE(Request({}, 1.7f).empty()) << "a lifted finger is reported once";
}

// Reusing records is allowed only when nobody else holds them; otherwise a screen would see its
// lifted finger turn into another one.
TEST_F(TouchControllerTest, ALiftedFingersRecordIsNeverRewrittenWhileAScreenHoldsIt) {
  Request({Finger(1, 10, 20, 5, 5, 0.5f)}, 0.0f);
  Request({Finger(1, 30, 40)}, 0.1f);
  Request({}, 0.2f);
  std::shared_ptr<TouchControlData> kept = list[0];  // a screen holding the lifted finger
  Request({}, 0.3f);

  // New fingers land: none is written into the record the screen holds.
  EXPECT_EQ(Request({Finger(2, 50, 60)}, 0.4f), (Seen{{2, TouchStatus::Start}}));
  EXPECT_NE(list[0], kept);
  EXPECT_EQ(kept->_id, 1);
  EXPECT_EQ(kept->_status, TouchStatus::Up);
  EXPECT_EQ(kept->_position, glm::vec3(30, 40, 0));

  // Let go, and fingers landing again start from clean records (nothing of finger 1's left).
  kept.reset();
  // Two empty requests are needed: the first reports finger 2 as Up, the second drops it from the
  // list.
  Request({}, 0.5f);
  Request({}, 0.6f);
  EXPECT_EQ(Request({Finger(3, 70, 80)}, 0.7f), (Seen{{3, TouchStatus::Start}}));
  EXPECT_EQ(list[0]->_startPosition, glm::vec3(70, 80, 0));
  // Finger 1 landed with a delta of (5, 5) and a time of 0.5, so a leftover would show in these
  // checks.
  EXPECT_EQ(list[0]->_deltaPosition, glm::vec3(0));
  EXPECT_FLOAT_EQ(list[0]->_startTime, 0.7f);
  EXPECT_FLOAT_EQ(list[0]->_deltaTime, 0.016f);
}

TEST_F(TouchControllerTest, ASixthFingerIsNotTrackedUntilItLandsAgain) {
  std::vector<Touch> six;
  for (int id = 0; id < 6; ++id) six.push_back(Finger(id, id * 10.0f, 0));
  Seen first = Request(six, 0);
  ASSERT_EQ(first.size(), 5u);
  for (int id = 0; id < 5; ++id) EXPECT_EQ(first[id], std::make_pair(id, TouchStatus::Start));

  // Finger 0 lifts; finger 5 is still down but stays excluded.
  std::vector<Touch> rest(six.begin() + 1, six.end());
  // This request still reports finger 0 as Up. Only the next one has the four fingers 1 to 4, and
  // the free place does not let finger 5 in.
  Request(rest, 0.1f);
  Seen later = Request(rest, 0.2f);
  EXPECT_EQ(later.size(), 4u);
  for (const auto& [id, status] : later) EXPECT_NE(id, 5);

  // Lifted and put down again, it is taken.
  std::vector<Touch> withoutFive(six.begin() + 1, six.begin() + 5);
  // The tracker has to see one request without finger 5, or its next appearance would not count as
  // a landing.
  Request(withoutFive, 0.3f);
  Seen again = Request(rest, 0.4f);
  EXPECT_EQ(again.back(), std::make_pair(5, TouchStatus::Start));
}

TEST_F(TouchControllerTest, FingersKeepTheirTouchDownOrder) {
  Request({Finger(1, 0, 0)}, 0);
  Request({Finger(1, 0, 0), Finger(2, 5, 5)}, 0.1f);
  // Finger 1 keeps its place ahead of finger 2 while it is reported as Up, although only finger 2
  // is in the input.
  EXPECT_EQ(Request({Finger(2, 5, 5)}, 0.2f), (Seen{{1, TouchStatus::Up}, {2, TouchStatus::Down}}));
  EXPECT_EQ(Request({Finger(2, 5, 5)}, 0.3f), (Seen{{2, TouchStatus::Down}}));
}

TEST_F(TouchControllerTest, ASecondRequestInTheSameFrame) {
  Request({Finger(1, 0, 0)}, 0);
  Request({Finger(2, 9, 9)}, 0.1f);  // 1 lifts, 2 lands
  EXPECT_EQ(list.size(), 2u);
  Seen second = Request({Finger(2, 9, 9)}, 0.1f);
  EXPECT_EQ(second, (Seen{{2, TouchStatus::Down}})) << "no Up again, the new finger is Down";
  // Held time is the request's time less the landing time, here 0.1 - 0.1.
  EXPECT_FLOAT_EQ(list[0]->_deltaTime, 0.0f);
}

// A lift is noticed only by a request that lacks the id, so a jump of 500 pixels in between does
// not make a new finger.
TEST_F(TouchControllerTest, AFingerIdReusedInTheSameFrameIsTheSameFinger) {
  Request({Finger(3, 0, 0)}, 0);
  EXPECT_EQ(Request({Finger(3, 500, 500)}, 0.1f), (Seen{{3, TouchStatus::Down}}));
}

TEST_F(TouchControllerTest, AnUpRecordStaysReadableWhileItsListLives) {
  Request({Finger(4, 1, 2)}, 0);
  Request({}, 0.1f);
  // Copying the list copies the shared pointers, so the next request can empty the fixture's list
  // without ending the record's life.
  TouchList kept = list;
  Request({}, 0.2f);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->_status, TouchStatus::Up);
  EXPECT_EQ(kept[0]->_position, glm::vec3(1, 2, 0));
}

}  // namespace
