/*
 * Exercises sequences: lists of steps that are ticked from outside and kept, per owner and name,
 * in one shared list of active sequences. A tick runs the step the sequence stands at; the step's
 * return value tells whether the sequence may move on, and the tick itself returns true once the
 * sequence has ended and left the list. Since the list is shared by the whole process, the fixture
 * demands that it is empty before and after a test. A test whose steps never finish therefore has
 * to reset its owner before it returns.
 */
#include "framework/ExtensionSequenceContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Tessel::ExtensionSequenceContainer;
using Tessel::SequenceObj;
using Tessel::SequenceSupport;
using Tessel::SequenceTask;

// SequenceSupport gives the owner its hash code, under which the container files its sequences;
// the log only records which steps ran.
struct Owner : SequenceSupport {
  std::vector<std::string> log;
};

class SequenceTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so sequences left over by one test
  // can't distort the counts of the next.
  void SetUp() override { ASSERT_TRUE(ExtensionSequenceContainer::ActiveSequences().empty()); }
  void TearDown() override { EXPECT_TRUE(ExtensionSequenceContainer::ActiveSequences().empty()); }

  static size_t Running() { return ExtensionSequenceContainer::ActiveSequences().size(); }
};

TEST_F(SequenceTest, AStepThatIsNotDoneRunsAgainNextTick) {
  Owner owner;
  int waits = 0;
  // The first step gives false, false, true on ticks one to three, so it is entered three times
  // before the sequence moves on.
  const std::vector<SequenceTask> steps = {
      [&](SequenceObj&) { return ++waits == 3; },
      [&](SequenceObj& seq) {
        owner.log.push_back("last");
        return seq.Finish();
      },
  };
  EXPECT_FALSE(ExtensionSequenceContainer::TickSequence(owner, "intro", steps));
  EXPECT_FALSE(ExtensionSequenceContainer::TickSequence(owner, "intro", steps));
  // This tick completes the first step, yet the second waits for the next tick: the result is
  // still false and the log is still empty.
  EXPECT_FALSE(ExtensionSequenceContainer::TickSequence(owner, "intro", steps));
  EXPECT_EQ(waits, 3);
  EXPECT_TRUE(owner.log.empty());
  EXPECT_EQ(Running(), 1u);
  EXPECT_TRUE(ExtensionSequenceContainer::TickSequence(owner, "intro", steps));
  EXPECT_EQ(owner.log, (std::vector<std::string>{"last"}));
  EXPECT_EQ(Running(), 0u);

  // Ticking it again after its end starts it afresh.
  EXPECT_FALSE(ExtensionSequenceContainer::TickSequence(owner, "intro", steps));
  // The restart runs the first step again, and waits goes from 3 to 4. The step compares with
  // exactly 3, so it would now wait forever, and only the reset empties the list for TearDown.
  EXPECT_EQ(waits, 4);
  ExtensionSequenceContainer::ResetAllSequences(owner);
}

TEST_F(SequenceTest, JumpToSkipsSteps) {
  Owner owner;
  // Builds a step that logs its line and is done at once. The line is captured by value because
  // the parameter is gone by the time the step runs.
  auto note = [&owner](const char* line) {
    return [&owner, line](SequenceObj&) {
      owner.log.push_back(line);
      return true;
    };
  };
  const std::vector<SequenceTask> steps = {
      [&](SequenceObj& seq) {
        owner.log.push_back("0");
        // The target is an index into the step list, counted from 0, so the step noting "1" is
        // passed over and "2" follows.
        return seq.JumpTo(2);
      },
      note("1"),
      note("2"),
      [&](SequenceObj& seq) {
        owner.log.push_back("3");
        return seq.Finish();
      },
  };
  // Only the Finish in the last step ends this loop; the number of ticks it takes is left open.
  while (!ExtensionSequenceContainer::TickSequence(owner, "jump", steps)) {
  }
  EXPECT_EQ(owner.log, (std::vector<std::string>{"0", "2", "3"}));
}

TEST_F(SequenceTest, OwnersKeepSeparateProgressUnderTheSameName) {
  Owner first;
  Owner second;
  // The hash code is what keeps the two "fly" sequences apart, as their names are equal.
  EXPECT_NE(first.SequenceHashCode(), second.SequenceHashCode());
  std::vector<std::string> seen;
  const auto steps = [&seen](const char* who) {
    return std::vector<SequenceTask>{
        [&seen, who](SequenceObj&) {
          seen.push_back(std::string(who) + " 0");
          return true;
        },
        [&seen, who](SequenceObj& seq) {
          seen.push_back(std::string(who) + " 1");
          return seq.Finish();
        },
    };
  };
  auto firstSteps = steps("first");
  auto secondSteps = steps("second");
  ExtensionSequenceContainer::TickSequence(first, "fly", firstSteps);
  ExtensionSequenceContainer::TickSequence(second, "fly", secondSteps);
  EXPECT_EQ(Running(), 2u);
  // Ending the first owner's sequence removes that one entry; the second owner's stays at its own
  // step 1, and the next tick finishes it.
  EXPECT_TRUE(ExtensionSequenceContainer::TickSequence(first, "fly", firstSteps));
  EXPECT_EQ(Running(), 1u);
  EXPECT_TRUE(ExtensionSequenceContainer::TickSequence(second, "fly", secondSteps));
  EXPECT_EQ(seen, (std::vector<std::string>{"first 0", "second 0", "first 1", "second 1"}));
}

TEST_F(SequenceTest, ResettingAnOwnerRemovesOnlyItsSequences) {
  // A step that is never done keeps its sequence in the list until a reset or the end of its owner
  // removes it.
  const std::vector<SequenceTask> waitForever = {[](SequenceObj&) { return false; }};
  // Orders of starting, by owner index; owner 0 is reset each time.
  const std::vector<std::vector<int>> orders = {
      {0, 0, 1},        // adjacent at the front
      {1, 0, 0},        // adjacent at the back
      {0, 1, 0, 0, 1},  // scattered and adjacent
      {1, 1},           // none of its own
  };
  for (const auto& order : orders) {
    Owner owners[2];
    int started = 0;
    for (int index : order) {
      // The running number makes each name new ("s0", "s1", ...), so each tick starts another
      // sequence instead of ticking one that is already there.
      ExtensionSequenceContainer::TickSequence(owners[index], "s" + std::to_string(started++),
                                               waitForever);
    }
    ExtensionSequenceContainer::ResetAllSequences(owners[0]);
    size_t others = 0;
    for (int index : order) others += index == 1 ? 1 : 0;
    // For the order 0, 1, 0, 0, 1 five sequences start and two must remain. Neighbouring entries
    // of one owner matter because removing while walking a list can easily step over the next
    // entry.
    ASSERT_EQ(Running(), others);
    for (const auto& sequence : ExtensionSequenceContainer::ActiveSequences()) {
      // The count alone would also fit if the wrong sequences had been removed, so the owner of
      // each one left is checked too.
      EXPECT_EQ(sequence->HashCode(), owners[1].SequenceHashCode());
    }
    ExtensionSequenceContainer::ResetAllSequences(owners[1]);
  }
}

TEST_F(SequenceTest, ADestroyedOwnerTakesItsSequencesAlong) {
  const std::vector<SequenceTask> waitForever = {[](SequenceObj&) { return false; }};
  Owner kept;
  ExtensionSequenceContainer::TickSequence(kept, "a", waitForever);
  {
    Owner gone;
    ExtensionSequenceContainer::TickSequence(gone, "a", waitForever);
    // The copy needs a hash code of its own: with a shared one, the end of either object would
    // take the other's sequences along. Copying starts no sequence, so the count stays at 2.
    Owner copy = gone;  // a copy is another owner
    EXPECT_NE(copy.SequenceHashCode(), gone.SequenceHashCode());
    EXPECT_EQ(Running(), 2u);
  }
  EXPECT_EQ(Running(), 1u);
  ExtensionSequenceContainer::ResetAllSequences(kept);
}

TEST_F(SequenceTest, AStepMayResetItsOwnSequences) {
  Owner owner;
  const std::vector<SequenceTask> waitForever = {[](SequenceObj&) { return false; }};
  // A second, waiting sequence shows that the reset clears the owner's whole set, not just the
  // sequence whose step is running.
  ExtensionSequenceContainer::TickSequence(owner, "other", waitForever);
  const std::vector<SequenceTask> steps = {[&owner](SequenceObj& seq) {
    // This removes the running sequence from the list in the middle of its own step. The step
    // still uses seq afterwards, so the object has to outlive its removal until the tick returns.
    ExtensionSequenceContainer::ResetAllSequences(owner);
    return seq.Finish();
  }};
  EXPECT_TRUE(ExtensionSequenceContainer::TickSequence(owner, "reset", steps));
  EXPECT_EQ(Running(), 0u);
}

TEST_F(SequenceTest, RunningPastTheLastStepIsLoggedAndEnds) {
  engine::LogCapture capture;
  Owner owner;
  const std::vector<SequenceTask> steps = {[](SequenceObj&) { return true; }};
  EXPECT_FALSE(ExtensionSequenceContainer::TickSequence(owner, "short", steps));
  // The first tick moved the sequence on to index 1, which a list of one step doesn't have. This
  // tick logs the error and reports the end, so a caller looping until true doesn't hang.
  EXPECT_TRUE(ExtensionSequenceContainer::TickSequence(owner, "short", steps));
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::Error, "Sequence \"short\" has no step 1; it ends here."));
}

// Ticks a sequence object directly, without the container, which would start a finished sequence
// afresh. Here the second tick still returns true but leaves runs at 1.
TEST(SequenceObjTest, AFinishedSequenceRunsNothingMore) {
  SequenceObj sequence("done", 1);
  int runs = 0;
  const std::vector<SequenceTask> steps = {[&runs](SequenceObj& seq) {
    ++runs;
    return seq.Finish();
  }};
  EXPECT_TRUE(sequence.Tick(steps));
  EXPECT_TRUE(sequence.Tick(steps));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(sequence.TaskName(), "done");
  EXPECT_EQ(sequence.HashCode(), 1);
}

}  // namespace
