#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Trackable.h"

namespace engine {

// A weak handle to an object or a component. It reads as empty (and compares equal to
// nullptr) once its target has been deleted, so nothing holds a dangling pointer across frames.
// T may also be an interface that components implement.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(static_cast<T*>(other.Get()));
  }

  T* Get() const {
    Trackable* target = Trackable::Resolve(_handle);
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<Trackable, T>) {
      return static_cast<T*>(target);
    } else {
      return dynamic_cast<T*>(target);
    }
  }

  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  void Reset(T* target = nullptr) {
    if (!target) {
      _handle = {};
    } else if constexpr (std::is_base_of_v<Trackable, T>) {
      _handle = static_cast<const Trackable*>(target)->GetHandle();
    } else {
      _handle = dynamic_cast<const Trackable*>(target)->GetHandle();
    }
  }

  Trackable::Handle GetHandle() const { return _handle; }

  // Two refs are equal when they name the same living target; all empty refs are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  Trackable::Handle _handle;
};

}  // namespace engine
