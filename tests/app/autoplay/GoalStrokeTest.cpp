// A touch goal played as one finger's frames: held long enough to count, through every point
// of a stroke, and lifted where the goal ends.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <random>
#include <vector>

#include "app/autoplay/GoalStroke.h"
#include "engine/input/TouchFrameBuilder.h"

namespace {

// Turns each described goal into the touches a player's finger would produce and checks their
// phases, finger id, length and path. Play builds the goal, lets GoalStroke feed a
// TouchFrameBuilder frame by frame, and collects the touch of every frame that has one. The
// randomness comes from a seeded generator, so a failure for a given seed can be repeated. The
// last test checks the jitter by itself.
struct Case {
  const char* name;
  TouchGoal::Kind kind;
  std::vector<glm::vec2> points;
  float holdSeconds;
  int minDownFrames;  // frames the finger is down before the one it lifts in
};

std::vector<engine::Touch> Play(const Case& c, unsigned seed) {
  TouchGoal goal;
  goal.kind = c.kind;
  for (glm::vec2 point : c.points) goal.Add(point);
  goal.holdSeconds = c.holdSeconds;
  std::mt19937_64 random(seed);
  GoalStroke stroke;
  // The 3 is the finger id, which the test expects to find again in the frames before the lift.
  stroke.Start(goal, c.points[0], 3, random);
  engine::TouchFrameBuilder builder;
  std::vector<engine::Touch> frames;
  // Runs until both are idle, since the builder can still hold touches when the stroke has
  // finished. The cap of 600 frames, ten seconds at 60 per second, makes an endless goal fail
  // below instead of hanging.
  for (int frame = 0; frame < 600 && (stroke.Busy() || builder.Busy()); ++frame) {
    stroke.Step(builder);
    engine::FrameInput input = builder.BuildFrame(frame / 60.0);
    EXPECT_LE(input.touches.size(), 1u);
    if (!input.touches.empty()) frames.push_back(input.touches[0]);
  }
  EXPECT_FALSE(stroke.Busy()) << "the goal ends";
  return frames;
}

TEST(GoalStrokeTest, FingerIsHeldMovesThroughThePointsAndLiftsAtTheEnd) {
  const Case cases[] = {
      {"tap", TouchGoal::Kind::Tap, {{500, 400}}, 0, 2},
      {"hold", TouchGoal::Kind::Hold, {{300, 700}}, 0.5f, 30},
      {"stroke", TouchGoal::Kind::Stroke, {{100, 100}, {600, 100}, {600, 500}}, 0.2f, 24},
      {"stroke at the default pace", TouchGoal::Kind::Stroke, {{900, 500}, {1200, 500}}, 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (unsigned seed : {1u, 2u, 3u}) {
      const std::vector<engine::Touch> frames = Play(c, seed);
      ASSERT_GE(frames.size(), 3u);
      EXPECT_EQ(frames.front().phase, engine::TouchPhase::Began);
      // Compared exactly: the first touch gets no jitter, unlike the later points, which may be
      // off by the stroke's jitter.
      EXPECT_EQ(frames.front().position, c.points.front()) << "it goes down where it was checked";
      EXPECT_EQ(frames.back().phase, engine::TouchPhase::Ended);
      // One is subtracted for the frame the finger lifts in. A 0.5 s hold is 30 frames at 60 per
      // second, so at least 31 touches are needed.
      EXPECT_GE(static_cast<int>(frames.size()) - 1, c.minDownFrames);
      for (size_t i = 0; i + 1 < frames.size(); ++i) {
        EXPECT_NE(frames[i].phase, engine::TouchPhase::Ended) << "down until the last frame";
        EXPECT_EQ(frames[i].fingerId, 3);
      }
      // Every point is passed within the jitter, and the finger lifts at the last one.
      for (glm::vec2 point : c.points) {
        float nearest = 1e9f;
        for (const engine::Touch& touch : frames)
          nearest = std::min(nearest, glm::distance(touch.position, point));
        EXPECT_LE(nearest, GoalStroke::kStrokeJitter + 0.01f) << point.x << "," << point.y;
      }
      EXPECT_LE(glm::distance(frames.back().position, c.points.back()),
                GoalStroke::kStrokeJitter + 0.01f);
    }
  }
}

TEST(GoalStrokeTest, JitterStaysWithinItsRadiusAndRepeatsForASeed) {
  // The first two generators share a seed and are drawn from in step, so their results must match
  // exactly; one difference from the third in 200 draws is enough.
  std::mt19937_64 first(7), again(7), other(8);
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    const glm::vec2 a = GoalStroke::Jitter({960, 540}, 10, first);
    // The extra 0.001 allows for float rounding at the edge of the radius.
    EXPECT_LE(glm::distance(a, glm::vec2(960, 540)), 10.001f);
    EXPECT_EQ(a, GoalStroke::Jitter({960, 540}, 10, again));
    differs = differs || a != GoalStroke::Jitter({960, 540}, 10, other);
  }
  EXPECT_TRUE(differs) << "another seed touches elsewhere";
}

}  // namespace
