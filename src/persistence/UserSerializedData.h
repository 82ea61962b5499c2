#pragma once

#include <memory>
#include <vector>

#include "persistence/GameSerializableData.h"
#include "persistence/User.h"

// The game's saved block: the device key and the list of users.
class UserSerializedData final : public Tessel::GameSerializableData {
 public:
  static constexpr const char* kXmlName = "UserSerializedData";

  // Resets every user; users are not removed.
  void Reset() override;
  // A new, reset user at the end of the list. Users stay where they are as others are added.
  User& AddUser();
  int GetUserCount() const { return static_cast<int>(_users.size()); }
  // The user at index (from 0), or null outside the list.
  User* GetUser(int index) const;

  const char* XmlTypeName() const override { return kXmlName; }
  std::unique_ptr<Tessel::GameSerializableData> CreateEmpty() const override;
  void WriteXml(Tessel::XmlWriter& writer) const override;
  void ReadXml(Tessel::XmlReader& reader) override;

  template <typename Self, typename Archive>
  static void Members(Self& self, Archive& archive) {
    Tessel::GameSerializableData::Members(self, archive);
    archive.Value("_users", self._users);
  }

 private:
  std::vector<std::unique_ptr<User>> _users;
};
