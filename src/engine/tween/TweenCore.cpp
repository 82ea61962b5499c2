/*
 * Turns elapsed time, or a requested time, into a playhead made of completed loops and a position
 * inside the current loop. Step and GotoTotal both reduce their input to that pair and pass it to
 * GotoRaw, which starts the tween if needed, stores the playhead, has the derived class write the
 * values through Apply and then fires the callbacks. A callback may kill or move the tween, so
 * state is read again after one has run. Killing goes through TweenManager, which owns the object.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void TweenCore::SetLoops(int loops, LoopType type) {
  if (_locked) return;
  // Zero means one play and anything below -1 means endless: -5 is stored as -1.
  if (loops == 0) loops = 1;
  if (loops < kInfiniteLoops) loops = kInfiniteLoops;
  _loops = loops;
  _loopType = type;
}

void TweenCore::SetAutoKill(bool autoKill) {
  if (!_locked) _autoKill = autoKill;
}

void TweenCore::SetDelay(float delay) {
  if (_locked) return;
  _delay = std::max(0.0f, delay);
  _delayComplete = _delay <= 0.0f;
}

void TweenCore::SetRelative(bool relative) {
  if (!_locked) _relative = relative;
}

void TweenCore::SetEase(Ease ease, float overshoot, float period) {
  _ease = ease;
  _overshoot = overshoot;
  _period = period;
}

void TweenCore::SetUpdate(UpdateType type, bool unscaled) {
  _updateType = type;
  _unscaled = unscaled;
}

bool TweenCore::TargetAlive() const {
  // A handle of generation 0 counts as alive, so a tween with no target set is not killed for
  // lacking one.
  return _target.generation == 0 || Trackable::Resolve(_target) != nullptr;
}

void TweenCore::OnSequenced() {
  _locked = true;
  // A child that killed itself on completion would be inactive when its sequence moved it again.
  _autoKill = false;
  // Only the outermost sequence may loop forever.
  if (_loops == kInfiniteLoops) _loops = std::numeric_limits<int>::max();
  _delay = 0;
  _elapsedDelay = 0;
  _delayComplete = true;
  _playing = true;
}

bool TweenCore::CallSafely(const TweenCallback& callback) {
  // Nothing throws across the frame loop: a broken callback costs its tween, not the game.
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Log::Warning(std::string("A tween callback threw (") + error.what() + "): the tween is killed");
  } catch (...) {
    Log::Warning("A tween callback threw: the tween is killed");
  }
  return false;
}

bool TweenCore::FireCallback(const TweenCallback& callback) {
  // The result tells whether the tween is still active, not whether the callback worked: one that
  // kills its own tween without throwing also gives false. An empty callback is skipped.
  if (callback && !CallSafely(callback)) TweenManager::Instance().MarkForKill(*this);
  return _active;
}

bool TweenCore::DoStartup() {
  _locked = true;
  // Set before Startup runs, so a move made during it does not start the tween a second time.
  _started = true;
  if (!Startup()) {
    TargetLost();
    return false;
  }
  return _active;  // an empty sequence kills itself at startup
}

void TweenCore::TargetLost() {
  TweenManager& manager = TweenManager::Instance();
  if (manager.GetLogBehaviour() != LogBehaviour::ErrorsOnly) {
    Log::Warning("A tween's target was destroyed: the tween is killed");
  }
  manager.MarkForKill(*this);
}

// With three loops of 2 s, raw (1, 0) shows as loop 0 at 2 s, and the completed (3, 2) as loop 2
// at 2 s. Only raw (0, 0) shows as the very start.
void TweenCore::Shown(int rawLoops, float rawPosition, int& loop, float& time) const {
  if (_loops >= 0 && rawLoops >= _loops) {
    loop = std::max(0, _loops - 1);
    time = _duration;
  } else if (rawPosition <= 0.0f && rawLoops > 0) {
    loop = rawLoops - 1;
    time = _duration;
  } else {
    loop = rawLoops;
    time = rawPosition;
  }
}

void TweenCore::Step(float dt) {
  if (!_active || !_playing) return;
  // The time scale also speeds up the delay: at scale 2, a frame of 0.3 s uses up a 0.5 s delay
  // and leaves 0.1 s of movement.
  dt *= _timeScale;
  if (!_delayComplete) {
    _elapsedDelay += dt;
    if (_elapsedDelay < _delay) return;
    // What is left over after the delay moves the tween in this same frame.
    dt = _elapsedDelay - _delay;
    _elapsedDelay = _delay;
    _delayComplete = true;
  }
  _locked = true;
  if (!_started && !DoStartup()) return;

  int loops = _completedLoops;
  float position = _position;
  if (!_backwards) {
    if (_complete) return;
    if (_duration <= 0.0f) {
      // Without a duration, a finite tween finishes in one step and an endless one counts one loop
      // per step.
      loops = _loops < 0 ? loops + 1 : _loops;
      position = 0;
    } else {
      // One long frame (or a loop far shorter than a frame) may cross several loop ends; each
      // one counts, and they are counted at once rather than one by one.
      const float moved = position + dt;
      // With a duration of 0.5, position 0.4 and dt 1.3, moved is 1.7 and crossed is 3, leaving
      // position 0.2.
      const double crossed =
          moved < _duration ? 0.0 : std::floor(moved / static_cast<double>(_duration));
      if (crossed == 0.0) {
        position = moved;
      } else if (_loops >= 0 && loops + crossed >= _loops) {
        loops = _loops;
        position = _duration;
      } else {
        loops = AddLoops(loops, crossed);
        position = WrapIntoLoop(moved - crossed * _duration);
      }
    }
  } else {
    // A completed playhead holds (_loops, _duration), one loop too many for the subtraction below.
    // Three loops of 2 s go from (3, 2) to (2, 2), which is still 6 s in total.
    if (_complete) {
      loops = _loops - 1;
      position = _duration;
    }
    const float back = position - dt;
    if (back >= 0.0f) {
      position = back;
    } else if (_duration <= 0.0f || -back > static_cast<double>(loops) * _duration) {
      position = 0;
      loops = 0;
    } else {
      // Rounding up brings the position back to zero or above. With a duration of 2, two loops
      // done, position 0.5 and dt 3, back is -2.5 and crossed is 2, which gives loop 0 at 1.5 s.
      const double crossed = std::ceil(-back / static_cast<double>(_duration));
      loops -= static_cast<int>(crossed);
      position = WrapIntoLoop(back + crossed * _duration);
    }
  }
  GotoRaw(loops, position, UpdateMode::Update);
}

void TweenCore::GotoTotal(float total, bool forward, UpdateMode mode) {
  int loops = 0;
  float position = 0;
  if (_duration <= 0.0f) {
    // A zero duration gives no time to measure, so forward alone decides between finished and not
    // begun.
    loops = forward ? std::max(1, _loops) : 0;
  } else {
    const double crossed = std::floor(std::max(0.0f, total) / static_cast<double>(_duration));
    if (_loops >= 0 && crossed >= _loops) {
      loops = _loops;
      position = _duration;
    } else {
      loops = AddLoops(0, crossed);
      position = WrapIntoLoop(std::max(0.0f, total) - crossed * _duration);
    }
  }
  GotoRaw(loops, position, mode);
}

int TweenCore::AddLoops(int loops, double crossed) const {
  double sum = loops + crossed;
  // Only an endless tween gets this far; dropping an even number of loops keeps the yoyo's
  // direction (an incremental one has long lost any meaning at this count).
  constexpr double kWrap = 1 << 30;
  // The result lies from 2^30 up to just under 2^31, so it fits an int: 2^31 + 5 becomes 2^30 + 5,
  // still odd.
  if (sum >= 2 * kWrap) sum = std::fmod(sum, kWrap) + kWrap;
  return static_cast<int>(sum);
}

float TweenCore::WrapIntoLoop(double position) const {
  // Rounding may leave the remainder a hair outside the loop.
  return std::clamp(static_cast<float>(position), 0.0f, std::nextafter(_duration, 0.0f));
}

void TweenCore::GotoRaw(int toLoops, float toPosition, UpdateMode mode) {
  if (!_active) return;
  if (!_started && !DoStartup()) return;

  int prevLoop = 0;
  float prevTime = 0;
  // Both ends of the move are needed by Apply, so the old one is taken before the playhead is
  // overwritten.
  Shown(_completedLoops, _position, prevLoop, prevTime);
  const bool wasComplete = _complete;
  const bool wasPlaying = _playing;
  const int prevLoops = _completedLoops;
  const bool wasAtStart = _position <= 0.0f && _completedLoops == 0;

  _completedLoops = toLoops;
  _position = toPosition;
  _complete = _loops >= 0 && _completedLoops >= _loops;
  if (_complete) {
    _completedLoops = _loops;
    _position = _duration;
    _playing = false;
  }
  int loop = 0;
  float time = 0;
  Shown(_completedLoops, _position, loop, time);

  const bool callbacks = mode != UpdateMode::Silent;
  // A jump leaves _playedOnce alone, so OnStart waits for the first move in Update mode. Rewinding
  // does not reset it.
  if (mode == UpdateMode::Update && !_playedOnce) {
    _playedOnce = true;
    if (!FireCallback(onStart) || !FireCallback(onPlay)) return;
  }
  if (!Apply(prevLoop, prevTime, loop, time, mode)) {
    TargetLost();
    return;
  }
  if (!FireCallback(afterApply)) return;
  if (callbacks && !FireCallback(onUpdate)) return;

  const bool reachedStart = _position <= 0.0f && _completedLoops == 0 && !wasAtStart;
  if (mode == UpdateMode::Update && _backwards && reachedStart) {
    _playing = false;
    if (!FireCallback(onRewind)) return;
  }
  if (mode == UpdateMode::Update && !_backwards) {
    // _completedLoops is read after OnUpdate: if that callback rewound the tween, steps is zero or
    // negative and no loop callback fires.
    const int steps = std::min(_completedLoops - prevLoops, kMaxLoopCallbacksPerStep);
    for (int i = 0; i < steps; ++i) {
      if (!FireCallback(onStepComplete)) return;
    }
  }
  if (_complete && !wasComplete && callbacks) {
    if (!FireCallback(onComplete)) return;
  }
  // The completion callback may have restarted the tween; only a tween still complete is done.
  if (_complete && !wasComplete && _autoKill && !_parent) {
    TweenManager::Instance().MarkForKill(*this);
    return;
  }
  // OnPause also fires when a tween stops by itself, at its end without auto-kill or back at its
  // start.
  if (wasPlaying && !_playing && callbacks && _parent == nullptr) FireCallback(onPause);
}

void TweenCore::Complete(bool withCallbacks) {
  if (!_active || _loops < 0 || _complete) return;
  _locked = true;
  _delayComplete = true;
  _elapsedDelay = _delay;
  // Even without callbacks this is a jump, which still fires OnUpdate and OnComplete.
  GotoRaw(_loops, _duration, withCallbacks ? UpdateMode::Update : UpdateMode::Jump);
}

void TweenCore::Kill(bool complete) {
  if (!_active) return;
  if (complete) Complete(false);
  TweenManager::Instance().MarkForKill(*this);
}

void TweenCore::Rewind(bool includeDelay) {
  if (!_active) return;
  const bool wasPlaying = _playing;
  // Cleared before the move so that GotoRaw does not fire OnPause itself; it follows OnRewind
  // below.
  _playing = false;
  if (includeDelay) {
    _elapsedDelay = 0;
    _delayComplete = _delay <= 0.0f;
  } else {
    _elapsedDelay = _delay;
    _delayComplete = true;
  }
  const bool moved = _started && (_position > 0.0f || _completedLoops > 0 || _complete);
  // A tween that has not started is moved too, which makes it read its start values now; OnRewind
  // stays quiet for it.
  if (!_started || moved) GotoRaw(0, 0, UpdateMode::Jump);
  if (!_active) return;
  if (moved && !FireCallback(onRewind)) return;
  if (wasPlaying) FireCallback(onPause);
}

void TweenCore::Restart(bool includeDelay, float changeDelayTo) {
  if (!_active) return;
  const bool wasPaused = !_playing;
  _backwards = false;
  if (changeDelayTo >= 0.0f && _parent == nullptr) _delay = changeDelayTo;
  // A silent rewind: OnPause would be misleading for a tween that plays on at once.
  _playing = false;
  Rewind(includeDelay);
  if (!_active) return;
  _playing = true;
  // A tween that has never played gets OnPlay from GotoRaw on its first update instead.
  if (wasPaused && _playedOnce && _delayComplete) FireCallback(onPlay);
}

void TweenCore::Pause() {
  if (!_active || !_playing) return;
  _playing = false;
  FireCallback(onPause);
}

void TweenCore::Play() {
  if (!_active || _playing) return;
  // Play refuses when the playhead is already at the end it is heading for. PlayBackwards flips
  // the direction first, so a completed tween can run back.
  if (!_backwards && _complete) return;
  if (_backwards && _started && _position <= 0.0f && _completedLoops == 0) return;
  _playing = true;
  if (_playedOnce && _delayComplete) FireCallback(onPlay);
}

void TweenCore::PlayForward() {
  if (!_active) return;
  _backwards = false;
  Play();
}

void TweenCore::PlayBackwards() {
  if (!_active) return;
  _backwards = true;
  Play();
}

void TweenCore::Goto(float time, bool andPlay) {
  if (!_active) return;
  _locked = true;
  _delayComplete = true;
  _elapsedDelay = _delay;
  GotoTotal(time, true, UpdateMode::Jump);
  if (!_active) return;
  const bool atEnd = _complete && !_backwards;
  if (andPlay && !atEnd) {
    Play();
  } else if (_playing) {
    _playing = false;
    FireCallback(onPause);
  }
}

float TweenCore::Duration(bool includeLoops) const {
  if (!includeLoops) return _duration;
  if (_loops < 0) return std::numeric_limits<float>::infinity();
  return _duration * static_cast<float>(_loops);
}

float TweenCore::Elapsed(bool includeLoops) const {
  // A complete playhead already counts its last loop, so adding the position would count it twice:
  // three loops of 2 s give 6, not 8.
  if (includeLoops)
    return static_cast<float>(_completedLoops) * _duration + (_complete ? 0 : _position);
  int loop = 0;
  float time = 0;
  Shown(_completedLoops, _position, loop, time);
  return time;
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
  const float duration = Duration(includeLoops);
  if (duration <= 0.0f) return _complete ? 1.0f : 0.0f;
  // An endless tween has no overall progress, so it reports 0 however long it has run.
  if (std::isinf(duration)) return 0.0f;
  return std::clamp(Elapsed(includeLoops) / duration, 0.0f, 1.0f);
}

}  // namespace engine
