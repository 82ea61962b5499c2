#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

// An event with any number of listeners, called in the order they were added. While the event
// runs, a listener removed by another is not called any more; one added waits for the next
// Invoke. A listener tied to an owner (a component) is dropped once the owner is gone.
template <typename... Args>
class UIEvent {
 public:
  using Listener = Callback<Args...>;
  using ListenerId = int;

  UIEvent() = default;
  UIEvent(const UIEvent&) = delete;
  UIEvent& operator=(const UIEvent&) = delete;
  ~UIEvent() { RemoveAllListeners(); }

  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    std::erase_if(_listeners, [](const auto& entry) { return !entry->listener; });
    _listeners.push_back(std::make_shared<Entry>(Entry{++_lastId, std::move(listener)}));
    return _lastId;
  }
  // Called only while owner lives.
  template <typename Callable>
  ListenerId AddListener(const Trackable& owner, Callable&& callable) {
    return AddListener(Listener(owner, std::forward<Callable>(callable)));
  }
  // A method of a component, called only while the component lives.
  template <typename Target, typename Class>
  ListenerId AddListener(Target* target, void (Class::*method)(Args...)) {
    return AddListener(Listener(target, method));
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](const auto& entry) {
      if (entry->id != id) return false;
      entry->removed = true;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (const auto& entry : _listeners) entry->removed = true;
    _listeners.clear();
  }
  // The listeners that would be called now.
  size_t ListenerCount() const {
    return static_cast<size_t>(
        std::count_if(_listeners.begin(), _listeners.end(),
                      [](const auto& entry) { return bool(entry->listener); }));
  }

  void Invoke(Args... args) const {
    // The entries are shared with the run, so a listener may remove others, or free the event.
    std::vector<std::shared_ptr<Entry>> running = _listeners;
    for (const auto& entry : running) {
      if (!entry->removed) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> _listeners;
  ListenerId _lastId = 0;
};

}  // namespace engine
