/*
 * Does the time arithmetic of a track entry: it maps track time onto the stretch of animation that
 * plays and finds where the current pass ends. Two setters also leave flags behind, for a time set
 * back and for a replaced listener.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* ToString(TrackEventType type) {
  switch (type) {
    case TrackEventType::Start:
      return "start";
    case TrackEventType::Interrupt:
      return "interrupt";
    case TrackEventType::End:
      return "end";
    case TrackEventType::Complete:
      return "complete";
    case TrackEventType::Dispose:
      return "dispose";
    case TrackEventType::Event:
      return "event";
  }
  return "?";
}

// Setting 5 back to 2 records 2; a later move forward to 3 leaves that record in place.
void TrackEntry::SetTrackTime(float trackTime) {
  if (_applied && trackTime < _trackTime) {
    _seekPending = true;
    _seekTrackTime = trackTime;
  }
  _trackTime = trackTime;
}

// For a stretch from 1 to 3, a looping track time of 5 gives 1 + fmod(5, 2) = 2.
float TrackEntry::AnimationTimeAt(float trackTime) const {
  const float length = _animationEnd - _animationStart;
  if (_loop) {
    if (length <= 0) return _animationStart;
    return _animationStart + std::fmod(trackTime, length);
  }
  const float time = trackTime + _animationStart;
  // Past the animation's own end the timelines hold their last keys anyway.
  return _animationEnd >= _animation->Duration() ? time : std::min(time, _animationEnd);
}

// For a looping stretch of 2 seconds, track time 5 gives 2 * (1 + 2) = 6. Exactly 4 also gives 6,
// because the next pass has begun by then.
float TrackEntry::TrackComplete() const {
  const float length = _animationEnd - _animationStart;
  if (length <= 0) return _trackTime;
  if (_loop) return length * (1 + std::floor(_trackTime / length));
  return _trackTime < length ? length : _trackTime;
}

void TrackEntry::SetListener(Listener listener) {
  _listener = std::move(listener);
  _listenerReplaced = true;
}

}  // namespace engine
