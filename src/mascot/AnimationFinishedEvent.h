#pragma once

#include <functional>
#include <utility>
#include <vector>

// Fires once when the mascot's animation that made it first reaches its end. The mascot makes a
// new one for every animation it starts, so listeners of a replaced animation never hear of it.
class AnimationFinishedEvent {
 public:
  void AddListener(std::function<void()> listener) {
    if (listener) _listeners.push_back(std::move(listener));
  }
  size_t ListenerCount() const { return _listeners.size(); }

  // Calls every listener once; later calls do nothing. Listeners are taken out first, so one
  // that starts a new animation (and so drops this event) is safe.
  void Fire() {
    std::vector<std::function<void()>> listeners = std::exchange(_listeners, {});
    _fired = true;
    for (auto& listener : listeners) listener();
  }
  bool HasFired() const { return _fired; }

 private:
  std::vector<std::function<void()>> _listeners;
  bool _fired = false;
};
