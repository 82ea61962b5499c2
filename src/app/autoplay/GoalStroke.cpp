/*
 * Turns one touch goal into finger events over a run of frames. Start copies the goal, shifts its
 * points and works out how many frames the finger stays down. Step then counts _frame up to that
 * number, and Cancel cuts the run short. While _busy is false, both push nothing.
 */
#include "app/autoplay/GoalStroke.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/input/TouchFrameBuilder.h"

glm::vec2 GoalStroke::Jitter(glm::vec2 point, float radius, std::mt19937_64& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float angle = unit(random) * 6.2831853f;
  // The square root spreads points evenly over the disc; a plain random distance would crowd them
  // near the centre.
  const float distance = radius * std::sqrt(unit(random));
  return point + distance * glm::vec2(std::cos(angle), std::sin(angle));
}

void GoalStroke::Start(const TouchGoal& goal, glm::vec2 firstPoint, int finger,
                       std::mt19937_64& random) {
  _goal = goal;
  if (_goal.pointCount == 0) return;
  _goal.points[0] = firstPoint;
  for (int i = 1; i < _goal.pointCount; ++i)
    _goal.points[i] = Jitter(_goal.points[i], kStrokeJitter, random);
  _finger = finger;
  _frame = 0;
  const int legs = std::max(_goal.pointCount - 1, 0);
  const float legSeconds = _goal.holdSeconds > 0 ? _goal.holdSeconds : kDefaultLegSeconds;
  // At 60 frames a second, 0.25 s gives 15. A three-point stroke then lasts 2 * 15 + 1 = 31
  // frames: the last Move is in frame 30, the Up in frame 31.
  _legFrames = std::max(2, static_cast<int>(std::lround(legSeconds * 60)));
  switch (_goal.kind) {
    case TouchGoal::Kind::Tap:
      _downFrames = 2 + static_cast<int>(random() % 2);
      break;
    case TouchGoal::Kind::Hold:
      _downFrames = std::max(2, static_cast<int>(std::lround(_goal.holdSeconds * 60)));
      break;
    case TouchGoal::Kind::Stroke:
      // One frame more than the legs take, so the finger reaches the last point before it lifts.
      _downFrames = std::max(2, legs * _legFrames + 1);
      break;
  }
  _busy = true;
}

glm::vec2 GoalStroke::PointAt(int frame) const {
  if (_goal.kind != TouchGoal::Kind::Stroke || _goal.pointCount < 2) return _goal.points[0];
  const int legs = _goal.pointCount - 1;
  const float t = static_cast<float>(frame) / static_cast<float>(_legFrames);
  // At frame 30 of that stroke t is 2.0; the cap holds leg at 1, so along becomes 1 and nothing
  // past the last point is read.
  const int leg = std::min(static_cast<int>(t), legs - 1);
  const float along = std::clamp(t - static_cast<float>(leg), 0.0f, 1.0f);
  return glm::mix(_goal.points[leg], _goal.points[leg + 1], along);
}

void GoalStroke::Step(engine::TouchFrameBuilder& builder) {
  if (!_busy) return;
  using Kind = engine::InputEvent::Kind;
  const int frame = _frame++;
  if (frame == 0) {
    builder.Push({Kind::Down, _finger, _goal.points[0]});
  } else if (frame >= _downFrames) {
    builder.Push({Kind::Up, _finger, _goal.points[_goal.pointCount - 1]});
    _busy = false;
  } else if (_goal.kind == TouchGoal::Kind::Stroke) {
    builder.Push({Kind::Move, _finger, PointAt(frame)});
  }
}

void GoalStroke::Cancel(engine::TouchFrameBuilder& builder) {
  if (!_busy) return;
  // _frame already counts the next frame, so the finger lifts where it last was. At 0 no Down has
  // gone out, so no Up is owed.
  if (_frame > 0) builder.Push({engine::InputEvent::Kind::Up, _finger, PointAt(_frame - 1)});
  _busy = false;
}
