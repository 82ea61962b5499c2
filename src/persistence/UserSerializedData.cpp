/*
 * Holds the users and sends both reading and writing through the one Members list, so the two
 * directions agree on names and order.
 */
#include "persistence/UserSerializedData.h"

#include "persistence/XmlReader.h"
#include "persistence/XmlWriter.h"

void UserSerializedData::Reset() {
  for (auto& user : _users) user->Reset();
}

User& UserSerializedData::AddUser() {
  auto user = std::make_unique<User>();
  user->Reset();
  _users.push_back(std::move(user));
  return *_users.back();
}

User* UserSerializedData::GetUser(int index) const {
  // An index equal to the count is refused too: with two users, only 0 and 1 are valid.
  if (index < 0 || index >= GetUserCount()) return nullptr;
  return _users[static_cast<size_t>(index)].get();
}

std::unique_ptr<Tessel::GameSerializableData> UserSerializedData::CreateEmpty() const {
  return std::make_unique<UserSerializedData>();
}

void UserSerializedData::WriteXml(Tessel::XmlWriter& writer) const { Members(*this, writer); }

void UserSerializedData::ReadXml(Tessel::XmlReader& reader) { Members(*this, reader); }
