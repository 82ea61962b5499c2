/*
 * Checks that SmallFunction behaves the same whether its callable is kept inside the object or on
 * the heap. Ownership is followed through a shared pointer that each counted callable holds: its
 * use count shows how many callables are alive after copies, moves and assignments. The other
 * cases cover what counts as empty and what happens to a callable's own state on a move.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SmallFunction.h"

namespace engine {
namespace {

using Small = SmallFunction<int(int)>;

// A callable that counts its living copies through a shared counter.
struct Counted {
  std::shared_ptr<int> alive;
  int add;
  int operator()(int x) const { return x + add; }
};
// The same, too big to be kept inside.
struct CountedLarge {
  std::shared_ptr<int> alive;
  int add;
  std::array<char, 200> padding{};
  int operator()(int x) const { return x + add; }
};

// The token itself counts as one, so the use count is the number of living callables plus one: 2
// with a alone, 3 once b is a copy.
template <typename Callable>
void ExpectOwnsAndCopiesLikeAValue() {
  auto token = std::make_shared<int>(0);
  {
    Small a = Callable{token, 5};
    EXPECT_EQ(token.use_count(), 2);
    Small b = a;  // a copy holds a callable of its own
    EXPECT_EQ(token.use_count(), 3);
    // The count stays at 3 because the callable changes owner and a gives up its own.
    Small c = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(token.use_count(), 3);
    EXPECT_EQ(b(1), 6);
    EXPECT_EQ(c(2), 7);
    // One callable goes and one comes, so the count is 3 again; an old one that leaked would make
    // it 4.
    b = c;  // copy-assigning drops what b held and copies c's
    EXPECT_EQ(token.use_count(), 3);
    c = nullptr;
    EXPECT_EQ(token.use_count(), 2);
    EXPECT_EQ(b(3), 8);
  }
  EXPECT_EQ(token.use_count(), 1) << "a held callable was not destroyed";
}

TEST(SmallFunctionTest, KeepsSmallCallablesInsideAndLargeOnesOnTheHeapAlike) {
  static_assert(Small::KeptInside<Counted>());
  static_assert(!Small::KeptInside<CountedLarge>());
  static_assert(Small::KeptInside<std::function<int(int)>>());
  ExpectOwnsAndCopiesLikeAValue<Counted>();
  ExpectOwnsAndCopiesLikeAValue<CountedLarge>();
}

int Twice(int x) { return 2 * x; }

TEST(SmallFunctionTest, IsEmptyWhenMadeFromNothingCallable) {
  std::function<int(int)> emptyStd;
  int (*nullPointer)(int) = nullptr;
  // An empty std::function and a null pointer are objects that could be stored like others, so
  // they have to be recognised as empty when wrapped. The last case is a SmallFunction of a
  // different type, which does not go through the ordinary move constructor.
  const Small cases[] = {Small(), Small(nullptr), Small(emptyStd), Small(nullPointer),
                         Small(SmallFunction<int(int), 16>())};
  for (const Small& made : cases) {
    EXPECT_FALSE(made);
    EXPECT_EQ(made(4), 0) << "an empty function answers a default value";
  }
  EXPECT_TRUE(Small(&Twice));
  EXPECT_EQ(Small(&Twice)(4), 8);
  EXPECT_EQ(Small(std::function<int(int)>(&Twice))(5), 10);
}

TEST(SmallFunctionTest, AMovedFunctionKeepsTheStateOfItsCallable) {
  std::string said;
  // The count lives inside the lambda. It is 1 after "a", and the moved function carries on from
  // there to 2; starting afresh would give "b1".
  SmallFunction<void(const std::string&)> say = [&said, count = 0](const std::string& word) mutable {
    said += word + std::to_string(++count);
  };
  say("a");
  auto moved = std::move(say);
  moved("b");
  EXPECT_EQ(said, "a1b2");
}

}  // namespace
}  // namespace engine
