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
  ~UIEvent() {
    for (Pass* pass = _running; pass != nullptr; pass = pass->outer) pass->eventGone = true;
    _running = nullptr;
    RemoveAllListeners();
  }

  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    if (_running == nullptr) DropDeadEntries();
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
    for (const auto& entry : _listeners) {
      if (entry->id == id) entry->removed = true;
    }
    if (_running == nullptr) DropDeadEntries();
  }
  void RemoveAllListeners() {
    for (const auto& entry : _listeners) entry->removed = true;
    if (_running == nullptr) _listeners.clear();
  }
  // The listeners that would be called now.
  size_t ListenerCount() const {
    return static_cast<size_t>(std::count_if(
        _listeners.begin(), _listeners.end(), [](const auto& entry) { return entry->IsLive(); }));
  }

  void Invoke(Args... args) const {
    // Runs over the list in place, without copying it: while any pass runs, removed entries stay
    // (marked) so positions hold, and additions go past the end this pass stops at.
    Pass pass{this};
    const size_t count = _listeners.size();
    for (size_t index = 0; index < count && !pass.eventGone; ++index) {
      // Held for the call, so a listener that frees the event (and so itself) finishes safely.
      std::shared_ptr<Entry> entry = _listeners[index];
      if (!entry->removed) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool removed = false;
    bool IsLive() const { return !removed && bool(listener); }
  };
  // One running Invoke, innermost first; the event tells each one if it is destroyed meanwhile.
  struct Pass {
    const UIEvent* event;
    Pass* outer = event->_running;
    bool eventGone = false;
    explicit Pass(const UIEvent* running) : event(running) { event->_running = this; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    ~Pass() {
      if (eventGone) return;
      event->_running = outer;
      if (outer == nullptr) event->DropDeadEntries();
    }
  };

  void DropDeadEntries() const {
    std::erase_if(_listeners, [](const auto& entry) { return !entry->IsLive(); });
  }

  // Mutable so that the end of a const Invoke can drop what its listeners removed.
  mutable std::vector<std::shared_ptr<Entry>> _listeners;
  mutable Pass* _running = nullptr;
  ListenerId _lastId = 0;
};

}  // namespace engine
