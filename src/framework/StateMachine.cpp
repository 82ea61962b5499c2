/*
 * Edits the callback slots of a state after binding: a slot is read, combined with the new
 * callback or overwritten, and written back through the state's setters. The state itself runs
 * whatever the slot then holds.
 */
#include "framework/StateMachine.h"

#include <utility>

namespace Tessel {
namespace {

using EStateType = StateMachine::EStateType;

const Function<>* Slot(const State& state, EStateType type) {
  switch (type) {
    case EStateType::Begin:
      return &state.BeginAction();
    case EStateType::Update:
      return &state.UpdateAction();
    case EStateType::End:
      return &state.EndAction();
  }
  return nullptr;
}

void SetSlot(State& state, EStateType type, Function<> action) {
  switch (type) {
    case EStateType::Begin:
      state.SetBeginAction(std::move(action));
      break;
    case EStateType::Update:
      state.SetUpdateAction(std::move(action));
      break;
    case EStateType::End:
      state.SetEndAction(std::move(action));
      break;
  }
}

}  // namespace

std::string StateMachine::GetCurStateName() const {
  return CurrentState() ? CurrentState()->name : "None";
}

void StateMachine::InsertNewAction(State* state, Function<> newAction, EStateType type,
                                   EInsertType insertType) {
  if (!state || !newAction) return;
  const Function<>* slot = Slot(*state, type);
  if (!slot) return;
  if (!*slot) {
    SetSlot(*state, type, std::move(newAction));
    return;
  }
  // Copied out because slot points into the state, and SetSlot below overwrites what it points to.
  Function<> first = *slot;
  Function<> second = std::move(newAction);
  // With old A and new B, After runs A then B, and Before runs B then A.
  if (insertType != EInsertType::After) std::swap(first, second);
  SetSlot(*state, type, Function<>([first, second] {
    first();
    second();
  }));
}

// Unlike InsertNewAction, an empty newAction is stored too, which clears the slot.
void StateMachine::ReplaceOldAction(State* state, Function<> newAction, EStateType type) {
  if (!state) return;
  SetSlot(*state, type, std::move(newAction));
}

}  // namespace Tessel
