/*
 * Pins down the text form of numbers in the saved XML: formatting has to be compact and
 * reversible, and parsing accepts surrounding white space but turns down text that is not wholly a
 * number in range. A refused text shows as an empty result rather than as a substitute value.
 */
#include "persistence/XmlNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Tessel::XmlNumber;

TEST(XmlNumber, WritesFloatsInTheShortestFormThatReadsBack) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {-1.0f, "-1"},
      {0.25f, "0.25"},
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {-2.0f, "-2"},
      {123.456f, "123.456"},
      {1e-10f, "1e-10"},
      {3.4028235e38f, "3.4028235e+38"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {-std::numeric_limits<float>::infinity(), "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(XmlNumber::FormatFloat(value), text) << text;
}

TEST(XmlNumber, FloatsReadBackBitForBit) {
  const float cases[] = {0.1f,
                         1.0f / 3.0f,
                         -123456.789f,
                         16777217.0f,
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest(),
                         std::numeric_limits<float>::epsilon(),
                         -0.0f,
                         std::numeric_limits<float>::infinity()};
  for (float value : cases) {
    std::string text = XmlNumber::FormatFloat(value);
    auto parsed = XmlNumber::ParseFloat(text);
    ASSERT_TRUE(parsed) << text;
    // Compares bytes because == would let -0 come back as 0 unnoticed. NaN is tried apart below,
    // where only its being NaN is checked.
    EXPECT_EQ(std::memcmp(&*parsed, &value, sizeof value), 0) << text;
  }
  EXPECT_TRUE(std::isnan(*XmlNumber::ParseFloat("NaN")));
}

TEST(XmlNumber, ReadsTheFormsOfXmlSchema) {
  const std::pair<const char*, float> cases[] = {
      {" 1.5 ", 1.5f}, {"+2", 2.0f}, {"1E3", 1000.0f}, {"-.5", -0.5f}, {"\n7\t", 7.0f},
  };
  for (const auto& [text, value] : cases) {
    auto parsed = XmlNumber::ParseFloat(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
}

TEST(XmlNumber, RejectsTextThatIsNotANumber) {
  // The special values are case-sensitive: INF and NaN are read, inf and nan are not. 1e99 lies
  // beyond the float maximum of about 3.4e38 and is refused instead of becoming infinity.
  const char* floats[] = {"",         " ",    "1,5", "abc", "1.5x", "inf", "nan",
                          "infinity", "0x10", "+-1", "++1", "1e99", "1 2"};
  for (const char* text : floats) EXPECT_FALSE(XmlNumber::ParseFloat(text)) << text;
  // 2147483648 and -2147483649 each lie one step outside the int range and must not wrap round.
  const char* ints[] = {"", "1.0", "12a", "2147483648", "-2147483649", "0x1", "+-3", "1 2"};
  for (const char* text : ints) EXPECT_FALSE(XmlNumber::ParseInt(text)) << text;
}

TEST(XmlNumber, IntegersAreDecimal) {
  EXPECT_EQ(XmlNumber::FormatInt(-42), "-42");
  EXPECT_EQ(XmlNumber::FormatInt(2147483647), "2147483647");
  EXPECT_EQ(*XmlNumber::ParseInt(" +17 "), 17);
  // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
  // wider type.
  EXPECT_EQ(*XmlNumber::ParseInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(*XmlNumber::ParseInt("007"), 7);
}

}  // namespace
