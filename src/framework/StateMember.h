#pragma once

#include <cstddef>
#include <memory>

#include "framework/State.h"

namespace Tessel {

// A state member of a machine. It owns its State, made with the machine and never replaced; a
// member made from nullptr holds no state and is skipped by InitStates. It reads as a State*,
// so it can be handed straight to SwitchState and IsState.
class StateMember {
 public:
  StateMember() : _state(std::make_unique<State>()) {}
  explicit StateMember(std::nullptr_t) {}
  explicit StateMember(std::unique_ptr<State> state) : _state(std::move(state)) {}
  StateMember(const StateMember&) = delete;
  StateMember& operator=(const StateMember&) = delete;

  State* Get() const { return _state.get(); }
  operator State*() const { return _state.get(); }
  State* operator->() const { return _state.get(); }
  State& operator*() const { return *_state; }

 private:
  std::unique_ptr<State> _state;
};

}  // namespace Tessel
