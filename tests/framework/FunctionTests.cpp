/*
 * Exercises Function as a value: binding it to methods, lambdas and free functions, calling it,
 * testing it for emptiness, and comparing and copying it. The small Screen types record each call
 * in their fields, so a test binds a method, calls the Function and then reads the screen.
 * Equality is the subtle part: methods and free functions compare by what they run and on which
 * target, while lambdas compare by shared origin.
 */
#include "framework/Function.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tessel::Function;

struct Screen {
  int backs = 0;
  int lastDigit = -1;
  std::string text;
  void OnBack() { ++backs; }
  // Has the same signature as OnBack, so that two Functions on one screen can differ by method
  // alone.
  void OnOther() {}
  void OnDigit(int digit) { lastDigit = digit; }
  void Describe(int digit, const std::string& label) const {
    // The method is const so that binding a const member is covered. The cast lets it record the
    // result, which is allowed because the screen it is called on was not declared const.
    const_cast<Screen*>(this)->text = label + std::to_string(digit);
  }
  virtual void OnShown() { text = "screen"; }
  virtual ~Screen() = default;
};

struct StartScreen : Screen {
  void OnShown() override { text = "start"; }
};

int g_freeCalls = 0;
void FreeCallback() { ++g_freeCalls; }
void OtherFreeCallback() {}

TEST(FunctionTest, EmptyValuesAreTestable) {
  Function<> none;
  Function<int> alsoNone = nullptr;
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_FALSE(none);
  EXPECT_TRUE(none == nullptr);
  EXPECT_TRUE(alsoNone == Function<int>());
  // Binding a method to a null target yields an empty Function rather than one that fails when
  // called.
  Screen* nobody = nullptr;
  EXPECT_TRUE(Function<>(nobody, &Screen::OnBack).IsEmpty());
}

TEST(FunctionTest, CallsMethodsLambdasAndFreeFunctions) {
  Screen screen;
  Function<>(&screen, &Screen::OnBack)();
  Function<int>(&screen, &Screen::OnDigit)(7);
  Function<int, const std::string&>(&screen, &Screen::Describe)(3, "sum ");
  EXPECT_EQ(screen.backs, 1);
  EXPECT_EQ(screen.lastDigit, 7);
  EXPECT_EQ(screen.text, "sum 3");

  int total = 0;
  Function<int, int, int, int, int, int, int, int> eight = [&total](int a, int b, int c, int d,
                                                                    int e, int f, int g, int h) {
    total = a + b + c + d + e + f + g + h;
  };
  eight(1, 2, 3, 4, 5, 6, 7, 8);
  EXPECT_EQ(total, 36);

  // The counter is global and keeps its value between tests, so it is cleared before the call is
  // counted.
  g_freeCalls = 0;
  Function<> free = &FreeCallback;
  free();
  EXPECT_EQ(g_freeCalls, 1);
}

TEST(FunctionTest, VirtualMethodsDispatchOnTheTarget) {
  StartScreen start;
  // A pointer to a virtual member still dispatches on the object's real type, so naming the base
  // method runs the StartScreen override.
  Function<> shown(&start, &Screen::OnShown);
  shown();
  EXPECT_EQ(start.text, "start");
}

TEST(FunctionTest, EqualWhenTheSameMethodRunsOnTheSameTarget) {
  Screen a;
  Screen b;
  StartScreen start;
  const Function<> original(&a, &Screen::OnBack);

  struct Case {
    const char* what;
    Function<> other;
    bool equal;
  };
  const Case cases[] = {
      {"same method, same target, made again", Function<>(&a, &Screen::OnBack), true},
      {"a copy", original, true},
      {"same method, other target", Function<>(&b, &Screen::OnBack), false},
      {"other method, same target", Function<>(&a, &Screen::OnOther), false},
      {"empty", Function<>(), false},
      {"a lambda doing the same", Function<>([&a] { a.OnBack(); }), false},
      {"a free function", Function<>(&FreeCallback), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(original == c.other, c.equal) << c.what;
    // Compared in both directions, since the kinds on the two sides differ in several cases and
    // equality must not depend on which one is on the left.
    EXPECT_EQ(c.other == original, c.equal) << c.what;
  }

  // A derived target seen through a base method is the same target.
  EXPECT_TRUE(Function<>(&start, &Screen::OnShown) ==
              Function<>(static_cast<Screen*>(&start), &Screen::OnShown));
  EXPECT_TRUE(Function<>(&FreeCallback) == Function<>(&FreeCallback));
  EXPECT_FALSE(Function<>(&FreeCallback) == Function<>(&OtherFreeCallback));
}

TEST(FunctionTest, ALambdaEqualsItsCopiesOnly) {
  int calls = 0;
  auto body = [&calls] { ++calls; };
  Function<> first = body;
  Function<> copy = first;
  Function<> moved = std::move(copy);
  // Built from body again, so it wraps its own copy of the lambda. It would do the same thing as
  // first, but does not count as equal.
  Function<> separate = body;
  EXPECT_TRUE(first == moved);
  EXPECT_FALSE(first == separate);

  // Copies share one lambda, so its own state is shared too.
  int counter = 0;
  // counter is captured by value and changed inside the lambda. The first call sets calls to 1 and
  // the second, through the other Function, to 2; separate lambda copies would leave it at 1.
  Function<> counting = [counter, &calls]() mutable { calls = ++counter; };
  Function<> sharing = counting;
  counting();
  sharing();
  EXPECT_EQ(calls, 2);
}

TEST(FunctionTest, ACopyOutlivesTheOriginal) {
  Function<int> kept;
  int seen = 0;
  {
    std::string label = "digit";
    // label is captured by value because it goes out of scope before kept is called. Its 5 letters
    // plus the digit 2 give the 7 expected below.
    Function<int> original = [label, &seen](int digit) {
      seen = digit + static_cast<int>(label.size());
    };
    kept = original;
  }
  kept(2);
  EXPECT_EQ(seen, 7);
}

#ifndef NDEBUG
// Built only without NDEBUG, as the check that ends the process is expected in those builds alone.
TEST(FunctionDeathTest, CallingAnEmptyValueIsAProgrammerError) {
  Function<> none;
  EXPECT_DEATH(none(), "an empty Function was called");
}
#endif

}  // namespace
