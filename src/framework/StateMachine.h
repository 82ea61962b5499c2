#pragma once

#include <string>

#include "framework/StateMachineBase.h"

namespace Tessel {

// A state machine that is a plain object (the flow between screens, the game modes, the small
// per-stage machines). A machine lists its state members and its State_<Name>Begin / Update /
// End methods once in its state table; InitStates then names each state after its member and
// binds its callbacks to the methods whose names match when letter case is ignored. A missing
// method leaves that callback empty.
//
//   class LittleStateMachine : public Tessel::StateMachine {
//    public:
//     void Start() { InitStates(); SwitchState(cup); }
//
//    private:
//     Tessel::StateMember cup;
//     Tessel::StateMember tweezers;
//
//     void State_CupBegin();
//     void State_CupUpdate();
//     void State_TweezersBegin();
//
//     const Tessel::StateTable& GetStateTable() const override {
//       static const Tessel::StateTable table =
//           Tessel::StateTable::For<LittleStateMachine>()
//               .States({{"cup", &LittleStateMachine::cup},
//                        {"tweezers", &LittleStateMachine::tweezers}})
//               .Methods({{"State_CupBegin", &LittleStateMachine::State_CupBegin},
//                         {"State_CupUpdate", &LittleStateMachine::State_CupUpdate},
//                         {"State_TweezersBegin", &LittleStateMachine::State_TweezersBegin}});
//       return table;
//     }
//   };
//
// A machine derived from another machine adds .Inherit(Base::GetStateTable()) to its table.
// The owner then calls UpdateState once per frame.
class StateMachine : public StateMachineBase {
 public:
  enum class EStateType { Begin = 0, Update = 1, End = 2 };
  enum class EInsertType { Before = 0, After = 1 };

  StateMachine() = default;
  ~StateMachine() override = default;

  // Binds every state; a state whose SkipAutoInit is set is named but keeps its callbacks.
  // Callbacks inserted before this call are replaced.
  void InitStates() { BindStates(true); }

  // The current state's name, or "None" when there is no current state.
  std::string GetCurStateName() const;

 protected:
  // Chains newAction into one slot of state: After runs the old callback first, Before runs
  // newAction first. An empty slot simply becomes newAction; an empty newAction changes nothing.
  void InsertNewAction(State* state, Function<> newAction, EStateType type, EInsertType insertType);
  // Replaces one slot of state with newAction.
  void ReplaceOldAction(State* state, Function<> newAction, EStateType type);
};

}  // namespace Tessel
