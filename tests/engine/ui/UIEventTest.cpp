// Listeners of a UI event: order, changes made while the event runs, and listeners whose owner
// is gone.
#include "engine/ui/UIEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

using Journal = std::vector<std::string>;

// Gives the owner test below a component to bind: one instance is called through its method, the
// other only lends its lifetime to a lambda.
struct Listener : engine::Component {
  // Must be set before a bound event is invoked, since the methods use it without a null check.
  Journal* journal = nullptr;
  void OnClick() { journal->push_back("component"); }
  void OnValue(int value) { journal->push_back("value " + std::to_string(value)); }
};

TEST(UIEventTest, ChangesDuringAnInvokeApplyAtOnceForRemovalsAndNextTimeForAdditions) {
  engine::UIEvent<> click;
  Journal journal;
  engine::UIEvent<>::ListenerId second = 0;
  click.AddListener([&] {
    journal.push_back("first");
    // The id is captured by reference, so this reads the value assigned after this listener was
    // added, not the initial 0.
    click.RemoveListener(second);
    click.AddListener([&] { journal.push_back("added"); });
  });
  second = click.AddListener([&] { journal.push_back("second"); });
  click.AddListener([&] { journal.push_back("third"); });
  click.Invoke();
  EXPECT_EQ(journal, (Journal{"first", "third"}));
  // Three were added, one was removed and one was added during the pass: 3 - 1 + 1 = 3.
  EXPECT_EQ(click.ListenerCount(), 3u);
  journal.clear();
  click.RemoveAllListeners();
  click.Invoke();
  EXPECT_TRUE(journal.empty());
}

TEST(UIEventTest, RemovingEveryListenerDuringAnInvokeStopsThePass) {
  engine::UIEvent<> click;
  Journal journal;
  click.AddListener([&] {
    journal.push_back("first");
    click.RemoveAllListeners();
  });
  click.AddListener([&] { journal.push_back("second"); });
  click.Invoke();
  EXPECT_EQ(journal, (Journal{"first"}));
}

TEST(UIEventTest, AnEventDestroyedByItsOwnListenerRunsNoMoreListeners) {
  auto click = std::make_unique<engine::UIEvent<>>();
  Journal journal;
  click->AddListener([&] {
    journal.push_back("first");
    // Frees the event while its Invoke is still on the stack, so the rest of that pass must not
    // depend on the event's own members.
    click.reset();
  });
  click->AddListener([&] { journal.push_back("second"); });
  click->Invoke();
  EXPECT_EQ(journal, (Journal{"first"}));
}

TEST(UIEventTest, AListenerThatFreesTheEventFinishesWithItsOwnStateIntact) {
  auto click = std::make_unique<engine::UIEvent<>>();
  Journal journal;
  auto word = std::make_shared<std::string>("kept");
  // The shared pointer is captured by value and so lives inside the callable. Reading it after the
  // reset works only if the running callable outlives the event that held it.
  click->AddListener([&journal, &click, word] {
    click.reset();
    journal.push_back(*word);
  });
  click->Invoke();
  EXPECT_EQ(journal, (Journal{"kept"}));
}

TEST(UIEventTest, AnInvokeFromInsideAListenerSeesTheChangesTheOuterPassMade) {
  engine::UIEvent<int> changed;
  Journal journal;
  engine::UIEvent<int>::ListenerId third = 0;
  changed.AddListener([&](int depth) {
    journal.push_back("first " + std::to_string(depth));
    // Only the call with depth 0 makes changes and invokes again; without this return the
    // recursion would not end.
    if (depth > 0) return;
    changed.RemoveListener(third);
    changed.AddListener([&](int inner) { journal.push_back("added " + std::to_string(inner)); });
    changed.Invoke(1);
  });
  changed.AddListener([&](int depth) { journal.push_back("second " + std::to_string(depth)); });
  third = changed.AddListener([&](int depth) { journal.push_back("third " + std::to_string(depth)); });
  changed.Invoke(0);
  // The inner pass starts after the changes, so it runs "added 1" and no third. The outer pass
  // then resumes with "second 0", skips the removed third, and leaves out the addition because it
  // came after that pass began.
  EXPECT_EQ(journal, (Journal{"first 0", "first 1", "second 1", "added 1", "second 0"}));
  EXPECT_EQ(changed.ListenerCount(), 3u);
  journal.clear();
  changed.Invoke(1);
  EXPECT_EQ(journal, (Journal{"first 1", "second 1", "added 1"}));
}

TEST(UIEventTest, AListenerOwnedByAComponentIsDroppedOnceTheComponentIsGone) {
  engine::Scene scene;
  Journal journal;
  engine::UIEvent<int> changed;
  auto& bound = scene.CreateObject("bound").AddComponent<Listener>();
  auto& owner = scene.CreateObject("owner").AddComponent<Listener>();
  bound.journal = &journal;
  changed.AddListener(&bound, &Listener::OnValue);
  // The owner is passed only to tie the lambda to its lifetime; its own journal stays null because
  // none of its methods is called.
  changed.AddListener(
      owner, [&journal](int value) { journal.push_back("owned " + std::to_string(value)); });
  changed.AddListener(
      [&journal](int value) { journal.push_back("free " + std::to_string(value)); });
  changed.Invoke(1);
  EXPECT_EQ(journal, (Journal{"value 1", "owned 1", "free 1"}));
  engine::DestroyImmediate(&bound.GetObject());
  // Destroys the component alone, while the line above destroys a whole object; either must end
  // the listener.
  engine::DestroyImmediate(&owner);
  journal.clear();
  changed.Invoke(2);
  EXPECT_EQ(journal, (Journal{"free 2"}));
  EXPECT_EQ(changed.ListenerCount(), 1u);
}

}  // namespace
