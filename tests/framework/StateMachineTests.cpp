/*
 * Checks a state machine whose states get their callbacks from a table of named members and
 * methods. InitStates reads that table and binds a method to a state when its name is "State_",
 * the state's name and Begin, Update or End, whatever the letter case. SwitchState then runs the
 * old state's end and the new one's begin, and UpdateState runs the current state's update. Test
 * machines write a line to a log in each bound method, so most tests compare the log with the
 * expected order. Tests that need a machine before binding use no fixture and call InitStates
 * themselves.
 */
#include "framework/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Tessel::State;
using Tessel::StateMachine;
using Tessel::StateMember;
using Tessel::StateTable;
using EStateType = StateMachine::EStateType;
using EInsertType = StateMachine::EInsertType;

// A machine shaped like the flow between screens. Its method names are spelled in several letter
// cases on purpose; the hooks let a test switch from inside a callback.
class FlowMachine : public StateMachine {
 public:
  using StateMachine::CleanState;
  using StateMachine::InsertNewAction;
  using StateMachine::NewState;
  using StateMachine::PreviousState;
  using StateMachine::ReplaceOldAction;

  // A state member already holds a state before InitStates, so callbacks and flags can be set on
  // it early; only its name and bound methods come later.
  StateMember checkscreen;
  StateMember startscreen;
  StateMember levelscreen;  // a begin callback only
  StateMember quiet;        // no state methods at all
  // Holds no state at all, though the table lists it. Binding has to pass over it without creating
  // a state or reading through the null.
  StateMember missing{nullptr};

  std::vector<std::string> log;
  // The hooks are empty unless a test sets them. The callbacks test them first because calling an
  // empty std::function throws.
  std::function<void()> onCheckBegin;
  std::function<void()> onCheckEnd;
  std::function<void()> onCheckUpdate;

  void Note(const std::string& line) { log.push_back(line); }

 private:
  void State_CheckScreenBegin() {
    // The line is noted before the hook runs, so whatever a switch inside the hook logs comes
    // after it.
    Note("check begin");
    if (onCheckBegin) onCheckBegin();
  }
  void State_CheckScreenUpdate() {
    Note("check update");
    if (onCheckUpdate) onCheckUpdate();
  }
  void State_CheckScreenEnd() {
    Note("check end");
    if (onCheckEnd) onCheckEnd();
  }
  void State_startscreenbegin() { Note("start begin"); }
  void STATE_STARTSCREENUPDATE() { Note("start update"); }
  void State_StartScreenEnd() { Note("start end"); }
  void State_LevelScreenBegin() {
    // Reads the previous state from inside the callback, which shows that the machine has updated
    // it before begin runs.
    Note("level begin, previous " + (PreviousState() ? PreviousState()->name : "none"));
  }
  // Close to a state method's name but not one: must never be bound.
  void State_CheckScreenBeginLater() { Note("wrong method"); }

  const StateTable& GetStateTable() const override {
    // Built once, at the first call, and shared by all machines of this class. It therefore holds
    // pointers to members, which each machine applies to itself, and no pointer to any one object.
    static const StateTable table =
        StateTable::For<FlowMachine>()
            .States({{"checkscreen", &FlowMachine::checkscreen},
                     {"startscreen", &FlowMachine::startscreen},
                     {"levelscreen", &FlowMachine::levelscreen},
                     {"quiet", &FlowMachine::quiet},
                     {"missing", &FlowMachine::missing}})
            .Methods({{"State_CheckScreenBeginLater", &FlowMachine::State_CheckScreenBeginLater},
                      {"State_CheckScreenBegin", &FlowMachine::State_CheckScreenBegin},
                      {"State_CheckScreenUpdate", &FlowMachine::State_CheckScreenUpdate},
                      {"State_CheckScreenEnd", &FlowMachine::State_CheckScreenEnd},
                      {"State_startscreenbegin", &FlowMachine::State_startscreenbegin},
                      {"STATE_STARTSCREENUPDATE", &FlowMachine::STATE_STARTSCREENUPDATE},
                      {"State_StartScreenEnd", &FlowMachine::State_StartScreenEnd},
                      {"State_LevelScreenBegin", &FlowMachine::State_LevelScreenBegin}});
    return table;
  }
};

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { flow.InitStates(); }
  FlowMachine flow;
};

using Log = std::vector<std::string>;

TEST(StateTest, StartsUnnamedWithEmptyCallbacks) {
  State state;
  EXPECT_EQ(state.name, "Unknow");
  // A callback converts to false when its slot is empty; later tests use this to see what was
  // bound.
  EXPECT_FALSE(state.BeginAction());
  EXPECT_FALSE(state.UpdateAction());
  EXPECT_FALSE(state.EndAction());
  EXPECT_FALSE(state.SkipAutoInit());
  state.Begin();  // nothing set: nothing runs, nothing breaks
  state.Update();
  state.End();
}

TEST(StateTest, ACallbackMayReplaceItsOwnSlotWhileRunning) {
  State state;
  int runs = 0;
  // The slot is emptied first and runs is counted afterwards through the lambda's capture, so
  // Begin must hold its own copy of the callback during the call. The second Begin finds an empty
  // slot, and runs stays at 1.
  state.SetBeginAction([&state, &runs] {
    state.SetBeginAction(nullptr);  // frees the lambda that is running, unless it was copied
    ++runs;
  });
  state.Begin();
  state.Begin();
  EXPECT_EQ(runs, 1);
}

TEST_F(StateMachineTest, BindingNamesStatesAfterTheirMembersAndIgnoresLetterCase) {
  EXPECT_EQ(flow.checkscreen->name, "checkscreen");
  EXPECT_EQ(flow.startscreen->name, "startscreen");
  EXPECT_EQ(flow.quiet->name, "quiet");
  EXPECT_EQ(flow.missing.Get(), nullptr);

  flow.SwitchState(flow.checkscreen);
  flow.UpdateState();
  flow.SwitchState(flow.startscreen);
  flow.UpdateState();
  flow.SwitchState(flow.quiet);
  // Leaving startscreen logs its end, and entering quiet adds nothing. The three startscreen
  // methods are spelled in three different letter cases, and all of them were bound.
  EXPECT_EQ(flow.log, (Log{"check begin", "check update", "check end", "start begin",
                           "start update", "start end"}));
}

TEST_F(StateMachineTest, MissingMethodsLeaveEmptyCallbacks) {
  EXPECT_TRUE(flow.levelscreen->BeginAction());
  EXPECT_FALSE(flow.levelscreen->UpdateAction());
  EXPECT_FALSE(flow.levelscreen->EndAction());
  EXPECT_FALSE(flow.quiet->BeginAction());

  flow.SwitchState(flow.quiet);
  flow.UpdateState();
  flow.SwitchState(flow.levelscreen);
  flow.UpdateState();
  flow.SwitchState(flow.quiet);
  // Five calls leave one line: levelscreen has only a begin, and quiet has no callbacks. A state
  // without callbacks still counts as current and as previous.
  EXPECT_EQ(flow.log, (Log{"level begin, previous quiet"}));
  EXPECT_TRUE(flow.IsState(flow.quiet));
}

TEST(StateMachineBindingTest, AMethodNameThatMatchesNoStateIsAWarningNamingItAndTheClass) {
  FlowMachine flow;
  // The capture has to exist before InitStates, which gives the warning. The table holds exactly
  // one method that fits no state, hence the count of 1.
  engine::LogCapture log;
  flow.InitStates();
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  const std::string& text = log.Entries().back().text;
  EXPECT_NE(text.find("State_CheckScreenBeginLater"), std::string::npos) << text;
  EXPECT_NE(text.find("FlowMachine"), std::string::npos) << text;
}

TEST(StateMachineBindingTest, AStateOutsideTheTableKeepsItsDefaultName) {
  FlowMachine flow;
  EXPECT_EQ(flow.checkscreen->name, "Unknow");  // not bound yet
  flow.InitStates();
  State stranger;
  EXPECT_EQ(stranger.name, "Unknow");
  // SwitchState takes any state, not only members listed in the table. Nothing has named this one,
  // so the machine reports the default name.
  flow.SwitchState(&stranger);
  EXPECT_EQ(flow.GetCurStateName(), "Unknow");
}

TEST_F(StateMachineTest, SwitchingReportsCurrentNewAndPreviousStates) {
  std::vector<std::string> seen;
  // While the end callback runs, the state being left is still the current one and the target is
  // already the new one, so the callback can see both.
  flow.onCheckEnd = [&] {
    seen.push_back(flow.CurrentState()->name + " -> " + flow.NewState()->name);
  };
  EXPECT_EQ(flow.GetCurStateName(), "None");
  EXPECT_FALSE(flow.IsState(flow.checkscreen));

  flow.SwitchState(flow.checkscreen);
  EXPECT_EQ(flow.PreviousState(), nullptr);  // no state was left
  // Entering a state when there was none sets neither the previous nor the new state; they record
  // a change from one state to another.
  EXPECT_EQ(flow.NewState(), nullptr);
  flow.SwitchState(flow.levelscreen);

  EXPECT_EQ(seen, (std::vector<std::string>{"checkscreen -> levelscreen"}));
  EXPECT_EQ(flow.log.back(), "level begin, previous checkscreen");
  EXPECT_EQ(flow.GetCurStateName(), "levelscreen");
  EXPECT_TRUE(flow.PreviousState() == flow.checkscreen);
  EXPECT_TRUE(flow.IsState(flow.levelscreen));
  EXPECT_FALSE(flow.IsState(flow.checkscreen));
}

TEST_F(StateMachineTest, SwitchingToTheCurrentStateRunsNothingUnlessForced) {
  flow.SwitchState(flow.checkscreen);
  flow.SwitchState(flow.startscreen);
  // Clears the lines of the setup, so that the log shows only what the repeated switches do.
  flow.log.clear();

  flow.SwitchState(flow.startscreen);
  EXPECT_TRUE(flow.log.empty());
  // The ignored switch must not touch the history either: otherwise startscreen would become its
  // own predecessor, as it does below when forced.
  EXPECT_TRUE(flow.PreviousState() == flow.checkscreen);

  // With true, the state is left and entered again, end before begin, and it becomes both the
  // previous and the new state.
  flow.SwitchState(flow.startscreen, true);
  EXPECT_EQ(flow.log, (Log{"start end", "start begin"}));
  EXPECT_TRUE(flow.PreviousState() == flow.startscreen);
  EXPECT_TRUE(flow.NewState() == flow.startscreen);
}

TEST_F(StateMachineTest, SwitchingToNoStateEndsTheCurrentOne) {
  flow.SwitchState(flow.checkscreen);
  flow.SwitchState(nullptr);
  EXPECT_EQ(flow.log, (Log{"check begin", "check end"}));
  EXPECT_EQ(flow.GetCurStateName(), "None");
  EXPECT_EQ(flow.CurrentState(), nullptr);
  EXPECT_FALSE(flow.IsState(flow.checkscreen));
  // Asking for null gives false even while there is no state, so it can't serve as a test for "no
  // state"; CurrentState can.
  EXPECT_FALSE(flow.IsState(nullptr));
  EXPECT_TRUE(flow.PreviousState() == flow.checkscreen);
  // Switching to null is a full change: it runs the end, records checkscreen as previous and null
  // as new. CleanState below does none of these.
  EXPECT_EQ(flow.NewState(), nullptr);

  flow.UpdateState();
  flow.SwitchState(nullptr);  // already without a state: nothing
  EXPECT_EQ(flow.log.size(), 2u);
}

TEST_F(StateMachineTest, CleanStateForgetsTheStateWithoutEndingIt) {
  flow.SwitchState(flow.checkscreen);
  flow.SwitchState(flow.startscreen);
  // Only the current state is dropped. The previous and new states keep their values from the last
  // switch, checkscreen and startscreen.
  flow.CleanState();
  EXPECT_EQ(flow.GetCurStateName(), "None");
  flow.UpdateState();
  EXPECT_EQ(flow.log.back(), "start begin");  // no "start end", no update
  EXPECT_TRUE(flow.PreviousState() == flow.checkscreen);
  EXPECT_TRUE(flow.NewState() == flow.startscreen);

  // Entering a state from none leaves both as they were.
  flow.SwitchState(flow.levelscreen);
  EXPECT_TRUE(flow.PreviousState() == flow.checkscreen);
  EXPECT_TRUE(flow.NewState() == flow.startscreen);
}

TEST_F(StateMachineTest, ASwitchFromABeginCallbackRunsToCompletionInside) {
  // The inner switch ends checkscreen while its begin is still running and enters startscreen
  // before it returns. The note after it proves that the switch was not put off until the callback
  // was over.
  flow.onCheckBegin = [&] {
    flow.SwitchState(flow.startscreen);
    flow.Note("inner switch returned in " + flow.GetCurStateName());
  };
  // Starting from quiet makes the outer switch a change between two states, so the outer one
  // records quiet as previous before the inner one records checkscreen.
  flow.SwitchState(flow.quiet);
  flow.SwitchState(flow.checkscreen);
  EXPECT_EQ(flow.log, (Log{"check begin", "check end", "start begin",
                           "inner switch returned in startscreen"}));
  // Once the begin callback returns, the outer switch must not set the current or previous state
  // again, or it would undo the inner one.
  EXPECT_EQ(flow.GetCurStateName(), "startscreen");
  EXPECT_TRUE(flow.PreviousState() == flow.checkscreen);
}

TEST_F(StateMachineTest, ASwitchFromAnEndCallbackEndsTheStateOnceAndWins) {
  // The inner switch starts while checkscreen is still current. If it ran the end callback again,
  // the two would call each other without end.
  flow.onCheckEnd = [&] { flow.SwitchState(flow.levelscreen); };
  flow.SwitchState(flow.checkscreen);
  flow.SwitchState(flow.startscreen);
  // The log has one "check end" and no "start begin": the outer switch to startscreen gives way to
  // the switch made during the end callback.
  EXPECT_EQ(flow.log, (Log{"check begin", "check end", "level begin, previous checkscreen"}));
  EXPECT_EQ(flow.GetCurStateName(), "levelscreen");
  EXPECT_TRUE(flow.PreviousState() == flow.checkscreen);

  // The machine goes on normally afterwards.
  flow.log.clear();
  flow.SwitchState(flow.startscreen);
  // levelscreen has no end callback, so the new begin is the only line. It also shows that no mark
  // of the nested switch is left behind to block later ones.
  EXPECT_EQ(flow.log, (Log{"start begin"}));
  EXPECT_TRUE(flow.PreviousState() == flow.levelscreen);
}

TEST_F(StateMachineTest, ASwitchInsideUpdateTakesEffectAtOnce) {
  flow.onCheckUpdate = [&] { flow.SwitchState(flow.startscreen); };
  flow.SwitchState(flow.checkscreen);
  // Startscreen is entered within this call but not updated in it: the log stops at "start begin",
  // and its first update comes with the next UpdateState.
  flow.UpdateState();
  EXPECT_EQ(flow.GetCurStateName(), "startscreen");
  EXPECT_EQ(flow.log, (Log{"check begin", "check update", "check end", "start begin"}));
  flow.UpdateState();
  EXPECT_EQ(flow.log.back(), "start update");
}

TEST(StateMachineBindingTest, SkipAutoInitKeepsCallbacksButStillNames) {
  FlowMachine flow;
  int custom = 0;
  // The flag has to be set before InitStates, which reads it while binding.
  flow.checkscreen->SetSkipAutoInit(true);
  flow.checkscreen->SetBeginAction([&] { ++custom; });
  // The 100 makes a surviving callback easy to tell: custom would end at 101 instead of 1.
  flow.startscreen->SetBeginAction([&] { custom += 100; });  // not skipped: replaced
  flow.InitStates();

  EXPECT_EQ(flow.checkscreen->name, "checkscreen");
  // Skipping covers all the slots of the state, not just the filled one: the end method exists in
  // the table but isn't bound, so leaving checkscreen logs nothing.
  EXPECT_FALSE(flow.checkscreen->EndAction());
  flow.SwitchState(flow.checkscreen);
  flow.SwitchState(flow.startscreen);
  EXPECT_EQ(custom, 1);
  EXPECT_EQ(flow.log, (Log{"start begin"}));
}

TEST(StateMachineBindingTest, InitStatesErasesCallbacksInsertedBefore) {
  FlowMachine flow;
  int inserted = 0;
  // The quiet state has no methods, so its slot must be emptied by InitStates, while the slot of
  // checkscreen is overwritten with the bound method. Actions meant to last are therefore inserted
  // after InitStates.
  flow.InsertNewAction(
      flow.quiet, [&] { ++inserted; }, EStateType::Begin, EInsertType::After);
  flow.InsertNewAction(
      flow.checkscreen, [&] { ++inserted; }, EStateType::Begin, EInsertType::After);
  EXPECT_TRUE(flow.quiet->BeginAction());
  flow.InitStates();
  EXPECT_FALSE(flow.quiet->BeginAction());
  flow.SwitchState(flow.quiet);
  flow.SwitchState(flow.checkscreen);
  EXPECT_EQ(inserted, 0);
  EXPECT_EQ(flow.log, (Log{"check begin"}));
}

TEST_F(StateMachineTest, InsertNewActionChainsBeforeOrAfterTheBoundMethod) {
  flow.InsertNewAction(
      flow.checkscreen, [&] { flow.Note("after 1"); }, EStateType::Begin, EInsertType::After);
  // The new action is put around everything already in the slot, not next to the bound method
  // alone. The slot goes from "check begin, after 1" to "before, check begin, after 1", and the
  // next insertion adds "after 2" at the very end.
  flow.InsertNewAction(
      flow.checkscreen, [&] { flow.Note("before"); }, EStateType::Begin, EInsertType::Before);
  flow.InsertNewAction(
      flow.checkscreen, [&] { flow.Note("after 2"); }, EStateType::Begin, EInsertType::After);
  // Each slot has a chain of its own: the insertions into end and update leave the begin chain as
  // it is.
  flow.InsertNewAction(
      flow.checkscreen, [&] { flow.Note("end first"); }, EStateType::End, EInsertType::Before);
  flow.InsertNewAction(
      flow.checkscreen, [&] { flow.Note("update last"); }, EStateType::Update, EInsertType::After);
  // An empty slot simply takes the new action.
  flow.InsertNewAction(
      flow.quiet, [&] { flow.Note("quiet begin"); }, EStateType::Begin, EInsertType::Before);

  flow.SwitchState(flow.checkscreen);
  flow.UpdateState();
  flow.SwitchState(flow.quiet);
  EXPECT_EQ(flow.log, (Log{"before", "check begin", "after 1", "after 2", "check update",
                           "update last", "end first", "check end", "quiet begin"}));
}

TEST_F(StateMachineTest, ChainingIgnoresUnknownSlotsEmptyActionsAndNoState) {
  // Keeps a copy of the bound callback, to show by comparison below that the slot still holds the
  // same one and was not wrapped in a chain.
  const auto bound = flow.checkscreen->BeginAction();
  int runs = 0;
  // The cast makes a value that names none of the three slots; the call must leave all of them
  // alone instead of falling back to one.
  flow.InsertNewAction(
      flow.checkscreen, [&] { ++runs; }, static_cast<EStateType>(3), EInsertType::After);
  // An empty action must not be chained either, since the chain would then call an empty callback.
  flow.InsertNewAction(flow.checkscreen, nullptr, EStateType::Begin, EInsertType::After);
  flow.InsertNewAction(
      nullptr, [&] { ++runs; }, EStateType::Begin, EInsertType::After);
  flow.ReplaceOldAction(
      flow.checkscreen, [&] { ++runs; }, static_cast<EStateType>(-1));
  flow.ReplaceOldAction(
      nullptr, [&] { ++runs; }, EStateType::Begin);
  EXPECT_TRUE(flow.checkscreen->BeginAction() == bound);
  flow.SwitchState(flow.checkscreen);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(flow.log, (Log{"check begin"}));
}

TEST_F(StateMachineTest, ReplaceOldActionReplacesTheChosenSlot) {
  // One case per slot; in each, "new" takes the place of one bound line and the other two stay.
  struct Case {
    EStateType type;
    Log expected;
  };
  const Case cases[] = {
      {EStateType::Begin, {"new", "check update", "check end"}},
      {EStateType::Update, {"check begin", "new", "check end"}},
      {EStateType::End, {"check begin", "check update", "new"}},
  };
  for (const Case& c : cases) {
    // A new machine for each case, since a replaced slot would carry over into the next one.
    FlowMachine machine;
    machine.InitStates();
    machine.ReplaceOldAction(
        machine.checkscreen, [&machine] { machine.Note("new"); }, c.type);
    machine.SwitchState(machine.checkscreen);
    machine.UpdateState();
    // Switching to no state runs the end callback without adding lines from another state.
    machine.SwitchState(nullptr);
    EXPECT_EQ(machine.log, c.expected) << static_cast<int>(c.type);
  }
  // Replacing with null empties the slot, whereas inserting null changes nothing.
  flow.ReplaceOldAction(flow.checkscreen, nullptr, EStateType::Begin);
  EXPECT_FALSE(flow.checkscreen->BeginAction());
}

TEST(StateMachineBindingTest, EachMachineBindsToItselfThroughOneSharedTable) {
  FlowMachine first;
  FlowMachine second;
  first.InitStates();
  second.InitStates();
  // Both machines are bound before either is used. If binding stored the object in the shared
  // table, the later InitStates would redirect the callbacks of the first.
  second.SwitchState(second.checkscreen);
  EXPECT_TRUE(first.log.empty());
  EXPECT_EQ(second.log, (Log{"check begin"}));
  // Bound callbacks of different machines are different callbacks.
  EXPECT_FALSE(first.checkscreen->BeginAction() == second.checkscreen->BeginAction());
}

// A stage base class with its own states, and a stage that adds one and overrides a method.
class StageBase : public StateMachine {
 public:
  StateMember idle;
  std::vector<std::string> log;

 protected:
  void State_IdleBegin() { log.push_back("base idle begin"); }
  // Virtual, so the base's table entry reaches an override: calling through a member pointer picks
  // the version of the actual object.
  virtual void State_IdleEnd() { log.push_back("base idle end"); }
  // Not virtual, so a derived class can only take its place through an entry of its own in the
  // table.
  void State_IdleUpdate() { log.push_back("base idle update"); }

  const StateTable& GetStateTable() const override {
    static const StateTable table =
        StateTable::For<StageBase>()
            .States({{"idle", &StageBase::idle}})
            .Methods({{"State_IdleBegin", &StageBase::State_IdleBegin},
                      {"State_IdleEnd", &StageBase::State_IdleEnd},
                      {"State_IdleUpdate", &StageBase::State_IdleUpdate}});
    return table;
  }
};

class DragStage : public StageBase {
 public:
  StateMember ondrag;

 private:
  void State_OnDragBegin() { log.push_back("drag begin"); }
  // Needs no entry in this class's table, because the inherited entry already leads here.
  void State_IdleEnd() override { log.push_back("stage idle end"); }
  // For C++ this is a separate method, as the letter case differs. For binding the two names are
  // equal, and the entry of the derived class wins.
  void State_IDLEUpdate() { log.push_back("stage idle update"); }

  const StateTable& GetStateTable() const override {
    // The base's table is fetched with a qualified call, which bypasses virtual dispatch. An
    // unqualified one would come back to this method while its static table is still being built.
    static const StateTable table =
        StateTable::For<DragStage>()
            .Inherit(StageBase::GetStateTable())
            .States({{"ondrag", &DragStage::ondrag}})
            .Methods({{"State_OnDragBegin", &DragStage::State_OnDragBegin},
                      {"State_IDLEUpdate", &DragStage::State_IDLEUpdate}});
    return table;
  }
};

TEST(StateMachineBindingTest, BaseClassStatesAndMethodsAreBound) {
  DragStage stage;
  stage.InitStates();
  EXPECT_EQ(stage.idle->name, "idle");
  EXPECT_EQ(stage.ondrag->name, "ondrag");

  stage.SwitchState(stage.idle);
  stage.UpdateState();
  stage.SwitchState(stage.ondrag);
  // The base's begin; the override of its virtual end; the stage's own update wins over the
  // base's method of the same name.
  EXPECT_EQ(stage.log,
            (Log{"base idle begin", "stage idle update", "stage idle end", "drag begin"}));
}

}  // namespace
