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

  // The trackable a handle names, or null once it has been deleted. Inline: refs and bound
  // callbacks ask on every use.
  static Trackable* Resolve(Handle handle) {
    const HandleTable& table = Table();
    if (handle.index == 0 || handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
  }

 private:
  struct Slot {
    Trackable* target = nullptr;
    uint32_t generation = 1;
  };
  struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero handle is never valid
    std::vector<uint32_t> freeSlots;
  };
  static HandleTable& Table() {
    static HandleTable table;
    return table;
  }

  Handle _handle;
};

}  // namespace engine
