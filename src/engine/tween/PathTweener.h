#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tweener.h"

namespace engine {

struct PathSettings {
  PathType type = PathType::Linear;
  bool closed = false;  // a last segment back to the first point
  int resolution = 10;  // samples per segment of a curve, for the length table
};

// Moves a position along waypoints at constant speed: the eased progress becomes a distance
// along the path, so each segment takes time in proportion to its length.
class PathTweener final : public Tweener {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;

  PathTweener(Getter getter, Setter setter, std::vector<glm::vec3> waypoints, float duration,
              const PathSettings& settings);

  // Called with the index of each waypoint the mover reaches (0 is where it set out).
  std::function<void(int)> onWaypointChange;

  float Length() const { return _length; }
  // The points the path runs through (known after startup).
  const std::vector<glm::vec3>& Points() const { return _points; }
  glm::vec3 PointAtDistance(float distance) const;

 protected:
  void ReadStart() override;
  void Write(float eased, float localTime, int increments) override;

 private:
  struct Sample {
    int segment;
    float t;         // parameter inside the segment
    float distance;  // from the start of the path
  };

  glm::vec3 PointOnSegment(int segment, float t) const;
  glm::vec3 ControlPoint(int index) const;
  // The waypoint the mover has reached at a distance.
  int WaypointAt(float distance) const;

  Getter _getter;
  Setter _setter;
  std::vector<glm::vec3> _given;
  PathSettings _settings;
  std::vector<glm::vec3> _points;
  std::vector<Sample> _samples;
  std::vector<float> _waypointDistances;
  float _length = 0;
  int _lastWaypoint = 0;
};

}  // namespace engine
