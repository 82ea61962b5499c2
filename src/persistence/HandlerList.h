#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Tessel {

// An event without arguments: handlers are added, removed by the handle Add gave, and all
// called by Raise in the order they were added.
class HandlerList {
 public:
  using Handle = uint64_t;

  Handle Add(std::function<void()> handler) {
    Handle handle = ++_lastHandle;
    _handlers.emplace_back(handle, std::move(handler));
    return handle;
  }

  // False when the handle is not (or no longer) in the list.
  bool Remove(Handle handle) {
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
      if (it->first == handle) {
        _handlers.erase(it);
        return true;
      }
    }
    return false;
  }

  // Handlers added during the call wait for the next one; a handler removed during the call
  // is not called after its removal.
  void Raise() {
    std::vector<Handle> order;
    order.reserve(_handlers.size());
    for (const auto& entry : _handlers) order.push_back(entry.first);
    for (Handle handle : order) {
      std::function<void()> handler = Lookup(handle);
      if (handler) handler();
    }
  }

  size_t Count() const { return _handlers.size(); }
  void Clear() { _handlers.clear(); }

 private:
  std::function<void()> Lookup(Handle handle) const {
    for (const auto& entry : _handlers) {
      if (entry.first == handle) return entry.second;
    }
    return {};
  }

  std::vector<std::pair<Handle, std::function<void()>>> _handlers;
  Handle _lastHandle = 0;
};

}  // namespace Tessel
