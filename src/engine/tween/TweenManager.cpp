#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/SequenceCore.h"

namespace engine {

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

void TweenManager::Init(bool recycle, bool safeMode, LogBehaviour logBehaviour) {
  // Only the first call counts, as with the automatic set-up on first use.
  if (_initialised) return;
  _initialised = true;
  _recycle = recycle;
  _safeMode = safeMode;
  _logBehaviour = logBehaviour;
}

void TweenManager::Adopt(std::unique_ptr<TweenCore> tween) {
  _initialised = true;
  uint32_t slot = 0;
  if (!_freeSlots.empty()) {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  tween->_slot = slot;
  tween->_generation = _slots[slot].generation;
  _active.push_back(tween.get());
  _slots[slot].tween = std::move(tween);
}

TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
  if (slot >= _slots.size()) return nullptr;
  const Slot& entry = _slots[slot];
  if (entry.generation != generation) return nullptr;
  return entry.tween.get();
}

void TweenManager::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
  Scope scope(*this);
  _updating = true;
  // Tweens created by callbacks during the pass wait for the next one.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* tween = _active[i];
    if (!tween->_active || tween->_parent || tween->_updateType != type) continue;
    tween->Step((tween->_unscaled ? unscaledDelta : scaledDelta) * _timeScale);
  }
  _updating = false;
  // A kill callback may kill more tweens; those join the list and are handled here too.
  for (size_t i = 0; i < _killedInPass.size(); ++i) FireKill(*_killedInPass[i]);
  _killedInPass.clear();
}

void TweenManager::MarkForKill(TweenCore& tween) {
  if (!tween._active) return;
  tween._active = false;
  _dirty = true;
  tween._playing = false;
  // A child dies with its sequence; until then the sequence skips it.
  if (tween._parent) return;
  Scope scope(*this);
  if (_updating) {
    _killedInPass.push_back(&tween);
  } else {
    FireKill(tween);
  }
}

void TweenManager::FireKill(TweenCore& tween) {
  _dead.push_back(&tween);
  if (!tween._killFired) {
    tween._killFired = true;
    if (tween.onKill) TweenCore::CallSafely(tween.onKill);
  }
  // A sequence's OnKill comes first, then each child's.
  if (auto* sequence = dynamic_cast<SequenceCore*>(&tween)) {
    for (TweenCore* child : sequence->Children()) {
      child->_active = false;
      child->_playing = false;
      if (!child->_killFired) {
        child->_killFired = true;
        if (child->onKill) TweenCore::CallSafely(child->onKill);
      }
    }
  }
}

void TweenManager::Free(TweenCore& tween) {
  if (auto* sequence = dynamic_cast<SequenceCore*>(&tween)) {
    for (TweenCore* child : sequence->Children()) Free(*child);
  }
  Slot& slot = _slots[tween._slot];
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  _freeSlots.push_back(tween._slot);
  slot.tween.reset();
}

void TweenManager::Collect() {
  if (_dead.empty() && !_dirty) return;
  _dirty = false;
  ++_depth;  // a destructor that touches tweens must not collect again
  std::erase_if(_active, [](TweenCore* tween) { return !tween->_active || tween->_parent; });
  // Free may not run twice for one tween; _dead holds each once because FireKill runs once.
  for (size_t i = 0; i < _dead.size(); ++i) Free(*_dead[i]);
  _dead.clear();
  --_depth;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const TweenCore* tween : _active) {
    if (tween->_active && !tween->_parent) ++count;
  }
  return count;
}

int TweenManager::StoredCount() const {
  return static_cast<int>(_slots.size() - _freeSlots.size());
}

void TweenManager::Reset() {
  for (Slot& slot : _slots) {
    if (slot.tween) {
      slot.tween.reset();
      ++slot.generation;
      if (slot.generation == 0) slot.generation = 1;
    }
  }
  _freeSlots.clear();
  for (uint32_t i = static_cast<uint32_t>(_slots.size()); i > 0; --i) _freeSlots.push_back(i - 1);
  _active.clear();
  _killedInPass.clear();
  _dead.clear();
  _dirty = false;
  _timeScale = 1;
  _initialised = false;
  _recycle = false;
  _safeMode = true;
  _logBehaviour = LogBehaviour::ErrorsOnly;
}

}  // namespace engine
