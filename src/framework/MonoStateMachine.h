#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/StateMachineBase.h"

namespace Tessel {

// The state machine as a scene component (the root, draggable objects, interactive triggers).
// It declares its states and its state table as StateMachine does (see StateMachine.h). Unlike
// StateMachine, its InitStates binds every state, whatever its SkipAutoInit says.
class MonoStateMachine : public engine::Component, public StateMachineBase {
 public:
  explicit MonoStateMachine(engine::Tick ticks = engine::Tick::None) : Component(ticks) {}
  ~MonoStateMachine() override = default;

  void InitStates() { BindStates(false); }

  using StateMachineBase::IsState;
  // Whether there is a current state whose name is exactly name (letter case counts).
  bool IsState(const std::string& name) const {
    return CurrentState() && CurrentState()->name == name;
  }
};

}  // namespace Tessel
