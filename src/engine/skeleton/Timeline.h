#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/Curve.h"

namespace engine {

// What a timeline keys. Bone values are relative to the bone's setup pose: a rotation and a
// translation are added to it, a scale multiplies it. Slot colours and attachments are absolute.
enum class TimelineKind : uint8_t { Rotate, Translate, Scale, Color, Attachment };

struct TimelineKey {
  float time = 0;
  std::array<float, 4> values{};  // rotate: degrees; translate, scale: x, y; colour: r, g, b, a
  Curve curve;                    // from this key to the next
};

// The keys of one property of one bone or slot, sorted by time.
class Timeline {
 public:
  Timeline(TimelineKind kind, int target) : _kind(kind), _target(target) {}

  TimelineKind Kind() const { return _kind; }
  // The bone index (rotate, translate, scale) or slot index (colour, attachment).
  int Target() const { return _target; }
  // Identifies the property keyed: two timelines with the same id key the same thing.
  uint32_t PropertyId() const { return PropertyIdOf(_kind, _target); }
  static uint32_t PropertyIdOf(TimelineKind kind, int target) {
    return (static_cast<uint32_t>(kind) << 24) | static_cast<uint32_t>(target);
  }
  int Channels() const;

  // Keys must be added in time order; attachment keys carry a name (empty: no attachment).
  void AddKey(const TimelineKey& key) { _keys.push_back(key); }
  void AddAttachmentKey(float time, std::string attachmentName);
  const std::vector<TimelineKey>& Keys() const { return _keys; }
  float Duration() const { return _keys.empty() ? 0.0f : _keys.back().time; }

  // The last key at or before time, or -1 when time is before the first key.
  int KeyIndexAt(float time) const;
  // The values at time (Channels() of them). Returns false, writing nothing, before the first key.
  bool Sample(float time, float* values) const;
  // The attachment name keyed at time; null before the first key.
  const std::string* AttachmentAt(float time) const;

 private:
  TimelineKind _kind;
  int _target;
  std::vector<TimelineKey> _keys;
  std::vector<std::string> _attachmentNames;  // parallel to _keys for attachment timelines
};

}  // namespace engine
