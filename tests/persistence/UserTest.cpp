/*
 * Checks the in-memory record of restored relics and the two holders around it. A relic has to be
 * unlocked before its car or exhibit position can be set, and the id ties the later calls to that
 * record. Users live inside a UserSerializedData block, which hands out references and pointers to
 * them, and UserData in turn carries one such block. One test builds its user from XML text to
 * reach a state that the unlocking calls do not produce.
 */
#include "persistence/User.h"

#include <gtest/gtest.h>

#include "persistence/UserData.h"
#include "persistence/UserSerializedData.h"
#include "persistence/XmlSaver.h"

namespace {

// Keeps the list's order and any repeats, so one comparison covers which relics are recorded, how
// often and in what order.
std::vector<int> Ids(const User& user) {
  std::vector<int> ids;
  for (const User::Data& record : user.List()) ids.push_back(record.Id());
  return ids;
}

TEST(User, AFreshUserHasNothingRestored) {
  User user;
  // Without records the getter answers 0, while the stored field still holds its starting -1.
  EXPECT_EQ(user.GetRoadmapCarPosition(), 0.0f);  // not the stored -1
  EXPECT_EQ(user.RoadmapCarLastPosition(), -1.0f);
  for (int id : {-1, 0, 1, 5}) {
    EXPECT_FALSE(user.IsCulturalRelicUnlocked(id));
    EXPECT_EQ(user.GetRoadmapCarPosition(id), 0.0f);
    EXPECT_FALSE(user.GetCulturalRelicPosition(id));
  }
}

TEST(User, RecordsRestorationsOnceInTheirOrder) {
  User user;
  user.CulturalRelicUnlocked(3);
  user.CulturalRelicUnlocked(1);
  user.CulturalRelicUnlocked(3);
  EXPECT_EQ(Ids(user), (std::vector<int>{3, 1}));
  EXPECT_TRUE(user.IsCulturalRelicUnlocked(1));
  const User::Data& fresh = user.List()[1];
  EXPECT_FALSE(fresh.Position());
  EXPECT_EQ(fresh.Duration(), -1.0f);
  // A recorded relic whose car never moved gives its starting -1, where an id without a record
  // gives 0, so the two cases stay distinct.
  EXPECT_EQ(user.GetRoadmapCarPosition(1), -1.0f);
}

TEST(User, CarPositionsFollowTheRecordedRelics) {
  User user;
  user.CulturalRelicUnlocked(2);
  // One call writes both the relic's own record and the user's last position.
  user.RoadmapCarPositionChanged(2, 0.4f);
  EXPECT_EQ(user.GetRoadmapCarPosition(), 0.4f);
  EXPECT_EQ(user.GetRoadmapCarPosition(2), 0.4f);

  user.RoadmapCarPositionChanged(9, 0.9f);  // not recorded: nothing changes
  EXPECT_EQ(user.RoadmapCarLastPosition(), 0.4f);
  EXPECT_EQ(user.GetRoadmapCarPosition(9), 0.0f);

  user.CulturalRelicUnlocked(5);
  user.RoadmapCarPositionChanged(5, 0.7f);
  EXPECT_EQ(user.GetRoadmapCarPosition(), 0.7f);
  EXPECT_EQ(user.GetRoadmapCarPosition(2), 0.4f);
}

TEST(User, ExhibitPositionsAreKeptPerRelic) {
  User user;
  user.CulturalRelicUnlocked(0);
  user.CulturalRelicUnlocked(4);
  user.CulturalRelicPositionChanged(4, {1, 2, 3});
  user.CulturalRelicPositionChanged(7, {9, 9, 9});  // not recorded: ignored
  EXPECT_FALSE(user.GetCulturalRelicPosition(0));
  EXPECT_EQ(user.GetCulturalRelicPosition(4), glm::vec3(1, 2, 3));
  EXPECT_FALSE(user.GetCulturalRelicPosition(7));
  EXPECT_EQ(Ids(user), (std::vector<int>{0, 4}));
}

TEST(User, ResetForgetsTheRecordsButNotTheStoredCarPosition) {
  User user;
  user.CulturalRelicUnlocked(1);
  user.RoadmapCarPositionChanged(1, 0.5f);
  user.Reset();
  EXPECT_TRUE(user.List().empty());
  EXPECT_EQ(user.RoadmapCarLastPosition(), 0.5f);
  // The stored 0.5 is not returned here: with the list empty the getter falls back to 0.
  EXPECT_EQ(user.GetRoadmapCarPosition(), 0.0f);
}

// Only an edited file can hold two records of one relic: lookups see the last, updates reach
// both.
TEST(User, DuplicateRecordsFromAFileAreLookedUpLastAndUpdatedTogether) {
  Tessel::XmlSaver saver;
  auto block = saver.DeserializeObject<UserSerializedData>(
      "<UserSerializedData><_users><User><_list>"
      "<Data><_id>2</_id><_duration>0.1</_duration></Data>"
      "<Data><_id>2</_id><_duration>0.2</_duration></Data>"
      "</_list></User></_users></UserSerializedData>");
  ASSERT_TRUE(block);
  // The user belongs to the block, so the reference holds only as long as the block does.
  User& user = *block->GetUser(0);
  EXPECT_EQ(user.GetRoadmapCarPosition(2), 0.2f);
  user.CulturalRelicPositionChanged(2, {1, 1, 1});
  EXPECT_EQ(user.List()[0].Position(), glm::vec3(1, 1, 1));
  EXPECT_EQ(user.List()[1].Position(), glm::vec3(1, 1, 1));
}

TEST(UserSerializedData, HoldsUsersThatResetButStay) {
  UserSerializedData block;
  EXPECT_EQ(block.GetUserCount(), 0);
  User& first = block.AddUser();
  first.CulturalRelicUnlocked(1);
  User& second = block.AddUser();
  second.CulturalRelicUnlocked(2);
  EXPECT_EQ(&first, block.GetUser(0));  // adding users moves none
  EXPECT_EQ(block.GetUser(1), &second);
  EXPECT_EQ(block.GetUser(2), nullptr);
  EXPECT_EQ(block.GetUser(-1), nullptr);
  // Resetting the block empties the users' lists but removes no user, so first and second may
  // still be read below.
  block.Reset();
  EXPECT_EQ(block.GetUserCount(), 2);
  EXPECT_TRUE(first.List().empty());
  EXPECT_TRUE(second.List().empty());
}

// Some other kind of block, which UserData does not carry.
class OtherBlock : public Tessel::GameSerializableData {
 public:
  void Reset() override {}
  const char* XmlTypeName() const override { return "OtherBlock"; }
  std::unique_ptr<GameSerializableData> CreateEmpty() const override {
    return std::make_unique<OtherBlock>();
  }
  void WriteXml(Tessel::XmlWriter&) const override {}
  void ReadXml(Tessel::XmlReader&) override {}
};

TEST(UserData, CarriesOnlyUserSerializedData) {
  UserData data;
  ASSERT_NE(data.Data(), nullptr);
  auto replacement = std::make_unique<UserSerializedData>();
  replacement->key = "replaced";
  data.SetData(std::move(replacement));
  EXPECT_EQ(data.Data()->key, "replaced");
  // A block of another type is not just ignored: the earlier one is dropped too, leaving null.
  data.SetData(std::make_unique<OtherBlock>());
  EXPECT_EQ(data.Data(), nullptr);
}

}  // namespace
