/*
 * Finds the key in force at a time by binary search and reads values or a name from it. KeyIndexAt
 * serves both Sample, which blends the channels towards the next key, and AttachmentAt, which uses
 * the index in the parallel name list. Both rely on keys having been added in time order, since
 * nothing here sorts them.
 */
#include "engine/skeleton/Timeline.h"

#include <algorithm>

namespace engine {

int Timeline::Channels() const {
  switch (_kind) {
    case TimelineKind::Rotate:
      return 1;
    case TimelineKind::Translate:
    case TimelineKind::Scale:
      return 2;
    case TimelineKind::Color:
      return 4;
    case TimelineKind::Attachment:
      return 0;
  }
  return 0;
}

// Pushes to both lists, so that one index means the same key in each.
void Timeline::AddAttachmentKey(float time, std::string attachmentName) {
  TimelineKey key;
  key.time = time;
  key.curve.type = CurveType::Stepped;
  _keys.push_back(key);
  _attachmentNames.push_back(std::move(attachmentName));
}

// The search stops at the first key later than time, and the key before that is the answer. With
// keys at 0, 1 and 1, time 1 gives 3 - 1 = 2, the later of the two equal keys.
int Timeline::KeyIndexAt(float time) const {
  auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                [](float t, const TimelineKey& key) { return t < key.time; });
  return static_cast<int>(after - _keys.begin()) - 1;
}

bool Timeline::Sample(float time, float* values) const {
  const int index = KeyIndexAt(time);
  if (index < 0) return false;
  const int channels = Channels();
  const TimelineKey& key = _keys[static_cast<size_t>(index)];
  if (static_cast<size_t>(index) + 1 >= _keys.size() || key.curve.type == CurveType::Stepped) {
    for (int c = 0; c < channels; ++c) values[c] = key.values[static_cast<size_t>(c)];
    return true;
  }
  const TimelineKey& next = _keys[static_cast<size_t>(index) + 1];
  const float span = next.time - key.time;
  // Between keys at 1 and 3, time 1.5 gives the curve 0.5 / 2 = 0.25.
  const float fraction = key.curve.Evaluate(span > 0 ? (time - key.time) / span : 1.0f);
  for (int c = 0; c < channels; ++c) {
    const float from = key.values[static_cast<size_t>(c)];
    values[c] = from + (next.values[static_cast<size_t>(c)] - from) * fraction;
  }
  return true;
}

const std::string* Timeline::AttachmentAt(float time) const {
  const int index = KeyIndexAt(time);
  if (index < 0 || static_cast<size_t>(index) >= _attachmentNames.size()) return nullptr;
  return &_attachmentNames[static_cast<size_t>(index)];
}

}  // namespace engine
