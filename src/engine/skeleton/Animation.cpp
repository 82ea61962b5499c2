/*
 * Prepares an animation's data once, when it is built, so that playback can walk the events in
 * time order and look up a keyed property by binary search.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

namespace engine {

Animation::Animation(std::string name, std::vector<Timeline> timelines,
                     std::vector<EventData> events, float duration)
    : _name(std::move(name)),
      _timelines(std::move(timelines)),
      _events(std::move(events)),
      _duration(duration) {
  // Stable, so events at the same time keep their given order.
  std::stable_sort(_events.begin(), _events.end(),
                   [](const EventData& a, const EventData& b) { return a.time < b.time; });
  for (const Timeline& timeline : _timelines) _propertyIds.push_back(timeline.PropertyId());
  std::sort(_propertyIds.begin(), _propertyIds.end());
}

bool Animation::Keys(uint32_t propertyId) const {
  return std::binary_search(_propertyIds.begin(), _propertyIds.end(), propertyId);
}

}  // namespace engine
