#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine {

// A user event keyed in an animation ("footstep" at 0.4 s), with optional values.
struct EventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// A named animation: timelines for bones and slots, and user events, over a duration.
class Animation {
 public:
  Animation(std::string name, std::vector<Timeline> timelines, std::vector<EventData> events,
            float duration);

  const std::string& Name() const { return _name; }
  float Duration() const { return _duration; }
  const std::vector<Timeline>& Timelines() const { return _timelines; }
  // Sorted by time.
  const std::vector<EventData>& Events() const { return _events; }
  // Whether some timeline of this animation keys the property.
  bool Keys(uint32_t propertyId) const;

 private:
  std::string _name;
  std::vector<Timeline> _timelines;
  std::vector<EventData> _events;
  std::vector<uint32_t> _propertyIds;  // sorted
  float _duration;
};

}  // namespace engine
