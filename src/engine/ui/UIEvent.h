#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An event with any number of listeners, called in the order they were added. Listeners may
// add or remove listeners while the event runs; the change applies from the next Invoke.
template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = int;

  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    _listeners.push_back({++_lastId, std::move(listener)});
    return _lastId;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  size_t ListenerCount() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> running = _listeners;
    for (const Entry& entry : running) entry.listener(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  ListenerId _lastId = 0;
};

}  // namespace engine
