#pragma once

#include <glm/vec2.hpp>

#include <random>

#include "shell/ITouchGoals.h"

namespace engine {
class TouchFrameBuilder;
}

// Plays one touch goal as one finger's raw events, a frame at a time: down at the first point,
// held (a tap for two or three frames, a hold for its time), moved through a stroke's points a
// leg at a time, then lifted at the last point. Each point is shifted by a small seeded jitter.
class GoalStroke {
 public:
  static constexpr float kTapJitter = 10.0f;     // pixels around a tap's point
  static constexpr float kStrokeJitter = 6.0f;   // pixels around each point of a stroke
  static constexpr float kDefaultLegSeconds = 0.25f;

  // Starts the goal with finger; firstPoint replaces its first point (the checked, jittered one).
  void Start(const TouchGoal& goal, glm::vec2 firstPoint, int finger, std::mt19937_64& random);
  bool Busy() const { return _busy; }
  // Pushes this frame's event (if any) into the builder; the finger is down from the frame it
  // starts in until the frame it lifts in.
  void Step(engine::TouchFrameBuilder& builder);
  // Lifts the finger now, as when the run ends.
  void Cancel(engine::TouchFrameBuilder& builder);

  // A point shifted by up to radius pixels in a seeded direction.
  static glm::vec2 Jitter(glm::vec2 point, float radius, std::mt19937_64& random);

 private:
  glm::vec2 PointAt(int frame) const;

  TouchGoal _goal;
  int _finger = 0;
  int _frame = 0;
  int _downFrames = 2;  // the frame the finger lifts in
  int _legFrames = 2;
  bool _busy = false;
};
