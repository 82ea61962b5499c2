/*
 * Keeps relic records in a list searched by id, where having a record is what counts as unlocked.
 * CulturalRelicUnlocked has to come first, since the car and exhibit setters change existing
 * records and add none.
 */
#include "persistence/User.h"

void User::Reset() { _list.clear(); }

const User::Data* User::Find(int index) const {
  const Data* found = nullptr;
  for (const Data& record : _list) {
    if (record.Id() == index) found = &record;
  }
  return found;
}

bool User::IsCulturalRelicUnlocked(int index) const { return Find(index) != nullptr; }

void User::CulturalRelicUnlocked(int index) {
  if (!IsCulturalRelicUnlocked(index)) _list.emplace_back(index);
}

void User::RoadmapCarPositionChanged(int index, float duration) {
  if (!IsCulturalRelicUnlocked(index)) return;
  for (Data& record : _list) {
    if (record.Id() == index) record.SetDuration(duration);
  }
  _roadmapCarLastPosition = duration;
}

void User::CulturalRelicPositionChanged(int index, glm::vec3 vector) {
  for (Data& record : _list) {
    if (record.Id() == index) record.SetPosition(vector);
  }
}

std::optional<glm::vec3> User::GetCulturalRelicPosition(int index) const {
  const Data* record = Find(index);
  return record ? record->Position() : std::nullopt;
}

// While the list is empty the stored value is hidden, because Reset leaves it in place.
float User::GetRoadmapCarPosition() const { return _list.empty() ? 0.0f : _roadmapCarLastPosition; }

float User::GetRoadmapCarPosition(int index) const {
  const Data* record = Find(index);
  // A record whose duration was never set gives -1, an index without a record gives 0.
  return record ? record->Duration() : 0.0f;
}
