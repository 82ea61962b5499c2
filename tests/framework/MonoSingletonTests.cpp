/*
 * Follows how a MonoSingleton finds its instance in the active scene, what it logs when there is
 * none, and how it recovers after the instance is destroyed. The fixture makes its own scene the
 * active one for each test, and a LogCapture shows whether a lookup was silent.
 */
#include "framework/MonoSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

class SoundDesk : public Tessel::MonoSingleton<SoundDesk> {};
class LoudSoundDesk : public SoundDesk {};

class MonoSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The earlier active scene is kept and put back in TearDown, because the fixture's scene dies
    // with the fixture and must not stay active after that.
    _previous = engine::Scene::Active();
    engine::Scene::SetActive(&scene);
  }
  void TearDown() override { engine::Scene::SetActive(_previous); }

  engine::Scene scene;

 private:
  engine::Scene* _previous = nullptr;
};

// The text names the manager class, so it has to change along with the name SoundDesk.
const std::string kMissing = "An instance of SoundDesk is needed in the scene, but there is none.";

TEST_F(MonoSingletonTest, AMissingManagerLogsTheErrorLine) {
  engine::LogCapture capture;
  EXPECT_EQ(SoundDesk::Instance(), nullptr);
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, kMissing));
}

TEST_F(MonoSingletonTest, ExistAsksSilently) {
  engine::LogCapture capture;
  EXPECT_FALSE(SoundDesk::Exist());
  scene.CreateObject("Sound").AddComponent<SoundDesk>();
  EXPECT_TRUE(SoundDesk::Exist());
  EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(MonoSingletonTest, FindsTheFirstActiveOneAndFindsAnotherAfterItIsDestroyed) {
  engine::LogCapture capture;
  engine::Object& hidden = scene.CreateObject("Hidden");
  // Switched off before the component is added, so this desk comes first in the scene but is not
  // active when Instance searches.
  hidden.SetActive(false);
  hidden.AddComponent<SoundDesk>();
  engine::Object& first = scene.CreateObject("First");
  SoundDesk& firstDesk = first.AddComponent<SoundDesk>();
  EXPECT_EQ(SoundDesk::Instance(), &firstDesk);
  EXPECT_EQ(SoundDesk::Instance(), &firstDesk);

  engine::DestroyImmediate(&first);
  // The hidden desk still exists, but an inactive one does not count, so the result is null and an
  // error is logged.
  EXPECT_EQ(SoundDesk::Instance(), nullptr);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, kMissing));

  SoundDesk& second = scene.CreateObject("Second").AddComponent<SoundDesk>();
  EXPECT_EQ(SoundDesk::Instance(), &second);

  engine::Destroy(&second.GetObject());
  // Destroy only queues the object; the flush carries it out, so second is gone before the next
  // lookup.
  engine::FlushDestroyQueue();
  hidden.SetActive(true);
  EXPECT_EQ(SoundDesk::Instance(), hidden.GetComponent<SoundDesk>());
  // The one error comes from the lookup made while only the hidden desk was left. Every other
  // lookup here found a desk.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(MonoSingletonTest, TypedInstanceViewsTheManagerAsADerivedType) {
  engine::LogCapture capture;
  LoudSoundDesk& loud = scene.CreateObject("Loud").AddComponent<LoudSoundDesk>();
  EXPECT_EQ(SoundDesk::TypedInstance<LoudSoundDesk>(), &loud);
  EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
