/*
 * Checks how a timeline yields a value for a moment: find the last key at or before it, shape the
 * fraction of the way to the next key by that key's curve, then blend the two values. A table
 * samples one fixed rotation timeline with different curves, and a last test sends the same kinds
 * of curve through the JSON loader and AnimationState onto a bone.
 */
#include <gtest/gtest.h>

#include "TestCaseName.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonTestSupport.h"
#include "engine/skeleton/Timeline.h"

namespace engine {
namespace {

// Rotation keys 0 → 100 over one second (0 → 1), then 100 → 40 (1 → 3), with the first
// stretch's curve varied by the case. The last key holds.
Timeline RotationTimeline(Curve first) {
  // The 0 is the index of the bone that the timeline turns; sampling alone never needs that bone
  // to exist.
  Timeline timeline(TimelineKind::Rotate, 0);
  TimelineKey a;
  a.time = 0;
  a.values[0] = 0;
  // A curve belongs to the key that starts the stretch. The other two keys keep the default, which
  // is linear: at 2 s, halfway from 100 to 40, the value is 70.
  a.curve = first;
  TimelineKey b;
  b.time = 1;
  b.values[0] = 100;
  TimelineKey c;
  c.time = 3;
  c.values[0] = 40;
  // Keys go in by rising time.
  timeline.AddKey(a);
  timeline.AddKey(b);
  timeline.AddKey(c);
  return timeline;
}

Curve Stepped() { return Curve{CurveType::Stepped}; }
Curve Linear() { return Curve{CurveType::Linear}; }
Curve EaseIn() { return Curve{CurveType::Bezier, 0.42f, 0.0f, 1.0f, 1.0f}; }
// Control points on the diagonal: a Bezier that is a straight line.
Curve StraightBezier() { return Curve{CurveType::Bezier, 1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3}; }
// Both control points sit at y = 1.6, above the end value of 1, so the curve climbs past the next
// key before coming back to it.
Curve Overshoot() { return Curve{CurveType::Bezier, 0.3f, 1.6f, 0.7f, 1.6f}; }

// One moment on the shared timeline: the curve of its first stretch, the time in seconds and the
// angle expected there.
struct KeyCase {
  const char* what;
  Curve curve;
  float time;
  float expected;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class TimelineKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TimelineKeys, EvaluateAtAndBetweenKeys) {
  const KeyCase& c = GetParam();
  Timeline timeline = RotationTimeline(c.curve);
  // No case expects -999, so a Sample that returned true without writing would still be caught.
  float value = -999;
  ASSERT_TRUE(timeline.Sample(c.time, &value)) << c.what;
  EXPECT_NEAR(value, c.expected, 1e-3f) << c.what << " at " << c.time;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineKeys,
    ::testing::Values(
        KeyCase{"stepped at its key", Stepped(), 0.0f, 0.0f},
        KeyCase{"stepped holds between keys", Stepped(), 0.5f, 0.0f},
        KeyCase{"stepped just before the next key", Stepped(), 0.999f, 0.0f},
        KeyCase{"stepped jumps at the next key", Stepped(), 1.0f, 100.0f},
        KeyCase{"linear at its key", Linear(), 0.0f, 0.0f},
        KeyCase{"linear a quarter of the way", Linear(), 0.25f, 25.0f},
        KeyCase{"linear at the next key", Linear(), 1.0f, 100.0f},
        KeyCase{"second stretch is linear", Linear(), 2.0f, 70.0f},
        KeyCase{"the last key holds", Linear(), 5.0f, 40.0f},
        KeyCase{"straight Bezier is linear", StraightBezier(), 0.3f, 30.0f},
        // Ease-in (0.42, 0, 1, 1): the parameter s with x(s) = 0.5 is 0.3743, y(s) = 0.31536.
        KeyCase{"ease-in lags at half time", EaseIn(), 0.5f, 31.536f},
        KeyCase{"ease-in starts at its key", EaseIn(), 0.0f, 0.0f},
        KeyCase{"ease-in reaches the next key", EaseIn(), 1.0f, 100.0f},
        // x(s) = 0.5 at s = 0.5 by symmetry; y(0.5) = 0.375·1.6·2 + 0.125 = 1.325.
        KeyCase{"a curve may overshoot", Overshoot(), 0.5f, 132.5f}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return TestCaseName(info.param.what); });

TEST(Timeline, BeforeTheFirstKeyThereIsNoValue) {
  Timeline timeline(TimelineKind::Rotate, 0);
  TimelineKey key;
  key.time = 0.5f;
  timeline.AddKey(key);
  // Sample must leave the caller's value alone when it returns false; the key's own value is not
  // 7, so a write would show. The time of a key counts as reached, which is why 0.5 gives index 0.
  float value = 7;
  EXPECT_FALSE(timeline.Sample(0.25f, &value));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(timeline.KeyIndexAt(0.25f), -1);
  EXPECT_EQ(timeline.KeyIndexAt(0.5f), 0);
}

TEST(Timeline, CurvesFromAFileShapeThePose) {
  // The same keys written in the file format, applied to a bone: checks that the loader reads
  // each kind of curve onto the right stretch.
  auto data = testing::ParseSkeleton(R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "rotation": 10}],
    "animations": {
      "stepped": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0, "curve": "stepped"}, {"time": 1, "value": 100}]}}},
      "linear":  {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 100}]}}},
      "easeIn":  {"bones": {"arm": {"rotate": [{"time": 0, "value": 0, "curve": [0.42, 0, 1, 1]}, {"time": 1, "value": 100}]}}}
    }})");
  struct Case {
    const char* animation;
    // Keyed rotation is added to the bone's setup angle instead of replacing it: the ease-in gives
    // 31.536 at half time, and 10 + 31.536 = 41.536.
    float expected;  // setup 10 + keyed value at 0.5 s
  } cases[] = {{"stepped", 10.0f}, {"linear", 60.0f}, {"easeIn", 41.536f}};
  for (const Case& c : cases) {
    // A new skeleton and state for each case keep one animation's pose from leaking into the next.
    Skeleton skeleton(data);
    AnimationState state(data);
    TrackEntry* entry = state.SetAnimation(0, c.animation, false);
    ASSERT_NE(entry, nullptr);
    // Sets the time directly, so Apply samples exactly 0.5 s without any update steps and their
    // rounding.
    entry->SetTrackTime(0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, c.expected, 1e-2f) << c.animation;
  }
}

}  // namespace
}  // namespace engine
