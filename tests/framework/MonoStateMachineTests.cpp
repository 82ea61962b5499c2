/*
 * Drives a state machine whose states and handler methods are listed in a StateTable. InitStates
 * has to run first: it names the states and ties the State_ methods to them, after which
 * SwitchState and UpdateState call those methods. The handlers write to log, so the tests can read
 * the order in which they ran.
 */
#include "framework/MonoStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace {

using Tessel::MonoStateMachine;
using Tessel::StateMember;
using Tessel::StateTable;

class DragMachine : public MonoStateMachine {
 public:
  StateMember idle;
  StateMember ondrag;
  // Holds no state object yet is listed in the table, so InitStates has to cope with an entry that
  // is null.
  StateMember never{nullptr};
  std::vector<std::string> log;

  using MonoStateMachine::PreviousState;

 private:
  void State_IdleBegin() { log.push_back("idle begin"); }
  void State_IdleEnd() { log.push_back("idle end"); }
  void State_OnDragBegin() { log.push_back("drag begin"); }
  void State_OnDragUpdate() { log.push_back("drag update"); }

  const StateTable& GetStateTable() const override {
    // Built on the first call and shared by all DragMachine objects. That works because it holds
    // member pointers, which are applied to a machine later, and no data of a single machine.
    static const StateTable table =
        StateTable::For<DragMachine>()
            .States({{"idle", &DragMachine::idle},
                     {"ondrag", &DragMachine::ondrag},
                     {"never", &DragMachine::never}})
            .Methods({{"State_IdleBegin", &DragMachine::State_IdleBegin},
                      {"State_IdleEnd", &DragMachine::State_IdleEnd},
                      {"State_OnDragBegin", &DragMachine::State_OnDragBegin},
                      {"State_OnDragUpdate", &DragMachine::State_OnDragUpdate}});
    return table;
  }
};

TEST(MonoStateMachineTest, BindsEveryStateEvenWhenAskedToSkip) {
  engine::Object object("Dragable");
  DragMachine& machine = object.AddComponent<DragMachine>();
  int custom = 0;
  machine.idle->SetSkipAutoInit(true);
  // Set before InitStates, which replaces it with State_IdleBegin despite the skip flag. That is
  // why custom stays 0 and the log has the begin entry.
  machine.idle->SetBeginAction([&] { ++custom; });
  machine.InitStates();

  EXPECT_EQ(machine.idle->name, "idle");
  machine.SwitchState(machine.idle);
  EXPECT_EQ(custom, 0);
  EXPECT_EQ(machine.log, (std::vector<std::string>{"idle begin"}));
}

TEST(MonoStateMachineTest, SwitchesAndTellsItsStateByIdentityOrExactName) {
  engine::Object object("Dragable");
  DragMachine& machine = object.AddComponent<DragMachine>();
  machine.InitStates();
  // InitStates binds the states but enters none, so the machine is in no state until the first
  // switch.
  EXPECT_FALSE(machine.IsState("idle"));
  EXPECT_FALSE(machine.IsState(machine.idle));

  machine.SwitchState(machine.idle);
  machine.SwitchState(machine.ondrag);
  machine.UpdateState();
  // The old state's end runs before the new state's begin. State_OnDragBegin serves the state
  // called ondrag, so binding methods ignores letter case, unlike IsState.
  EXPECT_EQ(machine.log,
            (std::vector<std::string>{"idle begin", "idle end", "drag begin", "drag update"}));
  EXPECT_TRUE(machine.IsState("ondrag"));
  EXPECT_FALSE(machine.IsState("OnDrag"));  // letter case counts here
  EXPECT_FALSE(machine.IsState("idle"));
  EXPECT_TRUE(machine.IsState(machine.ondrag));
  EXPECT_TRUE(machine.PreviousState() == machine.idle);

  // Switching to null leaves the current state without entering another, and IsState then answers
  // false for the name it matched before.
  machine.SwitchState(nullptr);
  EXPECT_FALSE(machine.IsState("ondrag"));
  EXPECT_EQ(machine.CurrentState(), nullptr);
}

}  // namespace
