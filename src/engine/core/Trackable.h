#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Base of everything a Ref<T> can point at (objects and components). Each trackable owns a
// slot in a process-wide handle table; the slot's generation changes when the trackable is
// deleted, which is how a Ref learns that its target is gone.
class Trackable {
 public:
  struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live trackable
    bool operator==(const Handle&) const = default;
  };

  Trackable();
  virtual ~Trackable();
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  Handle GetHandle() const { return _handle; }

  // The trackable a handle names, or null once it has been deleted.
  static Trackable* Resolve(Handle handle);

 private:
  Handle _handle;
};

}  // namespace engine
