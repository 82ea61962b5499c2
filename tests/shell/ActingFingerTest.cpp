// Which finger acts when several are on the glass: a thumb resting at the edge is a grip.
#include "shell/ActingFinger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"

namespace {

// A finger counts as moved here when the two points differ, so a resting one is written with the
// same point twice.
struct FingerAt {
  glm::vec2 landed;
  glm::vec2 now;
  TouchStatus status = TouchStatus::Down;
};

// Builds the records by hand instead of going through the tracker, so a case can pair a position
// with any status. The order given becomes the order of the list.
TouchList Fingers(const std::vector<FingerAt>& fingers) {
  TouchList list;
  for (const FingerAt& finger : fingers) {
    auto touch = std::make_shared<TouchControlData>();
    // The size is read before the push, so ids run 0, 1, 2 and match the indices in the cases.
    touch->_id = static_cast<int>(list.size());
    touch->_status = finger.status;
    touch->_startPosition = glm::vec3(finger.landed, 0);
    touch->_position = glm::vec3(finger.now, 0);
    list.push_back(touch);
  }
  return list;
}

TEST(ActingFingerTest, AStillFingerThatLandedAtTheEdgeYieldsToTheOthers) {
  engine::Canvas::SetScreenSize({1920, 1080});  // the edge band is 64.8 pixels wide
  const glm::vec2 thumb{30, 500}, middle{900, 500}, elsewhere{1200, 300};
  struct Case {
    const char* name;
    std::vector<FingerAt> fingers;  // oldest first
    int acting;                     // -1: none
  };
  // The edge cases rest on distance to the band: 30 lies inside 64.8, 1900 is 20 pixels from the
  // far side and 1070 is 10, while 100 lies outside the band.
  const Case cases[] = {
      {"no finger", {}, -1},
      {"a lone thumb at the edge still acts", {{thumb, thumb}}, 0},
      {"a thumb resting, a finger rubbing", {{thumb, thumb}, {middle, middle + glm::vec2(200, 0)}}, 1},
      {"a thumb resting, a finger just landed", {{thumb, thumb}, {middle, middle}}, 1},
      {"every edge counts", {{{1900, 500}, {1900, 500}}, {{500, 1070}, {500, 1070}}, {middle, middle}}, 2},
      {"a thumb that moves is a finger", {{thumb, thumb + glm::vec2(300, 0)}, {middle, middle}}, 0},
      {"a finger that moved leads one just landed", {{middle, elsewhere}, {elsewhere, elsewhere}}, 0},
      {"two still fingers: the newest", {{middle, middle}, {elsewhere, elsewhere}}, 1},
      {"two moving fingers: the newest", {{middle, elsewhere}, {elsewhere, middle}}, 1},
      {"a lifted finger acts no more", {{middle, elsewhere}, {thumb, thumb, TouchStatus::Up}}, 0},
      {"only lifted fingers", {{middle, middle, TouchStatus::Up}}, -1},
      {"a finger resting well inside is no grip", {{{100, 500}, {100, 500}}, {middle, middle}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TouchList touches = Fingers(c.fingers);
    // The result is compared by address with a record in the list, so the list must stay alive
    // until the checks are done.
    const TouchControlData* acting = ActingFinger::Of(touches);
    if (c.acting < 0) {
      EXPECT_EQ(acting, nullptr);
    } else {
      EXPECT_EQ(acting, touches[static_cast<size_t>(c.acting)].get());
    }
  }
}

}  // namespace
