#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/SmallFunction.h"
#include "engine/core/Trackable.h"

namespace engine {

// A callback that an engine object keeps and calls later (tween callbacks, UI event listeners).
// It may be tied to an owner with a lifetime: once the owner is gone the callback reads as empty
// and calling it does nothing. A callable that can read as empty itself (a Tessel::Function bound
// to a component) is asked before every call.
//
//   tween.OnComplete({this, &Door::Close});          // skipped once the door is destroyed
//   button.OnClick().AddListener(*this, [this] { Open(); });
template <typename... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, Callback> &&
             !std::is_same_v<std::remove_cvref_t<Callable>, std::nullptr_t> &&
             std::is_invocable_v<std::decay_t<Callable>&, Args...>)
  Callback(Callable&& callable) : _call(Wrap(std::forward<Callable>(callable))) {}

  // Runs only while owner lives.
  template <typename Callable>
  Callback(const Trackable& owner, Callable&& callable)
      : Callback(std::forward<Callable>(callable)) {
    if (_call) _owner = owner.GetHandle();
  }

  // A method of a trackable target (a component), run only while the target lives.
  template <typename Target, typename Class>
    requires(std::is_base_of_v<Trackable, Target> && std::is_base_of_v<Class, Target>)
  Callback(Target* target, void (Class::*method)(Args...))
      : Callback(*target, [target, method](Args... args) {
          (target->*method)(std::forward<Args>(args)...);
        }) {}

  explicit operator bool() const {
    return _call && (_owner.generation == 0 || Trackable::Resolve(_owner) != nullptr);
  }

  void operator()(Args... args) const {
    if (*this) _call(std::forward<Args>(args)...);
  }

 private:
  template <typename Callable>
  static SmallFunction<void(Args...)> Wrap(Callable&& callable) {
    using Held = std::decay_t<Callable>;
    if constexpr (requires(const Held& held) {
                    { held.IsEmpty() } -> std::convertible_to<bool>;
                  }) {
      if (callable.IsEmpty()) return {};
      return [held = Held(std::forward<Callable>(callable))](Args... args) {
        if (!held.IsEmpty()) held(std::forward<Args>(args)...);
      };
    } else {
      return SmallFunction<void(Args...)>(std::forward<Callable>(callable));
    }
  }

  SmallFunction<void(Args...)> _call;
  Trackable::Handle _owner;  // a zero generation: no owner
};

}  // namespace engine
