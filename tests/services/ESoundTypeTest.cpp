/*
 * Pins the sound type enum against its lookups: number to name, name back to type, and type to
 * clip name. One test checks chosen members by exact number, and another walks the whole range
 * from 0 to the count, so a gap or a repeated name shows up. The last two feed in strings and
 * numbers outside the enum and expect an empty result, not a nearby match.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "services/ESoundType.h"

namespace {

// Scene data stores these numbers, so a renumbering would silently change which sound plays.
TEST(ESoundTypeTest, MembersKeepTheirNumbers) {
  struct Case {
    ESoundType type;
    int number;
    std::string_view name;
  };
  // Both ends of the range are here: 0 and 78, which together with the count of 79 leaves no room
  // for a member after SFX_Home_ACLoop. Unknown lies far outside that range, so the count does not
  // include it.
  const Case cases[] = {
      {ESoundType::SFX_BGM_Home, 0, "SFX_BGM_Home"},
      {ESoundType::SFX_BGM_Title, 4, "SFX_BGM_Title"},
      {ESoundType::SFX_General_BackButton, 5, "SFX_General_BackButton"},
      {ESoundType::SFX_Discovery_02_BreakIce, 40, "SFX_Discovery_02_BreakIce"},
      {ESoundType::SFX_Clean_02_WaterFill, 61, "SFX_Clean_02_WaterFill"},
      {ESoundType::SFX_General_Negative, 67, "SFX_General_Negative"},
      {ESoundType::SFX_Map_Fireworks, 77, "SFX_Map_Fireworks"},
      {ESoundType::SFX_Home_ACLoop, 78, "SFX_Home_ACLoop"},
      {ESoundType::Unknown, 268435455, "Unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.type), c.number) << c.name;
    EXPECT_EQ(ESoundTypeName(c.type), c.name);
    EXPECT_EQ(ESoundTypeFromName(c.name), c.type) << c.name;
  }
  EXPECT_EQ(kESoundTypeCount, 79);
}

TEST(ESoundTypeTest, EveryNameRoundTripsAndIsDistinct) {
  std::set<std::string_view> seen;
  for (int number = 0; number < kESoundTypeCount; ++number) {
    auto type = static_cast<ESoundType>(number);
    std::string_view name = ESoundTypeName(type);
    // A number without a name gives an empty string, which fails the prefix check and ends the
    // test here, before the lookups below use it.
    ASSERT_TRUE(name.starts_with("SFX_")) << number << " " << name;
    EXPECT_TRUE(seen.insert(name).second) << "two members named " << name;
    EXPECT_EQ(ESoundTypeFromName(name), type) << name;
    // The clip is named by what follows "SFX_".
    EXPECT_EQ("SFX_" + std::string(ESoundTypeClipName(type)), name);
  }
}

TEST(ESoundTypeTest, NamesThatAreNoMemberFindNothing) {
  // Each string misses in its own way: no prefix, nothing after the prefix, wrong case, a trailing
  // space, or an extra word at either end. The match must therefore be exact.
  for (std::string_view name : {"", "BGM_Home", "SFX_", "sfx_bgm_home", "SFX_BGM_Home ",
                                "Unknown_SFX_BGM_Home", "Duplicated_BGM_Home", "SFX_Home_Duck2"}) {
    EXPECT_FALSE(ESoundTypeFromName(name).has_value()) << '"' << name << '"';
  }
}

TEST(ESoundTypeTest, NumbersThatAreNoMemberHaveNoName) {
  // 79 is one past the last member and 268435454 is one below Unknown, so both edges are tried.
  for (int number : {-1, 79, 1000, 268435454}) {
    auto type = static_cast<ESoundType>(number);
    EXPECT_TRUE(ESoundTypeName(type).empty()) << number;
    EXPECT_TRUE(ESoundTypeClipName(type).empty()) << number;
  }
  EXPECT_TRUE(ESoundTypeClipName(ESoundType::Unknown).empty());
}

}  // namespace
