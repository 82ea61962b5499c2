/*
 * Drives a scene one headless frame at a time and compares the component callbacks with an
 * expected journal. Recorder components append a labelled line for the callbacks they get, so a
 * test builds objects, steps or destroys, then reads the journal. Awake and OnEnable come at once
 * when a component joins an active object in a scene, while Start and the ticks wait for
 * StepHeadless. OnDisable and OnDestroy come at the end of the frame after Destroy, or inside the
 * call with DestroyImmediate. Refs are checked as well, since they must turn empty once their
 * target is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/Recorder.h"

using engine::Object;
using engine::Ref;
using engine::Scene;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  // Time is static and outlives a fixture, so it is reset before each test; the frame in which the
  // first fixed step falls depends on it.
  void SetUp() override { engine::Time::Reset(); }
  Journal journal;  // outlives the scene, whose teardown still writes to it
  Scene scene;
  engine::App app{scene};
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  Object& object = scene.CreateObject("a");
  object.AddComponent<Recorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  app.StepHeadless();
  app.StepHeadless();
  // 1/60 s frames: the first fixed step comes in the second frame.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.FixedUpdate",
                              "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
  Object& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  Object& child = parent.CreateChild("child");
  // The child's own flag is still on; the inactive parent alone holds back Awake.
  child.AddComponent<Recorder>(&journal, "child");
  app.StepHeadless();
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(journal.back(), "child.OnDisable");
  journal.clear();
  app.StepHeadless();
  EXPECT_TRUE(journal.empty()) << "an inactive object is not ticked";
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNeverEnabledOrTicked) {
  Object& object = scene.CreateObject("a");
  // Switched off before the component is added: on an active object AddComponent would run
  // OnEnable at once, before SetEnabled(false) could stop it.
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>(&journal, "a");
  recorder.SetEnabled(false);
  object.SetActive(true);
  app.StepHeadless();
  EXPECT_EQ(journal, (Journal{"a.Awake"}));
  recorder.SetEnabled(true);
  app.StepHeadless();
  // This is the second frame, so a fixed step falls due; Start still comes before it and before
  // Update.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update"}));
}

TEST_F(LifecycleTest, OnlyComponentsThatAskAreTicked) {
  Object& object = scene.CreateObject("a");
  object.AddComponent<Recorder>(&journal, "quiet", engine::Tick::None);
  object.AddComponent<Recorder>(&journal, "fixed", engine::Tick::FixedUpdate);
  // No fixed step falls in the first frame and one in each of the next two, hence two lines from
  // three frames.
  for (int i = 0; i < 3; ++i) app.StepHeadless();
  Journal ticks;
  for (const auto& line : journal) {
    // The search text matches both Update and FixedUpdate, so an unasked tick of either kind would
    // show.
    if (line.find("Update") != std::string::npos) ticks.push_back(line);
  }
  EXPECT_EQ(ticks, (Journal{"fixed.FixedUpdate", "fixed.FixedUpdate"}));
}

TEST_F(LifecycleTest, TemplatesOutsideTheSceneHaveNoLifecycle) {
  auto prefab = Object::Create("prefab");
  prefab->AddComponent<Recorder>(&journal, "p");
  EXPECT_TRUE(journal.empty());
  scene.Add(std::move(prefab));
  EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
  Object& object = scene.CreateObject("a");
  auto& recorder = object.AddComponent<Recorder>(&journal, "a");
  Ref<Object> objectRef(&object);
  Ref<Recorder> componentRef(&recorder);
  // Destroy only queues the request; StepHeadless carries it out at the end of the frame, with
  // OnDisable before OnDestroy.
  engine::Destroy(&object);
  EXPECT_TRUE(objectRef) << "still usable until the frame ends";
  EXPECT_TRUE(componentRef);
  app.StepHeadless();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_TRUE(objectRef == nullptr);
  EXPECT_EQ(objectRef.Get(), nullptr);
  EXPECT_EQ(journal.back(), "a.OnDestroy");
  EXPECT_EQ(*(journal.end() - 2), "a.OnDisable");
  EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LifecycleTest, DeferredDestroysRunInTheOrderAsked) {
  Object& first = scene.CreateObject("first");
  Object& second = scene.CreateObject("second");
  Object& third = scene.CreateObject("third");
  first.AddComponent<Recorder>(&journal, "first", engine::Tick::None);
  second.AddComponent<Recorder>(&journal, "second", engine::Tick::None);
  third.AddComponent<Recorder>(&journal, "third", engine::Tick::None);
  journal.clear();
  engine::Destroy(&third);
  engine::Destroy(&first);
  engine::Destroy(&third);  // asked twice: destroyed once
  engine::FlushDestroyQueue();
  // The queue follows the order of the calls, not of creation, and the second request for third
  // neither moves nor repeats it.
  EXPECT_EQ(journal, (Journal{"third.OnDisable", "third.OnDestroy", "first.OnDisable",
                              "first.OnDestroy"}));
  ASSERT_EQ(scene.Roots().size(), 1u);
  EXPECT_EQ(scene.Roots()[0].get(), &second);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndTheirRefs) {
  Object& parent = scene.CreateObject("parent");
  Object& child = parent.CreateChild("child");
  child.AddComponent<Recorder>(&journal, "child", engine::Tick::None);
  Ref<Object> childRef(&child);
  engine::Destroy(&child);  // queued after its parent is gone: nothing left to do
  engine::DestroyImmediate(&parent);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(journal.back(), "child.OnDestroy");
  // The child's request is still queued although the child died with its parent; the flush must
  // notice that and skip it.
  engine::FlushDestroyQueue();
  EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
  Object& object = scene.CreateObject("a");
  auto& recorder = object.AddComponent<Recorder>(&journal, "a", engine::Tick::None);
  Ref<Recorder> ref(&recorder);
  engine::DestroyImmediate(&recorder);
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(object.ComponentCount(), 1u) << "the transform stays";
}

TEST_F(LifecycleTest, NeverAwakenedComponentGetsNoOnDestroy) {
  Object& object = scene.CreateObject("a");
  object.SetActive(false);
  // Awake never runs while the object is inactive, so OnDestroy has nothing to pair with and the
  // destruction stays silent.
  object.AddComponent<Recorder>(&journal, "a");
  engine::DestroyImmediate(&object);
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyingATemplateIsRefusedWithAnError) {
  engine::LogCapture log;
  auto prefab = Object::Create("prefab");
  // The unique_ptr owns a template outside any scene; had the call deleted it, the pointer would
  // be left dangling and free it again.
  engine::DestroyImmediate(prefab.get());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(prefab->Name(), "prefab");
}

// A component that destroys another object from its Update, and one that adds a component.
class Destroyer : public engine::Component {
 public:
  Destroyer() : engine::Component(engine::Tick::Update) {}
  Ref<Object> victim;

 protected:
  void Update() override { engine::DestroyImmediate(victim.Get()); }
};

TEST_F(LifecycleTest, ObjectDestroyedDuringUpdateIsNotTickedAfterwards) {
  Object& killer = scene.CreateObject("killer");
  Object& victim = scene.CreateObject("victim");
  victim.AddComponent<Recorder>(&journal, "victim", engine::Tick::Update);
  // The Destroyer joins after the victim's Recorder, yet its Update has to come first, since no
  // victim.Update is expected. The Update pass must cope with a component vanishing while it runs.
  killer.AddComponent<Destroyer>().victim = &victim;
  journal.clear();
  app.StepHeadless();  // victim's Start runs before the Update pass, then it is destroyed
  EXPECT_EQ(journal, (Journal{"victim.Start", "victim.OnDisable", "victim.OnDestroy"}));
}

// Runs a callback from its OnDestroy, noting the call before and after it (the note after reads
// the component's own members, so the component must still be there).
class DestroyHook : public engine::Component {
 public:
  DestroyHook(Journal* journal, std::string label, std::function<void()> onDestroy)
      : _journal(journal), _label(std::move(label)), _onDestroy(std::move(onDestroy)) {}

 protected:
  void OnDestroy() override {
    _journal->push_back(_label + ".OnDestroy");
    // The callback may destroy the object that holds this component. Deletion has to wait until
    // OnDestroy returns, or the push below would read freed members.
    if (_onDestroy) _onDestroy();
    _journal->push_back(_label + ".after");
  }

 private:
  Journal* _journal;
  std::string _label;
  std::function<void()> _onDestroy;
};

TEST_F(LifecycleTest, AnOnDestroyThatDestroysWhatHoldsItRunsOnceAndEndsEverything) {
  enum class Start { ChildObject, HookComponent };
  enum class Then { DestroyParent, DestroyOwnObject };
  struct Case {
    const char* what;
    Start start;
    Then then;
  };
  const Case cases[] = {
      {"the child object's OnDestroy destroys the parent", Start::ChildObject, Then::DestroyParent},
      {"a component's OnDestroy destroys the parent", Start::HookComponent, Then::DestroyParent},
      {"a component's OnDestroy destroys its own object", Start::HookComponent,
       Then::DestroyOwnObject},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& grandparent = scene.CreateObject("grandparent");
    Object& parent = grandparent.CreateChild("parent");
    parent.AddComponent<Recorder>(&journal, "parent", engine::Tick::None);
    Object& child = parent.CreateChild("child");
    // In each case the victim encloses what is being destroyed, so the nested call comes back to
    // the same hook while its OnDestroy is still running.
    Object* victim = c.then == Then::DestroyParent ? &parent : &child;
    auto& hook = child.AddComponent<DestroyHook>(&journal, "child",
                                                 [victim] { engine::DestroyImmediate(victim); });
    Ref<Object> childRef(&child);
    Ref<Object> victimRef(victim);
    journal.clear();
    if (c.start == Start::ChildObject) {
      engine::DestroyImmediate(&child);
    } else {
      engine::DestroyImmediate(&hook);
    }
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(victimRef);
    // A nested destruction that did not see the hook as already being destroyed would call
    // OnDestroy again, and the count would rise above 1.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.after"), 1);
    // When the hook destroys only its own object, the parent must survive until the cleanup below.
    const long parentDestroys = c.then == Then::DestroyParent ? 1 : 0;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "parent.OnDestroy"), parentDestroys);
    // Removes the tree before the next case; lines this adds to the journal are wiped by the clear
    // that precedes the next destruction.
    engine::DestroyImmediate(&grandparent);
  }
}

TEST_F(LifecycleTest, AReleasedChildLeavesTheSceneUntilItIsAddedAgain) {
  Object& parent = scene.CreateObject("parent");
  Object& child = parent.CreateChild("child");
  child.AddComponent<Recorder>(&journal, "child", engine::Tick::None);
  journal.clear();
  // Release hands the child to the caller alive: OnDisable runs, OnDestroy does not.
  std::unique_ptr<Object> released = parent.Release(child);
  ASSERT_EQ(released.get(), &child);
  EXPECT_EQ(child.GetScene(), nullptr);
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_EQ(journal, (Journal{"child.OnDisable"}));
  {
    // Detached, it is a template now: neither destroyed nor moved to the roots.
    engine::LogCapture log;
    engine::DestroyImmediate(&child);
    child.SetParent(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(scene.Roots().size(), 1u);
  }
  Object& again = scene.Add(std::move(released));
  EXPECT_EQ(again.GetScene(), &scene);
  // Awake already ran before the release and is not repeated, so coming back brings only OnEnable.
  EXPECT_EQ(journal, (Journal{"child.OnDisable", "child.OnEnable"}));
  engine::DestroyImmediate(&again);
  EXPECT_EQ(scene.Roots().size(), 1u);
}

TEST_F(LifecycleTest, SceneTeardownDisablesAndDestroysEverything) {
  // Declared outside the block because the teardown of other still writes to it.
  Journal local;
  {
    Scene other;
    Scene::SetActive(&other);
    other.CreateObject("x").AddComponent<Recorder>(&local, "x", engine::Tick::None);
    // The fixture's scene becomes the active one again while other still exists, so the active
    // scene is not one that is about to go.
    Scene::SetActive(&scene);
  }
  EXPECT_EQ(local, (Journal{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
}

}  // namespace
