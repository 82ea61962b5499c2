#pragma once

#include <cstdint>

#include "engine/core/Trackable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenCore;

// A handle to a tween or a sequence. It is cheap to copy and safe to keep: once its tween has
// been killed every call does nothing (queries answer as for a dead tween), even after the
// tween's storage has been reused. Settings return the handle so they can be chained.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenCore* core);

  // True while the tween is alive (not killed).
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  bool HasStarted() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  float Delay() const;

  // --- settings
  Tween& SetEase(Ease ease, float overshoot = Easing::kDefaultOvershoot, float period = 0.0f);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetRelative(bool relative = true);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetTimeScale(float scale);
  // Which clock steps the tween; unscaled ignores the game's time scale.
  Tween& SetUpdate(UpdateType type, bool unscaled = false);
  Tween& SetUpdate(bool unscaled) { return SetUpdate(UpdateType::Normal, unscaled); }
  // Filtered operations (Tweens::Kill(target) and the like) find the tween by this.
  Tween& SetTarget(const Trackable* target);

  Tween& OnStart(TweenCallback callback);
  Tween& OnPlay(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);
  Tween& OnPause(TweenCallback callback);
  Tween& OnRewind(TweenCallback callback);

  // --- control (ignored, with a warning, on a tween inside a sequence)
  void Complete(bool withCallbacks = false);
  void Kill(bool complete = false);
  void Rewind(bool includeDelay = true);
  void Restart(bool includeDelay = true, float changeDelayTo = -1.0f);
  void Pause();
  void Play();
  void PlayForward();
  void PlayBackwards();
  void Goto(float time, bool andPlay = false);
  // Steps the tween by hand (for UpdateType::Manual tweens, or any top-level one).
  void ManualUpdate(float dt);

  // The tween itself while it is alive, else null. For the engine's own tween kinds.
  TweenCore* Core() const;

  friend bool operator==(const Tween& a, const Tween& b) {
    return a._slot == b._slot && a._generation == b._generation;
  }

 private:
  TweenCore* Controllable(const char* operation) const;

  uint32_t _slot = 0;
  uint32_t _generation = 0;  // 0 never names a tween
};

}  // namespace engine
