#pragma once

#include <functional>
#include <utility>
#include <vector>

// Fires once when the mascot's animation that made it first reaches its end. Every animation the
// mascot starts has an event of its own, so listeners of a replaced animation never hear of it
// (the mascot may hand out again an event nobody holds any more: Reuse).
class AnimationFinishedEvent {
 public:
  void AddListener(std::function<void()> listener) {
    if (listener) _listeners.push_back(std::move(listener));
  }
  size_t ListenerCount() const { return _listeners.size(); }

  // Calls every listener once; later calls do nothing. Listeners are taken out first, so one
  // that starts a new animation (and so drops this event) is safe.
  void Fire() {
    std::vector<std::function<void()>> listeners = std::exchange(_listeners, std::move(_spare));
    _listeners.clear();
    _fired = true;
    for (auto& listener : listeners) listener();
    listeners.clear();
    _spare = std::move(listeners);  // its storage serves the next firing
  }
  bool HasFired() const { return _fired; }

  // Made new again (no listener, not fired), keeping its storage.
  void Reuse() {
    _listeners.clear();
    _fired = false;
  }

 private:
  std::vector<std::function<void()>> _listeners;
  std::vector<std::function<void()>> _spare;
  bool _fired = false;
};
