/*
 * Checks the numeric helpers against hand-worked values: a remainder, the largest and smallest of
 * several numbers, and the distance from a point to a segment. The cases lean on the edges, such
 * as negative input, NaN and a segment of no length.
 */
#include "framework/MathUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Tessel::MathUtility;

TEST(MathUtilityTest, FmodReducesOnlyValuesAtOrAboveTheDivisor) {
  struct Case {
    float a, b, expected;
  };
  // Values below the divisor come back unchanged, negative ones included: -7 with divisor 3 stays
  // -7, where std::fmod would give -1.
  const Case cases[] = {
      {7, 3, 1},  {2, 3, 2},       {-1, 3, -1},    {3, 3, 0}, {-7, 3, -7},
      {10, 4, 2}, {7.5f, 2.5f, 0}, {370, 360, 10}, {0, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(MathUtility::fmod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
  }
}

TEST(MathUtilityTest, MaxAndMinOfTwoToEightNumbers) {
  EXPECT_EQ(MathUtility::Max(1, 5, 3), 5);
  EXPECT_EQ(MathUtility::Min(4, 2, 2, 8), 2);
  EXPECT_EQ(MathUtility::Max(-1.5f, -2.5f), -1.5f);
  EXPECT_EQ(MathUtility::Min(-1.5f, -2.5f), -2.5f);
  EXPECT_EQ(MathUtility::Max(1, 2, 3, 4, 5, 6, 7, 8), 8);
  // The winning number is moved to the first, last and a middle place in turn, so an argument
  // dropped from the comparison would show.
  EXPECT_EQ(MathUtility::Max(8, 2, 3, 4, 5, 6, 7, 1), 8);
  EXPECT_EQ(MathUtility::Max(1, 2, 3, 9, 5, 6, 7, 8), 9);
  EXPECT_EQ(MathUtility::Min(8, 7, 6, 5, 4, 3, 2, 1), 1);
  EXPECT_EQ(MathUtility::Min(1, 7, 6, 5, 4, 3, 2, 8), 1);
  EXPECT_EQ(MathUtility::Min(5, 7, 6, -5, 4, 3, 2), -5);
  // Folded from the right: the pair (NaN, 1) is decided first and gives 1, then 2 beats it.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(MathUtility::Max(2, nan, 1), 2);
  EXPECT_EQ(MathUtility::Min(0, nan, 1), 0);
}

TEST(MathUtilityTest, DistanceLineMeasuresToTheNearestPointOfTheSegment) {
  struct Case {
    const char* what;
    glm::vec3 a, b, c;
    float expected;
  };
  // Past an end, the distance is taken to that end: from (13, 4) to b at (10, 0) the offsets are 3
  // and 4, giving 5. The diagonal case drops from (0, 2) to (1, 1), which is the square root of 2
  // away.
  const Case cases[] = {
      {"beside the middle", {0, 0, 0}, {10, 0, 0}, {5, 3, 0}, 3},
      {"beyond b", {0, 0, 0}, {10, 0, 0}, {13, 4, 0}, 5},
      {"before a", {0, 0, 0}, {10, 0, 0}, {-3, -4, 0}, 5},
      {"on the segment", {0, 0, 0}, {10, 0, 0}, {7, 0, 0}, 0},
      {"out of the plane", {1, 1, 1}, {1, 1, 5}, {1, 4, 3}, 3},
      {"diagonal segment", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, std::sqrt(2.0f)},
      {"a segment of no length", {1, 1, 0}, {1, 1, 0}, {4, 5, 0}, 5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MathUtility::DistanceLine(c.a, c.b, c.c), c.expected, 1e-5f) << c.what;
  }
}

}  // namespace
