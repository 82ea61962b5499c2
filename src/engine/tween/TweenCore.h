#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Trackable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class SequenceCore;

// The timeline shared by every tween and sequence: delay, loops, position, playing state and
// the callbacks, in the order one update fires them. Game code reaches it through a Tween handle;
// the manager owns it.
class TweenCore {
 public:
  static constexpr int kInfiniteLoops = -1;
  // However many loops one step crosses, it fires at most this many loop callbacks (a loop far
  // shorter than a frame would otherwise fire millions).
  static constexpr int kMaxLoopCallbacksPerStep = 100;

  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Tweens are made and dropped all the time while a child plays: their blocks are reused.
  static void* operator new(std::size_t size) { return BlockRecycler::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    BlockRecycler::Give(block, size);
  }

  // --- settings (the locking ones are ignored once the tween has started or joined a sequence)
  void SetLoops(int loops, LoopType type);
  void SetAutoKill(bool autoKill);
  virtual void SetDelay(float delay);
  void SetRelative(bool relative);
  void SetEase(Ease ease, float overshoot, float period);
  void SetTimeScale(float scale) { _timeScale = scale; }
  void SetUpdate(UpdateType type, bool unscaled);
  void SetTarget(Trackable::Handle target) { _target = target; }

  // --- one frame: dt is already multiplied by the global time scale
  void Step(float dt);

  // --- control
  void Complete(bool withCallbacks);
  void Kill(bool complete);  // marks and hands over to the manager
  void Rewind(bool includeDelay);
  void Restart(bool includeDelay, float changeDelayTo);
  void Pause();
  void Play();
  void PlayForward();
  void PlayBackwards();
  // Jumps to a time (loops included) and plays on when andPlay.
  void Goto(float time, bool andPlay);

  // --- state
  bool IsActive() const { return _active; }
  bool IsPlaying() const { return _active && _playing; }
  bool IsComplete() const { return _complete; }
  bool IsBackwards() const { return _backwards; }
  bool HasStarted() const { return _started; }
  bool IsSequenced() const { return _parent != nullptr; }
  bool IsRelative() const { return _relative; }
  float Duration(bool includeLoops) const;
  float Elapsed(bool includeLoops) const;
  // Elapsed over Duration, 0..1.
  float ElapsedPercentage(bool includeLoops) const;
  int CompletedLoops() const { return _completedLoops; }
  int Loops() const { return _loops; }
  float Delay() const { return _delay; }
  Trackable::Handle Target() const { return _target; }
  UpdateType GetUpdateType() const { return _updateType; }
  bool IsUnscaled() const { return _unscaled; }

  // Engine-made tweens hook in here (after the values are written, before OnUpdate), so the
  // caller's own OnUpdate stays free.
  TweenCallback afterApply;
  TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onPause, onRewind;

 protected:
  TweenCore() = default;

  // Reads the start values. False when the target is gone: the tween is then killed.
  virtual bool Startup() = 0;
  // Writes the values for a playhead moving from (prevLoop, prevTime) to (loop, time), times
  // inside one loop. False when the target is gone.
  virtual bool Apply(int prevLoop, float prevTime, int loop, float time, UpdateMode mode) = 0;

  bool TargetAlive() const;
  bool IsInverseLoop(int loop) const { return _loopType == LoopType::Yoyo && loop % 2 == 1; }
  // The sequence a tween was added to forces a few settings on it.
  virtual void OnSequenced();

  // Moves the playhead to a time measured over all loops (sequences drive children this way).
  void GotoTotal(float total, bool forward, UpdateMode mode);
  // Moves the playhead to (completed loops, time in the loop) and fires what the move crosses.
  void GotoRaw(int toLoops, float toPosition, UpdateMode mode);
  // The loop and time inside it that a raw playhead stands for: the end of a loop shows as the
  // end of that loop, not the start of the next.
  void Shown(int rawLoops, float rawPosition, int& loop, float& time) const;
  void TargetLost();
  // Completed loops plus loops crossed, kept inside int for a tween that loops forever.
  int AddLoops(int loops, double crossed) const;
  // A remainder of time as a position inside one loop.
  float WrapIntoLoop(double position) const;
  // Calls a callback of this tween; one that throws kills the tween (false then).
  bool FireCallback(const TweenCallback& callback);
  // Calls the callback and catches what it throws, with a warning; false when it threw.
  static bool CallSafely(const TweenCallback& callback);
  bool DoStartup();

  float _duration = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  float _delay = 0;
  Ease _ease = Ease::OutQuad;
  float _overshoot = Easing::kDefaultOvershoot;
  float _period = 0;
  bool _autoKill = true;
  bool _relative = false;
  float _timeScale = 1;
  UpdateType _updateType = UpdateType::Normal;
  bool _unscaled = false;
  Trackable::Handle _target;

  bool _active = true;
  bool _playing = true;
  bool _started = false;     // start values read
  bool _playedOnce = false;  // OnStart has fired
  bool _locked = false;      // settings that lock at start are fixed
  bool _complete = false;
  bool _backwards = false;
  bool _delayComplete = false;
  bool _killFired = false;
  float _elapsedDelay = 0;
  int _completedLoops = 0;
  float _position = 0;  // inside the current loop; equals the duration only when complete
  SequenceCore* _parent = nullptr;

  // The manager's bookkeeping.
  uint32_t _slot = 0;
  uint32_t _generation = 0;

  friend class TweenManager;
  friend class SequenceCore;
  friend class Tween;
};

}  // namespace engine
