// A tween's block is reused by the next tween of its size once the first is collected, and a
// sequence's lists by the next sequence: what is made there must run as a fresh one does, and
// the old handle must stay dead.
#include <algorithm>
#include <utility>

#include "TweenFixture.h"

using engine::Ease;
using engine::Tween;
using engine::Tweens;

namespace {

TEST_F(TweenTest, ATweenMadeInACollectedTweensBlockRunsAsAFreshOne) {
  // One course (a delay, two loops), with the callbacks and the value seen after each frame;
  // `old`, when given, is told to stop half-way: a dead handle must not reach the new tween.
  auto play = [&](Tween& made, const void** block, Tween* old) {
    value = 0;
    events.clear();
    made = Record(FloatTween(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2));
    *block = made.Core();
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame) {
      if (old && frame == 2) old->Kill();
      Step(0.5f);
      seen.push_back(value);
    }
    return std::make_pair(events, seen);
  };
  Tween first, second;
  const void* firstBlock = nullptr;
  const void* secondBlock = nullptr;
  const auto fresh = play(first, &firstBlock, nullptr);
  ASSERT_FALSE(first.IsActive());
  const auto again = play(second, &secondBlock, &first);
  ASSERT_EQ(secondBlock, firstBlock) << "the block was not reused";
  EXPECT_EQ(again, fresh) << "the tween in the reused block ran otherwise than a fresh one";
  auto count = [&](const char* name) { return std::count(fresh.first.begin(), fresh.first.end(), name); };
  EXPECT_EQ(count("start"), 1);
  EXPECT_EQ(count("step"), 2);
  EXPECT_EQ(count("complete"), 1);
  EXPECT_EQ(count("kill"), 1);
}

// A sequence made after one was collected takes its block and its lists: none of the old
// children or callbacks may come with them.
TEST_F(TweenTest, ASequenceMadeInACollectedSequencesBlockHasNoneOfItsChildren) {
  int oldCalls = 0;
  engine::Sequence first = Tweens::NewSequence();
  first.Append(FloatTween(3, 1));
  first.AppendCallback([&] { ++oldCalls; });
  const void* block = first.Core();
  first.Kill();
  Step(0.0f);

  value = 0;
  engine::Sequence second = Tweens::NewSequence();
  ASSERT_EQ(static_cast<const void*>(second.Core()), block) << "the block was not reused";
  second.Append(FloatTween(8, 1).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(second.Duration(), 1) << "the old sequence's child is still in it";
  Step(1.0f);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_EQ(oldCalls, 0);
}

}  // namespace
