/*
 * Checks how a dictionary keyed by an enum is filled from a list of key and value pairs. The pairs
 * sit in items until InitDict hands them to FillDict; a repeated key is logged and its later value
 * dropped.
 */
#include "framework/SerializableEnumDict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

enum class ESample { Enum1 = 0, Enum2 = 1, Enum3 = 2 };

using Dict = Tessel::SerializableEnumDict<ESample, std::string>;

struct Pair : Dict::IDictPair {
  // The parameters hide the members of the same names, so the move takes from the parameter, not
  // from the member.
  Pair(ESample key, std::string value) : key(key), value(std::move(value)) {}
  ESample Key() const override { return key; }
  std::string Val() const override { return value; }
  ESample key;
  std::string value;
};

struct SampleDict : Dict {
  std::vector<Pair> items;
  void InitDict() { FillDict(items); }
};

TEST(SerializableEnumDictTest, FillsFromPairsInOrder) {
  engine::LogCapture capture;
  SampleDict dict;
  dict.items = {{ESample::Enum3, "three"}, {ESample::Enum1, "one"}};
  EXPECT_TRUE(dict.Dict().empty());
  dict.InitDict();
  ASSERT_EQ(dict.Dict().size(), 2u);
  EXPECT_EQ(dict.Dict().at(ESample::Enum1), "one");
  EXPECT_EQ(dict.Dict().at(ESample::Enum3), "three");
  // Counting doesn't insert the absent key, as the index operator of a standard map would.
  EXPECT_EQ(dict.Dict().count(ESample::Enum2), 0u);
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(SerializableEnumDictTest, ARepeatedKeyIsLoggedAndTheFirstValueKept) {
  engine::LogCapture capture;
  SampleDict dict;
  dict.items = {{ESample::Enum2, "first"}, {ESample::Enum1, "one"}, {ESample::Enum2, "second"}};
  dict.InitDict();
  EXPECT_EQ(dict.Dict().at(ESample::Enum2), "first");
  EXPECT_EQ(dict.Dict().size(), 2u);
  // The message shows the key as its number: Enum2 is 1.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                               "The key 1 is given more than once; its first value is kept."));
}

}  // namespace
