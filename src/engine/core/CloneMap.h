#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

// While a tree is copied: which original object or component became which copy.
class CloneMap {
 public:
  void Add(const Trackable* original, Trackable* copy) { _copies[original] = copy; }

  // A reference into the copied tree is pointed at the copy; any other is kept.
  template <typename T>
  Ref<T> Remap(const Ref<T>& original) const {
    T* target = original.Get();
    if (!target) return {};
    const Trackable* key;
    if constexpr (std::is_base_of_v<Trackable, T>) {
      key = target;
    } else {
      key = dynamic_cast<const Trackable*>(target);
    }
    auto found = _copies.find(key);
    if (found == _copies.end()) return original;
    if constexpr (std::is_base_of_v<Trackable, T>) {
      return Ref<T>(static_cast<T*>(found->second));
    } else {
      return Ref<T>(dynamic_cast<T*>(found->second));
    }
  }

 private:
  std::unordered_map<const Trackable*, Trackable*> _copies;
};

}  // namespace engine
