/*
 * Moves a value along a path by distance travelled, so that long and short segments pass at the
 * same pace. ReadStart builds the points and a table of distances sampled along them. Write turns
 * eased progress into a distance, PointAtDistance looks that up in the table, and PointOnSegment
 * computes the position. ReadStart must therefore run first; running it again rebuilds the tables
 * and restarts the waypoint count.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>

namespace engine {

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<glm::vec3> waypoints,
                         float duration, const PathSettings& settings)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _given(std::move(waypoints)),
      _settings(settings) {
  _duration = std::max(0.0f, duration);
  // With zero steps a curved segment would add no samples and no length.
  _settings.resolution = std::max(1, _settings.resolution);
}

void PathTweener::ReadStart() {
  const glm::vec3 start = _getter();
  _points.clear();
  // Relative waypoints are all offsets from the start, not from one another.
  for (glm::vec3 point : _given) _points.push_back(_relative ? point + start : point);
  // The mover sets out from where it stands, unless the path already begins there.
  const bool startsHere = _points.size() > 1 && glm::length(_points.front() - start) < 0.0001f;
  // Without waypoints the size test above keeps front() from being read, and the path becomes the
  // start alone.
  if (!startsHere) _points.insert(_points.begin(), start);
  // Repeating the first point makes the closing stretch an ordinary segment.
  if (_settings.closed) _points.push_back(_points.front());

  const int segments = static_cast<int>(_points.size()) - 1;
  // A straight segment is measured exactly by its end point; a curve is measured by short chords,
  // closer with more steps.
  const int steps = _settings.type == PathType::Linear ? 1 : _settings.resolution;
  _samples.clear();
  _waypointDistances.assign(1, 0.0f);
  _samples.push_back(Sample{0, 0.0f, 0.0f});
  float distance = 0;
  glm::vec3 previous = _points.front();
  for (int segment = 0; segment < segments; ++segment) {
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const glm::vec3 point = PointOnSegment(segment, t);
      distance += glm::length(point - previous);
      previous = point;
      _samples.push_back(Sample{segment, t, distance});
    }
    _waypointDistances.push_back(distance);
  }
  _length = distance;
  _lastWaypoint = 0;
}

glm::vec3 PathTweener::ControlPoint(int index) const {
  const int count = static_cast<int>(_points.size());
  if (_settings.closed) {
    // The last point repeats the first, so the loop has count - 1 distinct points.
    const int distinct = count - 1;
    // The remainder of a negative index is negative, so distinct is added: with 4 points, -1
    // becomes 3.
    return _points[((index % distinct) + distinct) % distinct];
  }
  // An open path has no neighbours beyond its ends. Point 1 serves before the start, and past the
  // end the last step is repeated: 3 then 5 leads to 7.
  if (index < 0) return count > 1 ? _points[1] : _points[0];
  if (index >= count) {
    const glm::vec3& last = _points[count - 1];
    const glm::vec3& before = count > 1 ? _points[count - 2] : last;
    return last + (last - before);
  }
  return _points[index];
}

glm::vec3 PathTweener::PointOnSegment(int segment, float t) const {
  const glm::vec3& a = _points[segment];
  const glm::vec3& b = _points[segment + 1];
  if (_settings.type == PathType::Linear) return a + (b - a) * t;
  // Uniform Catmull-Rom through every waypoint.
  const glm::vec3 p0 = ControlPoint(segment - 1);
  const glm::vec3 p3 = ControlPoint(segment + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * a + (b - p0) * t + (2.0f * p0 - 5.0f * a + 4.0f * b - p3) * t2 +
                 (3.0f * a - p0 - 3.0f * b + p3) * t3);
}

glm::vec3 PathTweener::PointAtDistance(float distance) const {
  // Covers a path whose points all coincide, where no distance can be looked up.
  if (_samples.size() < 2 || _length <= 0.0f)
    return _points.empty() ? glm::vec3(0) : _points.back();
  distance = std::clamp(distance, 0.0f, _length);
  if (distance >= _length) return _points.back();
  auto after = std::upper_bound(_samples.begin(), _samples.end(), distance,
                                [](float d, const Sample& s) { return d < s.distance; });
  if (after == _samples.begin()) return _points.front();
  if (after == _samples.end()) return _points.back();
  const Sample& high = *after;
  const Sample& low = *(after - 1);
  const float span = high.distance - low.distance;
  // Between samples at t 0.2 and 0.4 with distances 2 and 4, distance 3 gives share 0.5 and so t
  // 0.3.
  const float share = span > 0.0f ? (distance - low.distance) / span : 1.0f;
  // If the lower sample closes the previous segment, its t is 1, but the same place is t = 0 on
  // this one.
  const float lowT = low.segment == high.segment ? low.t : 0.0f;
  return PointOnSegment(high.segment, lowT + (high.t - lowT) * share);
}

int PathTweener::WaypointAt(float distance) const {
  int index = 0;
  // Waypoints at equal distances resolve to the last of them.
  for (size_t i = 1; i < _waypointDistances.size(); ++i) {
    if (distance >= _waypointDistances[i]) index = static_cast<int>(i);
  }
  return index;
}

void PathTweener::Write(float eased, float /*localTime*/, int /*increments*/) {
  const float distance = eased * _length;
  _setter(PointAtDistance(distance));
  if (!onWaypointChange) return;
  // Eases that overshoot are held to the ends of the path. A jump from waypoint 1 to 4 reports 2,
  // 3 and 4 in turn; moving back reports nothing but lowers the mark, so those waypoints are
  // reported again on the way forward.
  const int reached = WaypointAt(std::clamp(distance, 0.0f, _length));
  while (_lastWaypoint < reached) onWaypointChange(++_lastWaypoint);
  _lastWaypoint = reached;
}

}  // namespace engine
