#pragma once

#include <string>

#include "framework/Function.h"
#include "framework/State.h"
#include "framework/StateMember.h"
#include "framework/StateTable.h"

namespace Tessel {

// The switching and binding shared by StateMachine (a plain object) and MonoStateMachine (a
// scene component). Game code derives from one of those two, never from this class directly.
class StateMachineBase {
 public:
  StateMachineBase(const StateMachineBase&) = delete;
  StateMachineBase& operator=(const StateMachineBase&) = delete;

  State* CurrentState() const { return _state; }

  // Leaves the current state (its End runs) and enters newState (its Begin runs), inside the
  // call. Switching to the current state does nothing unless force is set; then it ends and
  // begins again. newState may be null: the machine is then left without a state.
  //
  // A switch asked for from a Begin callback runs to completion inside it. One asked for from
  // the End of the state being left also runs to completion there, without running that End a
  // second time, and wins over the switch that was leaving: the machine ends up in its target.
  void SwitchState(State* newState, bool force = false);

  // Runs the current state's Update once; nothing when there is no current state.
  void UpdateState();

  // Whether theState is the current one (by identity); false when there is no current state.
  bool IsState(const State* theState) const { return _state && _state == theState; }

 protected:
  StateMachineBase() = default;
  virtual ~StateMachineBase() = default;

  // Forgets the current state without running its End; PreviousState and NewState stay.
  void CleanState();

  // The state that was current before the last switch that left a state.
  State* PreviousState() const { return _previousState; }
  // The target of the last switch that left a state, set before the old state's End runs.
  State* NewState() const { return _newState; }

  // The machine class's states and state methods; a machine with states overrides it.
  virtual const StateTable& GetStateTable() const;

  // Names every state after its member and binds its callbacks to the State_<Name>... methods.
  void BindStates(bool honourSkipAutoInit);

 private:
  Function<> BoundMethod(const StateTable& table, const std::string& methodName);

  State* _state = nullptr;
  State* _previousState = nullptr;
  State* _newState = nullptr;
  State* _leaving = nullptr;  // the state whose End is running, if any
  unsigned _switchCount = 0;  // counts the switches that entered a state
};

}  // namespace Tessel
