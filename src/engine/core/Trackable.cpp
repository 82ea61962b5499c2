/*
 * Gives each Trackable a slot in a shared table while it lives.
 */
#include "engine/core/Trackable.h"

namespace engine {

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

// Raising the generation makes old handles stale: after {3, 7} dies, the next object in slot 3
// gets {3, 8}.
Trackable::~Trackable() {
  HandleTable& table = Table();
  Slot& slot = table.slots[_handle.index];
  slot.target = nullptr;
  // Skip generation 0 on wrap-around so a default handle never matches.
  if (++slot.generation == 0) slot.generation = 1;
  table.freeSlots.push_back(_handle.index);
}

}  // namespace engine
