#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// The lists of deleted sequences, emptied and kept for the next ones: a sequence is made for
// every hop and bounce. Tweens live on the main thread; the keeper is never deleted, so a
// sequence deleted while the program ends still finds it.
constexpr size_t kKeptLists = 16;
template <typename List>
std::vector<List>& Kept() {
  static auto* kept = new std::vector<List>();
  return *kept;
}
template <typename List>
void TakeKept(List& list) {
  std::vector<List>& kept = Kept<List>();
  if (kept.empty()) return;
  list = std::move(kept.back());
  kept.pop_back();
}
template <typename List>
void GiveKept(List& list) {
  std::vector<List>& kept = Kept<List>();
  if (list.capacity() == 0 || kept.size() >= kKeptLists) return;
  list.clear();
  if (kept.capacity() == 0) kept.reserve(kKeptLists);
  kept.push_back(std::move(list));
}

}  // namespace

SequenceCore::SequenceCore() {
  _ease = Ease::Linear;
  TakeKept(_items);
  TakeKept(_children);
}

SequenceCore::~SequenceCore() {
  GiveKept(_items);
  GiveKept(_children);
}

bool SequenceCore::CanBuild() const {
  if (_active && !_locked) return true;
  Log::Warning("A sequence can only be built before it starts");
  return false;
}

bool SequenceCore::CanAdd(const TweenCore& tween) const {
  if (!CanBuild()) return false;
  if (&tween == this || !tween.IsActive() || tween.IsSequenced()) {
    Log::Warning("Only a living tween that is in no sequence can be added to one");
    return false;
  }
  return true;
}

// Expects the start time to include the tween's delay already. The span covers the tween's loops
// too, and _duration only grows, so a tween placed inside the timeline does not shorten it.
void SequenceCore::Place(float at, TweenCore& tween) {
  tween.OnSequenced();
  tween._parent = this;
  const float span = tween.Duration(true);
  _items.push_back(Item{at, at + span, &tween, {}, false});
  _children.push_back(&tween);
  _duration = std::max(_duration, at + span);
  TweenManager::Instance().NoteSequenced();
}

bool SequenceCore::Append(TweenCore& tween) {
  if (!CanAdd(tween)) return false;
  _lastInserted = _duration + tween.Delay();
  Place(_lastInserted, tween);
  return true;
}

bool SequenceCore::Join(TweenCore& tween) {
  if (!CanAdd(tween)) return false;
  // Delays add up over a run of joins: after an Append at 2, joining tweens with delays 0.5 and 1
  // starts them at 2.5 and 3.5.
  _lastInserted += tween.Delay();
  Place(_lastInserted, tween);
  return true;
}

bool SequenceCore::Insert(float at, TweenCore& tween) {
  if (!CanAdd(tween)) return false;
  _lastInserted = at;
  Place(at + tween.Delay(), tween);
  return true;
}

void SequenceCore::Shift(float by) {
  for (Item& item : _items) {
    item.start += by;
    item.end += by;
  }
  _duration += by;
}

bool SequenceCore::Prepend(TweenCore& tween) {
  if (!CanAdd(tween)) return false;
  const float delay = tween.Delay();
  // With 2 seconds on the timeline, a 1 second tween with delay 0.5 shifts the rest by 1.5, takes
  // 0.5 to 1.5 itself and leaves a length of 3.5.
  Shift(delay + tween.Duration(true));
  _lastInserted = delay;
  Place(delay, tween);
  return true;
}

bool SequenceCore::AppendInterval(float interval) {
  if (!CanBuild()) return false;
  // A Join after this starts together with the interval, not after it.
  _lastInserted = _duration;
  _duration += std::max(0.0f, interval);
  return true;
}

bool SequenceCore::PrependInterval(float interval) {
  if (!CanBuild()) return false;
  Shift(std::max(0.0f, interval));
  _lastInserted = 0;
  return true;
}

bool SequenceCore::InsertCallback(float at, TweenCallback callback) {
  if (!CanBuild()) return false;
  at = std::max(0.0f, at);
  _items.push_back(Item{at, at, nullptr, std::move(callback), false});
  _duration = std::max(_duration, at);
  _lastInserted = at;
  return true;
}

bool SequenceCore::AppendCallback(TweenCallback callback) {
  return InsertCallback(_duration, std::move(callback));
}

bool SequenceCore::JoinCallback(TweenCallback callback) {
  return InsertCallback(_lastInserted, std::move(callback));
}

bool SequenceCore::PrependCallback(TweenCallback callback) {
  // At time 0 without moving anything else.
  if (!CanBuild()) return false;
  // _lastInserted stays as it was, so a later Join is not drawn to time 0.
  _items.push_back(Item{0, 0, nullptr, std::move(callback), false});
  return true;
}

void SequenceCore::SetDelay(float delay) {
  if (_locked || delay <= 0.0f) return;
  // Repeated calls add up, because each one prepends another interval.
  PrependInterval(delay);
}

bool SequenceCore::Startup() {
  if (!TargetAlive()) return false;
  const bool anyCallback = onStart || onPlay || onUpdate || onStepComplete || onComplete ||
                           onKill || onPause || onRewind;
  if (_items.empty() && !anyCallback) {
    // Nothing to play: the sequence goes away at once, as an empty one should.
    TweenManager::Instance().MarkForKill(*this);
    return true;
  }
  // By start, items of one start in the order they were added. In place: std::stable_sort
  // asks the heap for a buffer, and a sequence holds a handful of items.
  for (auto item = _items.begin(); item != _items.end(); ++item) {
    auto place = std::upper_bound(_items.begin(), item, *item,
                                  [](const Item& a, const Item& b) { return a.start < b.start; });
    std::rotate(place, item, item + 1);
  }
  if (_relative) {
    for (TweenCore* child : _children) child->_relative = true;
  }
  return true;
}

float SequenceCore::TimelineAt(int loop, float time) const {
  if (_duration <= 0.0f) return 0.0f;
  const float local = IsInverseLoop(loop) ? _duration - time : time;
  return Easing::Evaluate(_ease, local, _duration, _overshoot, _period) * _duration;
}

bool SequenceCore::Apply(int prevLoop, float /*prevTime*/, int loop, float time, UpdateMode mode) {
  if (!TargetAlive()) return false;
  if (loop <= prevLoop) {
    Move(TimelineAt(loop, time), mode);
    return true;
  }
  // Finishes the loop the playhead was in before the next one begins.
  Move(TimelineAt(prevLoop, _duration), mode);
  // A jump over many loops (Complete) only needs to play the last one; a frame crossing more
  // loops than it may fire callbacks for plays only the last of them.
  int first = prevLoop + 1;
  const int playable = mode == UpdateMode::Update ? kMaxLoopCallbacksPerStep : 1;
  if (loop - first > playable) {
    // Going from loop 0 to 20 outside Update mode, first becomes 19: the playhead jumps to the end
    // of loop 18, then loops 19 and 20 are played.
    first = loop - playable;
    Move(TimelineAt(first - 1, _duration), mode);
  }
  for (int current = first; current <= loop && _active; ++current) {
    // A restarting loop puts the children back silently; a yoyo loop plays them backward.
    if (_loopType != LoopType::Yoyo) Move(0.0f, UpdateMode::Silent);
    Move(TimelineAt(current, current < loop ? _duration : time), mode);
  }
  return true;
}

void SequenceCore::Move(float to, UpdateMode mode) {
  const float from = _timeline;
  const bool callbacks = mode == UpdateMode::Update;
  if (to >= from) {
    for (Item& item : _items) {
      // A callback can kill the sequence, so this is checked again before each item.
      if (!_active) return;
      if (item.start > to) break;
      if (!item.tween) {
        // A jump to the very start leaves the callbacks there for the play that follows.
        if (!callbacks && to <= 0.0f) continue;
        if (!item.fired) {
          item.fired = true;
          if (callbacks && item.callback && !FireCallback(item.callback)) return;
        }
        continue;
      }
      TweenCore& child = *item.tween;
      if (!child._active) continue;
      // A child that ends exactly where the playhead stood is still driven unless it is complete,
      // so its final value is not missed.
      if (item.end < from || (item.end <= from && child._complete)) continue;
      // An item from 1 to 3 gets 1.5 for a playhead at 2.5, and 2 for one at 5.
      child.GotoTotal(std::min(to, item.end) - item.start, true, mode);
    }
  } else {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
      if (!_active) return;
      Item& item = *it;
      if (item.start > from) continue;
      if (!item.tween) {
        if (item.fired && item.start >= to) {
          // Clearing the flag lets the callback fire again on the next forward pass; outside
          // Update mode nothing else happens to it.
          item.fired = false;
          if (callbacks && item.callback && !FireCallback(item.callback)) return;
        }
        continue;
      }
      TweenCore& child = *item.tween;
      if (!child._active || !child._started) continue;
      if (item.end < to) continue;
      // A playhead moved back to 0.5 puts an item from 1 to 3 at its own time 0.
      child.GotoTotal(std::max(0.0f, to - item.start), false, mode);
    }
  }
  _timeline = to;
}

}  // namespace engine
