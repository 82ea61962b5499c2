/*
 * Moves a machine between states and fills their callbacks from the state table. Callbacks may
 * switch again from inside a switch, so SwitchState can be re-entered; _leaving and _switchCount
 * let the outer call notice what a nested one did.
 */
#include "framework/StateMachineBase.h"

#include "engine/core/Log.h"

namespace Tessel {

void StateMachineBase::SwitchState(State* newState, bool force) {
  if (newState == _state && !force) return;
  if (State* old = _state) {
    _newState = newState;
    // A switch asked for by the End of the state being left does not end it again.
    if (old != _leaving) {
      // If A is left for B and A's End switches to C, the nested call enters C and raises the
      // count, so the outer call returns and B never begins. A nested switch to null counts too.
      unsigned before = _switchCount;
      State* outerLeaving = _leaving;
      _leaving = old;
      old->End();
      _leaving = outerLeaving;
      // The End switched elsewhere itself: that switch has already run to completion.
      if (_switchCount != before) return;
    }
    _previousState = old;
  }
  // Set before Begin runs, so a switch made inside Begin leaves this new state.
  _state = newState;
  ++_switchCount;
  if (newState) newState->Begin();
}

void StateMachineBase::UpdateState() {
  if (_state) _state->Update();
}

void StateMachineBase::CleanState() { _state = nullptr; }

const StateTable& StateMachineBase::GetStateTable() const {
  static const StateTable empty;
  return empty;
}

Function<> StateMachineBase::BoundMethod(const StateTable& table, const std::string& methodName) {
  const StateTable::MethodEntry* method = table.FindMethod(methodName);
  return method ? method->bind(*this) : Function<>();
}

void StateMachineBase::BindStates(bool honourSkipAutoInit) {
  const StateTable& table = GetStateTable();
  for (const std::string& method : table.MethodsOfNoState()) {
    engine::Log::Warning("StateMachine: " + table.ClassName() + " lists the method " + method +
                         ", which is the Begin, Update or End of none of its states");
  }
  for (const StateTable::StateEntry& entry : table.States()) {
    State* state = entry.member(*this).Get();
    if (!state) continue;
    state->name = entry.name;
    if (honourSkipAutoInit && state->SkipAutoInit()) continue;
    // The entry "cup" gives "State_cupBegin", which finds State_CupBegin because letter case is
    // ignored.
    const std::string prefix = "State_" + entry.name;
    state->SetBeginAction(BoundMethod(table, prefix + "Begin"));
    state->SetEndAction(BoundMethod(table, prefix + "End"));
    state->SetUpdateAction(BoundMethod(table, prefix + "Update"));
  }
}

}  // namespace Tessel
