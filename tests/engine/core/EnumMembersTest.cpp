// Which numbers count as members of an enumeration when content names one.
#include "engine/core/EnumMembers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

enum class WithUnknown : int { Zero = 0, Two = 2, Far = 500, Unknown = 268435455 };
enum class WithoutUnknown : int { Zero = 0, One = 1 };
// One unsigned byte underneath, so a wide number must be compared before it is narrowed: 456 is
// 256 + 200 and would pass for B if cut to eight bits first.
enum class Small : uint8_t { A = 0, B = 200 };

TEST(EnumMembersTest, NamedMembersAndTheGamesUnknownAreMembersOtherNumbersAreNot) {
  struct Case {
    int64_t value;
    bool withUnknown, withoutUnknown, small;
  };
  // Each row holds a value and the answers for the three enums in declaration order. 1 falls in a
  // gap of WithUnknown but is a member of WithoutUnknown, and 268435456 lies one past Unknown.
  const Case cases[] = {
      {0, true, true, true},        {1, false, true, false},      {2, true, false, false},
      {500, true, false, false},    {268435455, true, false, false}, {-1, false, false, false},
      {200, false, false, true},    {456, false, false, false},   {268435456, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(engine::IsEnumMember<WithUnknown>(c.value), c.withUnknown);
    EXPECT_EQ(engine::IsEnumMember<WithoutUnknown>(c.value), c.withoutUnknown);
    EXPECT_EQ(engine::IsEnumMember<Small>(c.value), c.small);
  }
}

}  // namespace
