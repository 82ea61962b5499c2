/*
 * Checks how a scene and its objects answer searches by name, path and component type, and also
 * covers the random generator and log capture. The lookup tests build small trees with inactive
 * branches, because searches skip those by default, while a path asked of an object, or a true
 * argument, reaches into them. The random tests seed the generator first, as its state is shared
 * through static calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "support/Recorder.h"

using engine::Object;
using engine::Scene;
using testing_support::Recorder;

namespace {

class Marker : public engine::Component {};

TEST(SceneLookupTest, FindsByNameAndPathAmongActiveObjects) {
  Scene scene;
  Object& canvas = scene.CreateObject("Canvas");
  Object& screen = canvas.CreateChild("StartScreen");
  Object& title = screen.CreateChild("Title");
  Object& hidden = canvas.CreateChild("Hidden");
  // A second Title, on the branch that is switched off, leaves the bare name with one active
  // match.
  hidden.CreateChild("Title");
  hidden.SetActive(false);
  EXPECT_EQ(scene.Find("Title"), &title);
  EXPECT_EQ(scene.Find("Canvas/StartScreen/Title"), &title);
  EXPECT_EQ(scene.Find("Canvas/Hidden/Title"), nullptr) << "inactive objects are not found";
  EXPECT_EQ(scene.Find("Hidden"), nullptr);
  EXPECT_EQ(canvas.Find("Hidden/Title"), &hidden.Child(0)) << "a child path includes inactive";
  EXPECT_EQ(scene.Find("Nowhere"), nullptr);
}

TEST(SceneLookupTest, ComponentsInChildrenComeInTreeOrder) {
  Scene scene;
  Object& root = scene.CreateObject("root");
  Object& a = root.CreateChild("a");
  Object& a1 = a.CreateChild("a1");
  Object& b = root.CreateChild("b");
  b.SetActive(false);
  Object& b1 = b.CreateChild("b1");
  // The markers are added in the order root, a1, b1, a, so a list in order of adding would put a
  // last; tree order puts each object before its children.
  Marker* onRoot = &root.AddComponent<Marker>();
  Marker* onA1 = &a1.AddComponent<Marker>();
  Marker* onB1 = &b1.AddComponent<Marker>();
  Marker* onA = &a.AddComponent<Marker>();
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{onRoot, onA, onA1}));
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true),
            (std::vector<Marker*>{onRoot, onA, onA1, onB1}));
  EXPECT_EQ(b.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(b.GetComponentInChildren<Marker>(true), onB1);
  // The search upward starts at the object itself, so a1 finds its own marker before the one on a.
  EXPECT_EQ(a1.GetComponentInParent<Marker>(), onA1);
}

TEST(SceneLookupTest, FindObjectOfTypeSkipsInactiveObjects) {
  Scene scene;
  Object& off = scene.CreateObject("off");
  off.AddComponent<Marker>();
  off.SetActive(false);
  EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
  Marker& on = scene.CreateObject("on").AddComponent<Marker>();
  EXPECT_EQ(scene.FindObjectOfType<Marker>(), &on);
  EXPECT_EQ(scene.FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST(RandomTest, IntegerDrawsExcludeAndFloatDrawsIncludeTheUpperBound) {
  engine::Random::Seed(42);
  std::set<int> seen;
  // With four possible values, 2000 draws leave practically no chance that one goes missing from
  // the set.
  for (int i = 0; i < 2000; ++i) {
    int value = engine::Random::Range(3, 7);
    ASSERT_GE(value, 3);
    ASSERT_LT(value, 7);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  // An empty range gives its lower bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  for (int i = 0; i < 2000; ++i) {
    float value = engine::Random::Range(-1.0f, 1.0f);
    ASSERT_GE(value, -1.0f);
    ASSERT_LE(value, 1.0f);
  }
}

TEST(RandomTest, TheSameSeedReplaysTheSameDraws) {
  engine::Random::Seed(7);
  std::vector<float> first;
  for (int i = 0; i < 10; ++i) first.push_back(engine::Random::Value());
  engine::Random::Seed(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(engine::Random::Value(), first[i]);
}

TEST(LogTest, CaptureCollectsLinesWithTheirContextAndRestoresTheSink) {
  Scene scene;
  Object& object = scene.CreateObject("Mascot");
  {
    engine::LogCapture outer;
    {
      engine::LogCapture inner;
      engine::Log::Warning("tired", &object);
      ASSERT_EQ(inner.Entries().size(), 1u);
      EXPECT_EQ(inner.Entries()[0].context, "Mascot");
      EXPECT_TRUE(inner.Contains(engine::LogLevel::Warning, "tired"));
    }
    engine::Log::Error("after");
    // One entry shows two things: the first line went to the inner capture alone, and the second
    // reached the outer one.
    EXPECT_EQ(outer.Entries().size(), 1u) << "the inner capture handed the sink back";
  }
}

}  // namespace
