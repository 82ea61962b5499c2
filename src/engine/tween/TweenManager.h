#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Owns every tween. Tweens live in slots; a handle names a slot and the generation it had, so a
// handle to a killed tween never reaches the tween that later reuses its slot. Killed tweens are
// deleted only when no tween code is running (never under a callback of their own).
class TweenManager {
 public:
  static TweenManager& Instance();

  // Keeps a new tween and returns it; it is first advanced by the next update pass.
  template <typename T, typename... Args>
  T& Create(Args&&... args) {
    auto tween = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *tween;
    Adopt(std::move(tween));
    return result;
  }

  TweenCore* Resolve(uint32_t slot, uint32_t generation) const;

  // One pass over the top-level tweens of one update type, in creation order.
  void Update(UpdateType type, float scaledDelta, float unscaledDelta);

  // Marks a tween killed. Outside an update pass OnKill fires now; inside one, at its end.
  void MarkForKill(TweenCore& tween);

  // Top-level tweens whose target is the given one (Kill/Complete/Rewind/Restart by target).
  template <typename Visit>
  int ForEachWithTarget(Trackable::Handle target, Visit visit) {
    Scope scope(*this);
    int count = 0;
    const size_t size = _active.size();
    for (size_t i = 0; i < size; ++i) {
      TweenCore* tween = _active[i];
      if (!tween->IsActive() || tween->IsSequenced() || !(tween->Target() == target)) continue;
      visit(*tween);
      ++count;
    }
    return count;
  }
  template <typename Visit>
  int ForEachTopLevel(Visit visit) {
    Scope scope(*this);
    int count = 0;
    const size_t size = _active.size();
    for (size_t i = 0; i < size; ++i) {
      TweenCore* tween = _active[i];
      if (!tween->IsActive() || tween->IsSequenced()) continue;
      visit(*tween);
      ++count;
    }
    return count;
  }

  // Top-level tweens still alive.
  int ActiveCount() const;
  // Tweens held in slots, children of sequences and tweens waiting for deletion included.
  int StoredCount() const;

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  LogBehaviour GetLogBehaviour() const { return _logBehaviour; }
  void Init(bool recycle, bool safeMode, LogBehaviour logBehaviour);
  bool Initialised() const { return _initialised; }
  bool SafeMode() const { return _safeMode; }
  bool RecycleByDefault() const { return _recycle; }
  // A tween left the top level (joined a sequence): the next collection drops it from the list.
  void NoteSequenced() { _dirty = true; }

  // Drops every tween without callbacks and puts the defaults back (tests, scene teardown).
  void Reset();

  // Held while tween code runs; deletions wait until the outermost scope ends.
  class Scope {
   public:
    explicit Scope(TweenManager& manager) : _manager(manager) { ++_manager._depth; }
    ~Scope() {
      if (--_manager._depth == 0) _manager.Collect();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TweenManager& _manager;
  };

 private:
  struct Slot {
    std::unique_ptr<TweenCore> tween;
    uint32_t generation = 1;
  };

  void Adopt(std::unique_ptr<TweenCore> tween);
  void FireKill(TweenCore& tween);
  void Free(TweenCore& tween);
  void Collect();

  std::vector<Slot> _slots;
  std::vector<uint32_t> _freeSlots;
  std::vector<TweenCore*> _active;        // top level, creation order
  std::vector<TweenCore*> _killedInPass;  // OnKill owed at the end of the pass
  std::vector<TweenCore*> _dead;          // waiting for deletion
  int _depth = 0;
  bool _updating = false;
  bool _dirty = false;
  float _timeScale = 1;
  bool _initialised = false;
  bool _recycle = false;
  bool _safeMode = true;
  LogBehaviour _logBehaviour = LogBehaviour::ErrorsOnly;
};

}  // namespace engine
