/*
 * Turns a slot and a generation into calls on the live TweenCore behind them. The core is looked
 * up afresh for each call, as a tween can be killed between two calls. Queries and settings take
 * it from Core(); control calls open a TweenManager::Scope and go through Controllable(), which
 * also refuses tweens inside a sequence. When no core is found, queries give false or 0, settings
 * just return the handle and control calls do nothing.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(TweenCore* core) {
  if (!core) return;
  _slot = core->_slot;
  _generation = core->_generation;
}

TweenCore* Tween::Core() const {
  if (_generation == 0) return nullptr;
  // Passing both numbers lets a reused slot be told from the tween this handle was made for. A
  // core that is found but no longer active counts as dead too.
  TweenCore* core = TweenManager::Instance().Resolve(_slot, _generation);
  return core && core->IsActive() ? core : nullptr;
}

// The operation name is used only in the warning. A dead tween gives null silently, while a
// sequenced one warns, because its time is set by the sequence's playhead.
TweenCore* Tween::Controllable(const char* operation) const {
  TweenCore* core = Core();
  if (core && core->IsSequenced()) {
    Log::Warning(std::string("A tween inside a sequence cannot be controlled on its own: ") +
                 operation + " ignored");
    return nullptr;
  }
  return core;
}

bool Tween::IsActive() const { return Core() != nullptr; }
bool Tween::IsPlaying() const {
  TweenCore* core = Core();
  return core && core->IsPlaying();
}
// False for a killed tween as well, so one that completed and was then auto-killed does not report
// true here.
bool Tween::IsComplete() const {
  TweenCore* core = Core();
  return core && core->IsComplete();
}
bool Tween::IsBackwards() const {
  TweenCore* core = Core();
  return core && core->IsBackwards();
}
bool Tween::HasStarted() const {
  TweenCore* core = Core();
  return core && core->HasStarted();
}
float Tween::Duration(bool includeLoops) const {
  TweenCore* core = Core();
  return core ? core->Duration(includeLoops) : 0.0f;
}
float Tween::Elapsed(bool includeLoops) const {
  TweenCore* core = Core();
  return core ? core->Elapsed(includeLoops) : 0.0f;
}
float Tween::ElapsedPercentage(bool includeLoops) const {
  TweenCore* core = Core();
  return core ? core->ElapsedPercentage(includeLoops) : 0.0f;
}
int Tween::CompletedLoops() const {
  TweenCore* core = Core();
  return core ? core->CompletedLoops() : 0;
}
float Tween::Delay() const {
  TweenCore* core = Core();
  return core ? core->Delay() : 0.0f;
}

// Settings skip Controllable(), so they reach a tween inside a sequence too. They return Tween&,
// so on a Sequence the building calls such as Append must come before them in a chain.
Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  if (TweenCore* core = Core()) core->SetEase(ease, overshoot, period);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenCore* core = Core()) core->SetLoops(loops, type);
  return *this;
}
// On a sequence this lands in SequenceCore::SetDelay, which prepends an interval and does nothing
// once the sequence is locked.
Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* core = Core()) core->SetDelay(seconds);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* core = Core()) core->SetRelative(relative);
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenCore* core = Core()) core->SetAutoKill(autoKill);
  return *this;
}
Tween& Tween::SetTimeScale(float scale) {
  if (TweenCore* core = Core()) core->SetTimeScale(scale);
  return *this;
}
Tween& Tween::SetUpdate(UpdateType type, bool unscaled) {
  if (TweenCore* core = Core()) core->SetUpdate(type, unscaled);
  return *this;
}
Tween& Tween::SetTarget(const Trackable* target) {
  if (TweenCore* core = Core()) core->SetTarget(target ? target->GetHandle() : Trackable::Handle{});
  return *this;
}

// Each setter replaces the callback held before; on a dead tween the new one is dropped. A new
// event needs a line below, a declaration in Tween.h and a field in TweenCore.
#define ENGINE_TWEEN_CALLBACK_SETTER(Name, field)                    \
  Tween& Tween::Name(TweenCallback callback) {                       \
    if (TweenCore* core = Core()) core->field = std::move(callback); \
    return *this;                                                    \
  }
ENGINE_TWEEN_CALLBACK_SETTER(OnStart, onStart)
ENGINE_TWEEN_CALLBACK_SETTER(OnPlay, onPlay)
ENGINE_TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK_SETTER(OnKill, onKill)
ENGINE_TWEEN_CALLBACK_SETTER(OnPause, onPause)
ENGINE_TWEEN_CALLBACK_SETTER(OnRewind, onRewind)
#undef ENGINE_TWEEN_CALLBACK_SETTER

void Tween::Complete(bool withCallbacks) {
  // The scope opens before the lookup and lasts to the end of the call, so the core pointer is
  // used only inside it. The other control methods keep the same order.
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("Complete")) core->Complete(withCallbacks);
}
void Tween::Kill(bool complete) {
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("Kill")) core->Kill(complete);
}
void Tween::Rewind(bool includeDelay) {
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("Rewind")) core->Rewind(includeDelay);
}
void Tween::Restart(bool includeDelay, float changeDelayTo) {
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("Restart")) core->Restart(includeDelay, changeDelayTo);
}
void Tween::Pause() {
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("Pause")) core->Pause();
}
void Tween::Play() {
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("Play")) core->Play();
}
void Tween::PlayForward() {
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("PlayForward")) core->PlayForward();
}
void Tween::PlayBackwards() {
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("PlayBackwards")) core->PlayBackwards();
}
void Tween::Goto(float time, bool andPlay) {
  TweenManager::Scope scope(TweenManager::Instance());
  if (TweenCore* core = Controllable("Goto")) core->Goto(time, andPlay);
}
void Tween::ManualUpdate(float dt) {
  TweenManager::Scope scope(TweenManager::Instance());
  // Nothing here checks the update type, so on a tween that a clock also steps, dt comes on top.
  if (TweenCore* core = Controllable("ManualUpdate")) core->Step(dt);
}

}  // namespace engine
