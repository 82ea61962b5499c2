#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/AnimationStateData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

// Plays animations on numbered tracks and poses a skeleton with them. Each track has a current
// entry, entries queued after it and a chain of entries it is crossfading from. Higher tracks
// are applied over lower ones.
//
// Per frame: Update(dt), then Apply(skeleton), then skeleton.UpdateWorldTransform().
//
// Events are queued and handed out at the end of SetAnimation, AddAnimation (on an empty
// track), ClearTrack(s), Update and Apply: first to the entry's listener, then to the state's.
// A listener may start or clear animations; the events that causes are handed out in the same
// pass, after the ones already waiting. End is always followed at once by Dispose, after which
// the entry is deleted.
class AnimationState {
 public:
  using Listener = TrackEntry::Listener;

  explicit AnimationState(std::shared_ptr<AnimationStateData> data);
  // With mix data of its own (no crossfades until some are set).
  explicit AnimationState(std::shared_ptr<const SkeletonData> skeletonData);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  AnimationStateData& Data() { return *_data; }

  // Advances every track by dt seconds (times this state's time scale).
  void Update(float dt);
  // Poses the skeleton's keyed bones and slots; returns whether any track was applied.
  bool Apply(Skeleton& skeleton);

  // Replaces what plays on the track. An unknown name logs an error and returns null.
  TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
  TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
  // Queues after the last entry of the track. A delay ≤ 0 is counted back from the end of the
  // previous entry (or of its current pass), so the crossfade ends where it ends.
  TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay);
  TrackEntry* AddAnimation(int track, const Animation& animation, bool loop, float delay);
  // Fades what plays on the track out over mixDuration, then clears the track.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
  void SetEmptyAnimations(float mixDuration);
  // Empties the track at once; the skeleton keeps its pose.
  void ClearTrack(int track);
  void ClearTracks();

  // The current entry of the track, or null.
  TrackEntry* GetCurrent(int track) const;
  int TrackCount() const { return static_cast<int>(_tracks.size()); }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }

  // True while events are being handed out: a listener is on the stack, so the state must not
  // be deleted yet.
  bool IsDelivering() const { return _draining; }

  // Listeners for every entry's events; the id removes it again.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  // The animation without timelines and of length 0 behind SetEmptyAnimation.
  static const Animation& EmptyAnimation();

 private:
  struct QueuedEvent {
    TrackEventType type;
    TrackEntry* entry;
    const EventData* event;
  };
  struct StateListener {
    int id;
    Listener listener;
    bool removed;
  };

  TrackEntry* NewEntry(int track, const Animation& animation, bool loop,
                       const TrackEntry* previous);
  void FreeEntry(TrackEntry* entry);
  TrackEntry*& TrackSlot(int track);
  TrackEntry* SetAnimationQuietly(int track, const Animation& animation, bool loop);
  TrackEntry* AddAnimationQuietly(int track, const Animation& animation, bool loop, float delay);
  void SetCurrent(int track, TrackEntry* entry, bool interrupt);
  void DisposeNext(TrackEntry* entry);
  // Advances the entries the given one is mixing from, ending those whose mix is done.
  void UpdateMixingFrom(TrackEntry* to, float dt);
  // Applies the entries that `to` mixes from and returns how far `to` has faded in (0..1).
  float ApplyMixingFrom(TrackEntry* to, Skeleton& skeleton, int track);
  void ApplyEntry(TrackEntry* entry, Skeleton& skeleton, int track, float weight, bool mixingOut);
  void QueueEvents(TrackEntry* entry, float animationTime, bool userEvents);
  void QueueUserEvents(TrackEntry* entry, float from, float to, bool includeFrom);

  void Queue(TrackEventType type, TrackEntry* entry, const EventData* event = nullptr) {
    _queue.push_back({type, entry, event});
  }
  void Drain();
  void Deliver(TrackEntry* entry, TrackEventType type, const EventData* event);

  std::shared_ptr<AnimationStateData> _data;
  std::vector<TrackEntry*> _tracks;
  std::vector<std::unique_ptr<TrackEntry>> _entries;  // every live entry
  std::vector<QueuedEvent> _queue;
  bool _draining = false;
  std::vector<StateListener> _listeners;
  int _nextListenerId = 1;
  float _timeScale = 1;
};

}  // namespace engine
