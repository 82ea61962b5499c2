#pragma once

#include <glm/vec2.hpp>

#include <array>

namespace engine {
class Object;
}

// One touch a child would make next: a tap, a hold, or a stroke (a rub or a drag) through up to
// eight points while the finger stays down. Points are screen pixels with the origin at the
// bottom left, as touches arrive; `expected` is what the event system's ray cast should hit at the
// first point (the player checks that before it touches, so a covered target is not "touched").
struct TouchGoal {
  enum class Kind { Tap, Hold, Stroke };
  static constexpr int kMaxPoints = 8;

  Kind kind = Kind::Tap;
  std::array<glm::vec2, kMaxPoints> points{};
  int pointCount = 0;
  engine::Object* expected = nullptr;
  float holdSeconds = 0;  // a hold's length; a stroke's time per leg

  void Add(glm::vec2 screenPoint) {
    if (pointCount < kMaxPoints) points[pointCount++] = screenPoint;
  }
};

// A screen or stage that can say what a child would touch next on it, so that code can play the
// game through the same touches a finger makes (the self-playing child; the monkey's aim). It only
// reads the scene: answering changes nothing.
class ITouchGoals {
 public:
  virtual ~ITouchGoals() = default;

  // Fills the next touch; false while there is nothing to touch (an animation, a wait).
  virtual bool NextTouchGoal(TouchGoal& goal) const = 0;
  // Fills the touch that leaves this screen, for a player done with what it offers (a room one
  // may play in without end); false where the next touch is the only way on.
  virtual bool LeaveTouchGoal(TouchGoal& goal) const {
    (void)goal;
    return false;
  }
};
