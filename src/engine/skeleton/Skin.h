#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace engine {

// A named set of attachments, each filed under a slot index and a placeholder name. Animations
// and setup poses ask for attachments by placeholder name, so swapping skins changes the look
// without touching them. Attachments are shared: a skin that gets another's attachment holds
// the same object.
class Skin {
 public:
  explicit Skin(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }

  // Adds or replaces the entry; a null attachment is refused (use RemoveAttachment).
  void SetAttachment(int slotIndex, std::string_view name,
                     std::shared_ptr<const Attachment> attachment);
  // The attachment under that slot and name, or null.
  std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;
  void RemoveAttachment(int slotIndex, std::string_view name);
  void Clear() { _bySlot.clear(); }
  // Copies every entry of other (sharing its attachments), replacing entries of the same key.
  void AddSkin(const Skin& other);

  // Visits every entry as (slot index, placeholder name, attachment).
  void ForEach(const std::function<void(int, const std::string&,
                                        const std::shared_ptr<const Attachment>&)>& visit) const;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<const Attachment> attachment;
  };

  std::string _name;
  // Entries by slot index; a slot has only a handful, so a short list beats a map and looks up
  // without building a key.
  std::vector<std::vector<Entry>> _bySlot;
};

}  // namespace engine
