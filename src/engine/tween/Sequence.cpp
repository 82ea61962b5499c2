/*
 * Forwards each building call on a Sequence handle to the SequenceCore that holds the timeline. A
 * call resolves the sequence, then the joining tween if it takes one, and passes the request on
 * only when both are alive. The bool that SequenceCore returns is dropped, so a refused item shows
 * up only as a warning in the log and the chain goes on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence(SequenceCore* core) : Tween(core) {}

// The downcast holds because a non-empty Sequence starts from a SequenceCore pointer. Null once
// the sequence has been killed, which turns a building call into a no-op.
SequenceCore* Sequence::Building() const { return static_cast<SequenceCore*>(Core()); }

namespace {

// Warns here because a dead tween has no core for SequenceCore to check.
TweenCore* Joining(const Tween& tween) {
  TweenCore* core = tween.Core();
  if (!core) Log::Warning("A killed or empty tween cannot be added to a sequence");
  return core;
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
  SequenceCore* sequence = Building();
  TweenCore* core = Joining(tween);
  if (sequence && core) sequence->Append(*core);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  SequenceCore* sequence = Building();
  TweenCore* core = Joining(tween);
  if (sequence && core) sequence->Join(*core);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  SequenceCore* sequence = Building();
  TweenCore* core = Joining(tween);
  if (sequence && core) sequence->Insert(at, *core);
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  SequenceCore* sequence = Building();
  TweenCore* core = Joining(tween);
  if (sequence && core) sequence->Prepend(*core);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* sequence = Building()) sequence->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* sequence = Building()) sequence->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (SequenceCore* sequence = Building()) sequence->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
  if (SequenceCore* sequence = Building()) sequence->InsertCallback(at, std::move(callback));
  return *this;
}

Sequence& Sequence::JoinCallback(TweenCallback callback) {
  if (SequenceCore* sequence = Building()) sequence->JoinCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
  if (SequenceCore* sequence = Building()) sequence->PrependCallback(std::move(callback));
  return *this;
}

}  // namespace engine
