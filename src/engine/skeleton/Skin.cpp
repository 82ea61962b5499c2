/*
 * Keeps a list of entries per slot index and finds an attachment by comparing names within that
 * list. SetAttachment is the one place that adds entries, so its checks and its replacing of equal
 * names also hold for AddSkin, which feeds it another skin's entries through ForEach. The outer
 * list grows on demand, and lookups treat a slot beyond its end as empty.
 */
#include "engine/skeleton/Skin.h"

#include "engine/core/Log.h"

namespace engine {

void Skin::SetAttachment(int slotIndex, std::string_view name,
                         std::shared_ptr<const Attachment> attachment) {
  if (slotIndex < 0) {
    Log::Error("Skeleton: skin \"" + _name + "\": slot index " + std::to_string(slotIndex) +
               " is invalid");
    return;
  }
  if (!attachment) {
    Log::Error("Skeleton: skin \"" + _name + "\": attachment \"" + std::string(name) +
               "\" is null");
    return;
  }
  // Setting slot 5 in an empty skin makes six lists, 0 to 5, of which the first five stay empty.
  if (static_cast<size_t>(slotIndex) >= _bySlot.size())
    _bySlot.resize(static_cast<size_t>(slotIndex) + 1);
  for (Entry& entry : _bySlot[static_cast<size_t>(slotIndex)]) {
    if (entry.name == name) {
      entry.attachment = std::move(attachment);
      return;
    }
  }
  _bySlot[static_cast<size_t>(slotIndex)].push_back({std::string(name), std::move(attachment)});
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
  if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= _bySlot.size()) return nullptr;
  for (const Entry& entry : _bySlot[static_cast<size_t>(slotIndex)]) {
    if (entry.name == name) return entry.attachment;
  }
  return nullptr;
}

void Skin::RemoveAttachment(int slotIndex, std::string_view name) {
  if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= _bySlot.size()) return;
  auto& entries = _bySlot[static_cast<size_t>(slotIndex)];
  std::erase_if(entries, [&](const Entry& entry) { return entry.name == name; });
}

// Passing this skin itself changes nothing: every name is found again, so no list grows during the
// visit.
void Skin::AddSkin(const Skin& other) {
  other.ForEach(
      [this](int slotIndex, const std::string& name, const std::shared_ptr<const Attachment>& att) {
        SetAttachment(slotIndex, name, att);
      });
}

// The visitor gets references into the stored lists, so it must not add or remove entries of this
// skin during the walk.
void Skin::ForEach(
    const std::function<void(int, const std::string&, const std::shared_ptr<const Attachment>&)>&
        visit) const {
  for (size_t slot = 0; slot < _bySlot.size(); ++slot) {
    for (const Entry& entry : _bySlot[slot])
      visit(static_cast<int>(slot), entry.name, entry.attachment);
  }
}

}  // namespace engine
