#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature, std::size_t Capacity = 48>
class SmallFunction;

namespace small_function {
// Holders that can be empty themselves: built from an empty one, a SmallFunction is empty too.
template <typename T>
struct CanBeEmpty : std::false_type {};
template <typename Signature>
struct CanBeEmpty<std::function<Signature>> : std::true_type {};
template <typename Signature, std::size_t Capacity>
struct CanBeEmpty<SmallFunction<Signature, Capacity>> : std::true_type {};
}  // namespace small_function

// A copyable callable like std::function, but a callable of up to Capacity bytes (a lambda
// capturing a few pointers and values, a std::function itself) is kept inside, so making,
// copying and dropping one allocates nothing. Larger ones go to the heap. Calling an empty one
// does nothing and answers a default value. Built from a null function pointer or an empty
// std::function it is empty too.
template <typename R, typename... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
 public:
  SmallFunction() = default;
  SmallFunction(std::nullptr_t) {}

  template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, SmallFunction> &&
             !std::is_same_v<std::remove_cvref_t<Callable>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::decay_t<Callable>&, Args...>)
  SmallFunction(Callable&& callable) {
    using Held = std::decay_t<Callable>;
    if (IsNull(callable)) return;
    if constexpr (kInside<Held>) {
      ::new (static_cast<void*>(_storage)) Held(std::forward<Callable>(callable));
    } else {
      *reinterpret_cast<Held**>(_storage) = new Held(std::forward<Callable>(callable));
    }
    _ops = &kOps<Held>;
  }

  SmallFunction(const SmallFunction& other) : _ops(other._ops) {
    if (_ops) _ops->copy(other._storage, _storage);
  }
  SmallFunction(SmallFunction&& other) noexcept : _ops(other._ops) {
    if (_ops) {
      _ops->move(other._storage, _storage);
      other._ops = nullptr;
    }
  }
  SmallFunction& operator=(const SmallFunction& other) {
    if (this != &other) {
      SmallFunction copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Clear();
      if (other._ops) {
        other._ops->move(other._storage, _storage);
        _ops = other._ops;
        other._ops = nullptr;
      }
    }
    return *this;
  }
  SmallFunction& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }
  ~SmallFunction() { Clear(); }

  explicit operator bool() const { return _ops != nullptr; }

  R operator()(Args... args) const {
    if (!_ops) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    return _ops->invoke(const_cast<unsigned char*>(_storage), std::forward<Args>(args)...);
  }

  // True when a callable of this type is kept inside (no allocation).
  template <typename Callable>
  static constexpr bool KeptInside() {
    return kInside<std::decay_t<Callable>>;
  }

 private:
  struct Ops {
    R (*invoke)(void* storage, Args&&... args);
    void (*copy)(const void* from, void* to);
    void (*move)(void* from, void* to) noexcept;
    void (*destroy)(void* storage) noexcept;
  };

  template <typename Held>
  static constexpr bool kInside = sizeof(Held) <= Capacity &&
                                  alignof(Held) <= alignof(std::max_align_t) &&
                                  std::is_nothrow_move_constructible_v<Held>;

  template <typename Held>
  static Held& Get(void* storage) {
    if constexpr (kInside<Held>) {
      return *std::launder(reinterpret_cast<Held*>(storage));
    } else {
      return **reinterpret_cast<Held**>(storage);
    }
  }

  template <typename Held>
  static constexpr Ops kOps = {
      [](void* storage, Args&&... args) -> R {
        return std::invoke(Get<Held>(storage), std::forward<Args>(args)...);
      },
      [](const void* from, void* to) {
        const Held& source = Get<Held>(const_cast<void*>(from));
        if constexpr (kInside<Held>) {
          ::new (to) Held(source);
        } else {
          *reinterpret_cast<Held**>(to) = new Held(source);
        }
      },
      [](void* from, void* to) noexcept {
        if constexpr (kInside<Held>) {
          Held& source = Get<Held>(from);
          ::new (to) Held(std::move(source));
          source.~Held();
        } else {
          *reinterpret_cast<Held**>(to) = *reinterpret_cast<Held**>(from);
        }
      },
      [](void* storage) noexcept {
        if constexpr (kInside<Held>) {
          Get<Held>(storage).~Held();
        } else {
          delete *reinterpret_cast<Held**>(storage);
        }
      },
  };

  template <typename Held>
  static bool IsNull(const Held& callable) {
    if constexpr (std::is_pointer_v<Held> || std::is_member_pointer_v<Held>) {
      return callable == nullptr;
    } else if constexpr (small_function::CanBeEmpty<Held>::value) {
      return !callable;
    } else {
      return false;
    }
  }

  void Clear() {
    if (_ops) {
      _ops->destroy(_storage);
      _ops = nullptr;
    }
  }

  alignas(std::max_align_t) unsigned char _storage[Capacity < sizeof(void*) ? sizeof(void*)
                                                                           : Capacity];
  const Ops* _ops = nullptr;
};

}  // namespace engine
