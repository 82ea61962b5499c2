// A Function bound to something with a lifetime (a component, any trackable) forgets its target
// once the target is gone, so a holder that tests before calling never calls into freed memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Trackable.h"
#include "engine/tween/Tweens.h"
#include "framework/Function.h"

namespace {

using Tessel::Function;

// The interface carries no lifetime token of its own, so a Function bound through it must find out
// from the object behind the pointer when the target is gone.
struct IBackHandler {
  virtual ~IBackHandler() = default;
  virtual void OnBack() = 0;
};

// Component and IBackHandler are separate bases, so a handler pointer to a button refers to a
// different part of the object than a Component pointer does.
struct BackButton : engine::Component, IBackHandler {
  int presses = 0;
  void OnBack() override { ++presses; }
  void Press(int times) { presses += times; }
};

// A plain object with a lifetime token of its own.
struct Tracked : engine::Trackable {
  int presses = 0;
  void OnBack() { ++presses; }
};

class FunctionLifetimeTest : public ::testing::Test {
 protected:
  // Tweens are driven through static calls and outlive a test body, so they are reset here before
  // callbacks that capture a finished test's locals could run again.
  void TearDown() override { engine::Tweens::Reset(); }
  engine::Scene scene;
};

TEST_F(FunctionLifetimeTest, AFunctionReadsAsEmptyOnceItsTargetIsGone) {
  struct Case {
    const char* target;
    // Makes the target, binds a Function to it twice, and hands back the way to end the target.
    std::function<std::function<void()>(Function<>&, Function<>&, int*&)> make;
  };
  // The cases differ in how the target is reached and how it ends: a component destroyed with its
  // object, a component destroyed alone through its interface binding, and a heap object that is
  // simply deleted.
  const Case cases[] = {
      {"a component",
       [this](Function<>& a, Function<>& b, int*& presses) {
         auto& button = scene.CreateObject("button").AddComponent<BackButton>();
         a = Function<>(&button, &BackButton::OnBack);
         b = Function<>(&button, &BackButton::OnBack);
         presses = &button.presses;
         return std::function<void()>([&button] { engine::DestroyImmediate(&button.GetObject()); });
       }},
      {"a component seen through an interface",
       [this](Function<>& a, Function<>& b, int*& presses) {
         auto& button = scene.CreateObject("button").AddComponent<BackButton>();
         IBackHandler* handler = &button;
         a = Function<>(handler, &IBackHandler::OnBack);
         b = Function<>(handler, &IBackHandler::OnBack);
         presses = &button.presses;
         return std::function<void()>([&button] { engine::DestroyImmediate(&button); });
       }},
      {"a plain trackable",
       [](Function<>& a, Function<>& b, int*& presses) {
         // Owned by the returned closure: the delete there is the only one, so the test must call
         // it exactly once.
         auto* tracked = new Tracked;
         a = Function<>(tracked, &Tracked::OnBack);
         b = Function<>(tracked, &Tracked::OnBack);
         presses = &tracked->presses;
         return std::function<void()>([tracked] { delete tracked; });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Function<> bound, sameAgain;
    int* presses = nullptr;
    std::function<void()> end = c.make(bound, sameAgain, presses);
    ASSERT_TRUE(bound);
    EXPECT_TRUE(bound == sameAgain) << "the same method on the same target";
    bound();
    // The count is read before end runs, because presses points into the target and dangles
    // afterwards.
    EXPECT_EQ(*presses, 1);
    // Copied while the target is alive, to show that a copy loses its target along with the
    // Function it came from.
    Function<> copy = bound;
    end();
    EXPECT_TRUE(bound.IsEmpty());
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy == nullptr);
    // Two Functions with no live target compare equal, even though one of them was once bound.
    EXPECT_TRUE(bound == Function<>());
  }
}

TEST_F(FunctionLifetimeTest, ArgumentsStillReachALiveTarget) {
  auto& button = scene.CreateObject("button").AddComponent<BackButton>();
  Function<int> press(&button, &BackButton::Press);
  press(3);
  EXPECT_EQ(button.presses, 3);
  EXPECT_FALSE(press == Function<int>([](int) {}));
}

TEST_F(FunctionLifetimeTest, ATweenCallbackBoundToAGoneComponentIsSkipped) {
  auto& button = scene.CreateObject("button").AddComponent<BackButton>();
  float value = 0;
  int completes = 0;
  // OnComplete takes the Function whose target will be gone, so the end of the tween is counted
  // through OnKill instead.
  engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.1f)
      .OnComplete(Function<>(&button, &BackButton::OnBack))
      .OnKill([&completes] { ++completes; });
  // Comes before the first Update, so the button is already gone when the tween completes and the
  // callback has to be skipped.
  engine::DestroyImmediate(&button.GetObject());
  // Ten steps of 0.05 add up to 0.5, well past the 0.1 the tween was given, so it has finished
  // when value is checked.
  for (int i = 0; i < 10; ++i) engine::Tweens::Update(0.05f, 0.05f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(completes, 1) << "the tween ran to its end";
}

}  // namespace
