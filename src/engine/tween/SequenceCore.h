#pragma once

#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens, callbacks and intervals. Children are placed at start times; the
// sequence drives them as its own playhead moves and owns them from the moment they join.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore();
  ~SequenceCore() override;

  // False (with a warning) when the sequence has already started or the tween cannot join.
  bool Append(TweenCore& tween);
  bool Join(TweenCore& tween);
  bool Insert(float at, TweenCore& tween);
  bool Prepend(TweenCore& tween);
  bool AppendInterval(float interval);
  bool PrependInterval(float interval);
  bool AppendCallback(TweenCallback callback);
  bool InsertCallback(float at, TweenCallback callback);
  bool JoinCallback(TweenCallback callback);
  bool PrependCallback(TweenCallback callback);

  // On a sequence the delay is a prepended interval, so it plays again on every loop.
  void SetDelay(float delay) override;

  const std::vector<TweenCore*>& Children() const { return _children; }

 private:
  struct Item {
    float start = 0;
    float end = 0;
    TweenCore* tween = nullptr;  // null for a callback
    TweenCallback callback;
    bool fired = false;  // a callback passed by the playhead going forward
  };

  bool CanBuild() const;
  bool CanAdd(const TweenCore& tween) const;
  void Place(float at, TweenCore& tween);
  void Shift(float by);

  bool Startup() override;
  bool Apply(int prevLoop, float prevTime, int loop, float time, UpdateMode mode) override;
  // The timeline position (after the sequence's own ease) of a time inside one loop.
  float TimelineAt(int loop, float time) const;
  // Moves the timeline playhead and the children under it; a backward move runs the children
  // from last to first so each property ends at the value of the earliest tween that sets it.
  void Move(float to, UpdateMode mode);

  std::vector<Item> _items;
  std::vector<TweenCore*> _children;
  float _lastInserted = 0;
  float _timeline = 0;
};

}  // namespace engine
