#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Trackable.h"

namespace Tessel {

// A callback that takes Args... and returns nothing: Function<> takes no argument,
// Function<int> one, up to eight. It is made from a target object and one of its methods, or
// from any callable (a lambda, a free function). A value may be empty; holders test it before
// calling. A value made from a target with a lifetime of its own (a component, any trackable)
// reads as empty once that target is gone, so a holder that outlives it never calls freed memory.
//
// Two values are equal when they call the same method on the same target, so a holder can remove
// a callback it was given by comparing with a value made later in the same way. A value made from
// a lambda is equal to its copies (they share the one lambda) and to nothing else.
//
// Calling never allocates; making a value from a lambda allocates once. Two values whose targets
// are both gone are equal, as empty values are.
//
//   Function<> onBack(this, &GameFlow::OnBack);
//   Function<int> onDigit = [this](int digit) { Answer(digit); };
//   if (onBack) onBack();
template <typename... Args>
class Function {
  static_assert(sizeof...(Args) <= 8, "a Function takes at most eight arguments");

 public:
  Function() = default;
  Function(std::nullptr_t) {}

  template <typename Target, typename Class>
    requires std::is_base_of_v<Class, std::remove_const_t<Target>>
  Function(Target* target, void (Class::*method)(Args...)) {
    static_assert(!std::is_const_v<Target>, "a non-const method needs a non-const target");
    Bind<Class>(static_cast<Class*>(target), method);
    if (_ops) _lifetime = LifetimeOf(target);
  }

  template <typename Target, typename Class>
    requires std::is_base_of_v<Class, std::remove_const_t<Target>>
  Function(Target* target, void (Class::*method)(Args...) const) {
    Bind<Class>(const_cast<Class*>(static_cast<const Class*>(target)), method);
    if (_ops) _lifetime = LifetimeOf(target);
  }

  template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, Function> &&
             !std::is_same_v<std::remove_cvref_t<Callable>, std::nullptr_t> &&
             std::is_invocable_v<std::decay_t<Callable>&, Args...>)
  Function(Callable&& callable) {
    using Held = std::decay_t<Callable>;
    if constexpr (std::is_pointer_v<Held> && std::is_function_v<std::remove_pointer_t<Held>>) {
      // A free function is compared by its address, like a method.
      if (!callable) return;
      StoreCode(callable);
      _ops = &FunctionPointerOps<Held>::kOps;
    } else {
      auto held = std::make_shared<Held>(std::forward<Callable>(callable));
      _target = held.get();
      _holder = std::move(held);
      _ops = &CallableOps<Held>::kOps;
    }
  }

  bool IsEmpty() const {
    return _ops == nullptr ||
           (_lifetime.generation != 0 && engine::Trackable::Resolve(_lifetime) == nullptr);
  }
  explicit operator bool() const { return !IsEmpty(); }

  // Calling an empty value is a programmer error.
  void operator()(Args... args) const {
    if (IsEmpty()) {
      assert(!"an empty Function was called");
      return;
    }
    _ops->invoke(*this, std::forward<Args>(args)...);
  }

  friend bool operator==(const Function& a, const Function& b) {
    const bool aEmpty = a.IsEmpty();
    const bool bEmpty = b.IsEmpty();
    if (aEmpty || bEmpty) return aEmpty && bEmpty;
    return a._ops == b._ops && a._ops->same(a, b);
  }
  friend bool operator==(const Function& a, std::nullptr_t) { return a.IsEmpty(); }

 private:
  struct Probe {};
  static constexpr size_t kCodeSize = sizeof(void (Probe::*)());

  struct Ops {
    void (*invoke)(const Function&, Args&&...);
    bool (*same)(const Function&, const Function&);
  };

  template <typename Code>
  void StoreCode(const Code& code) {
    static_assert(sizeof(Code) <= kCodeSize && std::is_trivially_copyable_v<Code>);
    std::memcpy(_code, &code, sizeof(Code));
  }
  template <typename Code>
  Code LoadCode() const {
    Code code;
    std::memcpy(&code, _code, sizeof(Code));
    return code;
  }

  // The lifetime token of a target that has one: a trackable, or an interface a trackable
  // implements.
  template <typename Target>
  static engine::Trackable::Handle LifetimeOf(const Target* target) {
    if constexpr (std::is_base_of_v<engine::Trackable, Target>) {
      return static_cast<const engine::Trackable*>(target)->GetHandle();
    } else if constexpr (std::is_polymorphic_v<Target>) {
      if (auto* trackable = dynamic_cast<const engine::Trackable*>(target)) {
        return trackable->GetHandle();
      }
    }
    return {};
  }

  template <typename Class, typename Method>
  void Bind(Class* target, Method method) {
    if (!target || !method) return;
    _target = target;
    StoreCode(method);
    _ops = &MethodOps<Class, Method>::kOps;
  }

  template <typename Class, typename Method>
  struct MethodOps {
    static void Invoke(const Function& self, Args&&... args) {
      (static_cast<Class*>(self._target)->*self.LoadCode<Method>())(std::forward<Args>(args)...);
    }
    static bool Same(const Function& a, const Function& b) {
      return a._target == b._target && a.LoadCode<Method>() == b.LoadCode<Method>();
    }
    static constexpr Ops kOps{&Invoke, &Same};
  };

  template <typename Pointer>
  struct FunctionPointerOps {
    static void Invoke(const Function& self, Args&&... args) {
      std::invoke(self.LoadCode<Pointer>(), std::forward<Args>(args)...);
    }
    static bool Same(const Function& a, const Function& b) {
      return a.LoadCode<Pointer>() == b.LoadCode<Pointer>();
    }
    static constexpr Ops kOps{&Invoke, &Same};
  };

  template <typename Held>
  struct CallableOps {
    static void Invoke(const Function& self, Args&&... args) {
      std::invoke(*static_cast<Held*>(self._target), std::forward<Args>(args)...);
    }
    static bool Same(const Function& a, const Function& b) { return a._target == b._target; }
    static constexpr Ops kOps{&Invoke, &Same};
  };

  const Ops* _ops = nullptr;
  void* _target = nullptr;  // the object a method runs on, or the held callable
  alignas(void*) unsigned char _code[kCodeSize] = {};  // the method or the function's address
  std::shared_ptr<void> _holder;  // keeps a callable alive; copies share it
  engine::Trackable::Handle _lifetime;  // the target's token; a zero generation means none
};

}  // namespace Tessel
