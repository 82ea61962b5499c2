#pragma once

#include <cstddef>
#include <functional>
#include <limits>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Trackable.h"
#include "engine/skeleton/Animation.h"

namespace engine {

class AnimationState;

// What happened to a track entry. User events keyed in the animation come as Event.
enum class TrackEventType { Start, Interrupt, End, Complete, Dispose, Event };

// "start", "interrupt", "end", "complete", "dispose", "event".
const char* ToString(TrackEventType type);

// How an entry on a track above 0 combines with the tracks below it. Track 0 always starts from
// the setup pose.
enum class MixBlend { Replace, Add };

// One animation playing on a track of an AnimationState: its times, its mix with the entry it
// replaced, and its listener. The state owns and deletes entries; after the Dispose event an
// entry is gone, so keep a Ref<TrackEntry> (not a pointer) to hold on to one across frames.
class TrackEntry : public Trackable {
 public:
  using Listener = std::function<void(TrackEntry&, TrackEventType, const EventData*)>;

  // A mascot starts an animation at every turn of play: an entry's block is reused by the next
  // entry (which is made afresh in it: new handle, no listener).
  static void* operator new(std::size_t size) { return BlockRecycler::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    BlockRecycler::Give(block, size);
  }

  const Animation& GetAnimation() const { return *_animation; }
  int TrackIndex() const { return _trackIndex; }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  // Seconds this entry has been current (after its delay), scaled by the time scales. Setting
  // it back makes the stretch between the new and the old time play again, events included.
  float TrackTime() const { return _trackTime; }
  void SetTrackTime(float trackTime);
  // The stretch of the animation that plays: [AnimationStart, AnimationEnd] seconds.
  float AnimationStart() const { return _animationStart; }
  void SetAnimationStart(float time) { _animationStart = time; }
  float AnimationEnd() const { return _animationEnd; }
  void SetAnimationEnd(float time) { _animationEnd = time; }
  // The animation time at the last Apply; -1 before the first.
  float AnimationLast() const { return _lastAnimationTime; }
  // The animation time that the track time stands for now (wrapped when looping).
  float AnimationTime() const { return AnimationTimeAt(_trackTime); }
  // The track time at which the entry next completes (the end of the current pass).
  float TrackComplete() const;
  // At least one pass is done.
  bool IsComplete() const { return _trackTime >= _animationEnd - _animationStart; }

  float Delay() const { return _delay; }
  void SetDelay(float delay) { _delay = delay; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  // Once the track time reaches this the entry fades out and its track is cleared.
  float TrackEnd() const { return _trackEnd; }
  void SetTrackEnd(float trackEnd) { _trackEnd = trackEnd; }

  // The crossfade from the entry this one replaced. The duration counts only when set on a
  // new entry before the state's next Update.
  float MixTime() const { return _mixTime; }
  float MixDuration() const { return _mixDuration; }
  void SetMixDuration(float duration) { _mixDuration = duration; }
  MixBlend GetMixBlend() const { return _mixBlend; }
  // Counts only before the entry's first Apply.
  void SetMixBlend(MixBlend blend) {
    if (!_applied) _mixBlend = blend;
  }

  TrackEntry* MixingFrom() const { return _mixingFrom; }
  TrackEntry* MixingTo() const { return _mixingTo; }
  // The entry queued after this one, or null.
  TrackEntry* Next() const { return _next; }
  bool WasApplied() const { return _applied; }

  // Gets this entry's events before the state's listeners do. One listener per entry.
  void SetListener(Listener listener);

 private:
  friend class AnimationState;
  TrackEntry() = default;

  float AnimationTimeAt(float trackTime) const;

  const Animation* _animation = nullptr;
  int _trackIndex = 0;
  bool _loop = false;
  float _trackTime = 0;
  float _delay = 0;
  float _timeScale = 1;
  float _alpha = 1;
  float _animationStart = 0;
  float _animationEnd = 0;
  float _trackEnd = std::numeric_limits<float>::max();
  float _mixTime = 0;
  float _mixDuration = 0;
  MixBlend _mixBlend = MixBlend::Replace;

  bool _applied = false;
  float _lastTrackTime = -1;      // at the last Apply
  float _lastAnimationTime = -1;  // at the last Apply
  // Track time set back since the last Apply: events count from here instead.
  bool _seekPending = false;
  float _seekTrackTime = 0;

  TrackEntry* _mixingFrom = nullptr;
  TrackEntry* _mixingTo = nullptr;
  TrackEntry* _next = nullptr;
  TrackEntry* _previous = nullptr;

  Listener _listener;
  bool _listenerReplaced = false;
  size_t _ownerIndex = 0;  // place in the state's list of entries
};

}  // namespace engine
