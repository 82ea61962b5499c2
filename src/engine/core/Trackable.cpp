#include "engine/core/Trackable.h"

namespace engine {
namespace {

struct Slot {
  Trackable* target = nullptr;
  uint32_t generation = 1;
};

struct HandleTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero handle is never valid
  std::vector<uint32_t> freeSlots;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Trackable::Trackable() {
  HandleTable& table = Table();
  uint32_t index;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  table.slots[index].target = this;
  _handle = {index, table.slots[index].generation};
}

Trackable::~Trackable() {
  HandleTable& table = Table();
  Slot& slot = table.slots[_handle.index];
  slot.target = nullptr;
  // Skip generation 0 on wrap-around so a default handle never matches.
  if (++slot.generation == 0) slot.generation = 1;
  table.freeSlots.push_back(_handle.index);
}

Trackable* Trackable::Resolve(Handle handle) {
  const HandleTable& table = Table();
  if (handle.index == 0 || handle.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[handle.index];
  return slot.generation == handle.generation ? slot.target : nullptr;
}

}  // namespace engine
