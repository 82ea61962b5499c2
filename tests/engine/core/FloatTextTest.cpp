// Both ways of reading a float (from_chars where the standard library has it for floating point,
// strtof where it has not) take and refuse the same texts and give the same bits.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/core/FloatText.h"

namespace {

using Parser = bool (*)(std::string_view, float&);

struct Way {
  const char* name;
  Parser parse;
};

// Every test loops over both parsers with the same texts, so a difference between them fails under
// the name of the one that strayed.
const Way kWays[] = {{"ParseFloat", engine::ParseFloat},
                     {"ParseFloatWithStrtof", engine::ParseFloatWithStrtof}};

TEST(FloatText, ReadsDecimalFloatsToTheNearestBits) {
  const std::pair<const char*, float> cases[] = {
      {"0", 0.0f},
      {"-0", -0.0f},
      {"1.5", 1.5f},
      {"-.5", -0.5f},
      {"7.", 7.0f},
      {"1E3", 1000.0f},
      {"2.5e-3", 2.5e-3f},
      {"1e+2", 100.0f},
      {"0.1", 0.1f},
      {"16777217", 16777216.0f},  // halfway, to even
      {"3.4028235e38", std::numeric_limits<float>::max()},
      {"1.1754944e-38", std::numeric_limits<float>::min()},
      {"1e-45", std::numeric_limits<float>::denorm_min()},  // subnormal, kept
      {"0e999", 0.0f},
  };
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    for (const auto& [text, expected] : cases) {
      // 42 is no expected result, so a parser that returns true without writing is caught.
      float value = 42.0f;
      ASSERT_TRUE(way.parse(text, value)) << text;
      // Bits are compared because == holds 0.0 and -0.0 equal, and the "-0" row would pass with
      // its sign lost.
      EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
          << text << " read as " << value << ", not " << expected;
    }
  }
}

TEST(FloatText, RefusesWhatIsNotADecimalFloatInRangeAndLeavesTheValue) {
  // The last four texts are out of range: 1e-50 is below half the smallest subnormal and would
  // round to zero, and 3.4028236e38 rounds past the largest float, though 3.4028235e38 is still
  // taken.
  const char* cases[] = {"",     " 1",    "1 ",   "+1",  "--1",   "1,5",  "1.5x", "1.5e",
                         "inf",  "-inf",  "nan",  "0x10", "0x1p3", "e5",   ".",    "1..2",
                         "1e39", "-1e39", "1e-50", "3.4028236e38"};
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    for (const char* text : cases) {
      float value = 42.0f;
      EXPECT_FALSE(way.parse(text, value)) << text;
      EXPECT_EQ(value, 42.0f) << text;
    }
  }
}

TEST(FloatText, ReadsOnlyTheViewNotWhatFollowsIt) {
  // The view holds the six characters 2.75e1, which is 27.5, while the buffer runs on with junk. A
  // parser that took the data for a terminated string would meet the trailing letters.
  const std::string_view text = std::string_view("2.75e1junk").substr(0, 6);
  for (const Way& way : kWays) {
    float value = 0;
    ASSERT_TRUE(way.parse(text, value)) << way.name;
    EXPECT_EQ(value, 27.5f) << way.name;
  }
}

}  // namespace
