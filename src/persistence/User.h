#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

// One player's progress: the restored relics in order of restoration, where the road-map car
// stood when each was restored and where it stands now, and where each restored relic's exhibit
// stands in the museum.
class User {
 public:
  // The record of one restored relic; a value, copied on read and write.
  class Data {
   public:
    static constexpr const char* kXmlName = "Data";

    Data() = default;
    explicit Data(int id) : _id(id) {}

    // The relic's index in the catalogue.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    // Where the exhibit was last placed in the museum; absent until the museum records it.
    const std::optional<glm::vec3>& Position() const { return _position; }
    void SetPosition(std::optional<glm::vec3> position) { _position = position; }
    // The road-map car's position when the relic was restored; -1 until it is set.
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }

    bool operator==(const Data&) const = default;

    template <typename Self, typename Archive>
    static void Members(Self& self, Archive& archive) {
      archive.Value("_id", self._id);
      archive.Value("_position", self._position);
      archive.Value("_duration", self._duration);
      archive.Property("Id", self, &Data::Id, &Data::SetId);
      archive.Property("Position", self, &Data::Position, &Data::SetPosition);
      archive.Property("Duration", self, &Data::Duration, &Data::SetDuration);
    }

   private:
    int _id = 0;
    std::optional<glm::vec3> _position;
    float _duration = -1.0f;
  };

  static constexpr const char* kXmlName = "User";

  // Forgets every restored relic; the car's last position is kept.
  void Reset();

  bool IsCulturalRelicUnlocked(int index) const;
  // Records relic index as restored, once.
  void CulturalRelicUnlocked(int index);
  // Sets the car position of relic index's record and the car's last position; nothing when
  // the relic is not recorded.
  void RoadmapCarPositionChanged(int index, float duration);
  void CulturalRelicPositionChanged(int index, glm::vec3 vector);
  std::optional<glm::vec3> GetCulturalRelicPosition(int index) const;
  // 0 while nothing is restored.
  float GetRoadmapCarPosition() const;
  float GetRoadmapCarPosition(int index) const;

  // The records in order of restoration, and the stored car position, as saved.
  const std::vector<Data>& List() const { return _list; }
  float RoadmapCarLastPosition() const { return _roadmapCarLastPosition; }

  template <typename Self, typename Archive>
  static void Members(Self& self, Archive& archive) {
    archive.Value("_list", self._list);
    archive.Value("_roadmapCarLastPosition", self._roadmapCarLastPosition);
  }

 private:
  // The last record with this id (there is never more than one unless a file was edited).
  const Data* Find(int index) const;

  std::vector<Data> _list;
  float _roadmapCarLastPosition = -1.0f;
};
