// Shared sounds and sounds on objects, on the silent back end.
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "services/ServicesScene.h"

namespace {

// Every template in the fixture gets a clip of this length, and the Run calls in the tests are
// chosen around it: 0.1 s stops partway through, while kClipSeconds + 0.1f is sure to pass the
// end.
constexpr float kClipSeconds = 0.25f;

// Gives each test its own scene holding a manager with one one-shot template and one looping
// template, plus a separate object to play copies on. The tests drive time only through Run, so
// what they read between two calls to it is the state the manager left at once.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Object& object = world.scene->CreateObject("SoundManager");
    manager = &object.AddComponent<SoundManager>();
    // Both templates hang under the manager's object before Init registers them. No other type is
    // registered, which is what makes SFX_Map_Whale an unknown sound below.
    Template(object, ESoundType::SFX_Home_Duck, false);
    Template(object, ESoundType::SFX_BGM_Map, true);
    manager->Init();
    parent = &world.scene->CreateObject("Piece");
  }

  static void Template(engine::Object& under, ESoundType type, bool loop) {
    engine::Object& child = under.CreateChild(std::string(ESoundTypeName(type)));
    auto& source = child.AddComponent<engine::AudioSource>();
    // 22050 * 0.25 is 5512.5, cut to 5512 samples, so the clip ends a hair before kClipSeconds and
    // never after it.
    int samples = static_cast<int>(22050 * kClipSeconds);
    source.SetClip(
        engine::AudioClip::FromPcm("clip", std::vector<int16_t>(samples, 100), 1, 22050));
    source.SetLoop(loop);
    child.AddComponent<SoundController>().SetSoundType(type);
  }

  // Frames until the seconds have passed, ticking the manager each frame as the root does.
  void Run(float seconds) {
    // The small margin keeps float rounding from adding a frame: Run(kHeadlessDeltaTime) must tick
    // exactly once, and t after that frame is no longer below seconds - 1e-4.
    for (float t = 0; t < seconds - 1e-4f; t += engine::Time::kHeadlessDeltaTime) {
      world.Frame();
      // Ticked after the frame, so the manager sees audio that has already moved on by this
      // frame's time.
      manager->OnUpdate();
    }
    // Objects queued for destruction still exist until the flush, so without it the child counts
    // read after Run could include them.
    engine::FlushDestroyQueue();
  }

  // Declared first so that the scene exists before SetUp creates anything in it. The two pointers
  // below only borrow objects made in that scene.
  ServicesScene world;
  SoundManager* manager = nullptr;
  engine::Object* parent = nullptr;
};

TEST_F(SoundManagerTest, ASharedEffectRestartsAndCountsAsPlayingUntilStopped) {
  manager->Play(ESoundType::SFX_Home_Duck);
  engine::AudioSource* source = manager->Template(ESoundType::SFX_Home_Duck)->Source();
  Run(0.1f);
  EXPECT_GT(source->Time(), 0.05f);
  manager->Play(ESoundType::SFX_Home_Duck);
  EXPECT_FLOAT_EQ(source->Time(), 0.0f) << "played again from the start";
  // Half a second outlasts the 0.25 s clip, so the source falls silent by itself while the manager
  // goes on reporting the sound as playing. For a shared sound that answer changes on Stop, not
  // when the clip ends.
  Run(0.5f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(manager->IsPlaying(ESoundType::SFX_Home_Duck)) << "shared sounds are not ticked";
  manager->Stop(ESoundType::SFX_Home_Duck);
  EXPECT_FALSE(manager->IsPlaying(ESoundType::SFX_Home_Duck));
  EXPECT_EQ(manager->GetObject().ChildCount(), 2u) << "a template is never removed";
}

TEST_F(SoundManagerTest, ASharedLoopPlayedAgainGoesOnUndisturbed) {
  manager->Play(ESoundType::SFX_BGM_Map);
  Run(0.1f);
  // No frame runs between this reading and the one after the second Play, so any difference in
  // time could come only from a restart.
  float time = manager->Template(ESoundType::SFX_BGM_Map)->Source()->Time();
  manager->Play(ESoundType::SFX_BGM_Map);
  EXPECT_FLOAT_EQ(manager->Template(ESoundType::SFX_BGM_Map)->Source()->Time(), time);
  manager->SetVolume(ESoundType::SFX_BGM_Map, 0.3f);
  EXPECT_FLOAT_EQ(manager->Template(ESoundType::SFX_BGM_Map)->Volume(), 0.3f);
}

TEST_F(SoundManagerTest, UnregisteredTypesAndMissingParentsDoNothing) {
  manager->Play(ESoundType::SFX_Map_Whale);
  manager->Play(ESoundType::SFX_Map_Whale, parent);
  // The type is registered here, so the null parent alone must keep a copy from being made. The
  // empty list at the end covers this call and the one before it.
  manager->Play(ESoundType::SFX_Home_Duck, nullptr);
  EXPECT_FALSE(manager->IsPlaying(ESoundType::SFX_Map_Whale));
  EXPECT_TRUE(manager->ActiveCopies().empty());
}

TEST_F(SoundManagerTest, ACopyOnAnObjectIsRemovedWhenItsClipEnds) {
  manager->Play(ESoundType::SFX_Home_Duck, parent);
  ASSERT_EQ(manager->ActiveCopies().size(), 1u);
  EXPECT_EQ(parent->ChildCount(), 1u);
  EXPECT_TRUE(manager->IsPlaying(ESoundType::SFX_Home_Duck, parent));
  Run(kClipSeconds + 0.1f);
  EXPECT_TRUE(manager->ActiveCopies().empty());
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_FALSE(manager->IsPlaying(ESoundType::SFX_Home_Duck, parent));
}

TEST_F(SoundManagerTest, ACopyThatEndedIsPlayedAgainAtTheTemplatesVolume) {
  manager->Play(ESoundType::SFX_Home_Duck, parent);
  // Kept past the end of the clip on purpose: the manager holds on to an ended copy for reuse, so
  // the pointer can be compared with the next copy.
  SoundController* first = manager->ActiveCopies()[0];
  // The 0.05 s fade is over long before the 0.25 s clip, so the copy ends with its volume lowered.
  manager->FadeOut(ESoundType::SFX_Home_Duck, parent, 0.05f);
  Run(kClipSeconds + 0.1f);
  ASSERT_TRUE(manager->ActiveCopies().empty());
  // Guards the check further down: had the volume not dropped, finding it equal to the template's
  // would prove nothing about a reset.
  ASSERT_LT(first->Volume(), manager->Template(ESoundType::SFX_Home_Duck)->Volume());

  engine::Object& other = world.scene->CreateObject("Other");
  manager->Play(ESoundType::SFX_Home_Duck, &other);
  ASSERT_EQ(manager->ActiveCopies().size(), 1u);
  EXPECT_EQ(manager->ActiveCopies()[0], first) << "the same object, not a new clone";
  EXPECT_EQ(first->GetObject().Parent(), &other);
  EXPECT_TRUE(first->GetObject().ActiveInHierarchy());
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_FLOAT_EQ(first->Volume(), manager->Template(ESoundType::SFX_Home_Duck)->Volume());
  EXPECT_TRUE(manager->IsPlaying(ESoundType::SFX_Home_Duck, &other));
  EXPECT_TRUE(first->Source()->IsPlaying());
}

TEST_F(SoundManagerTest, StoppingStopsEveryCopyUnderThatObjectOnly) {
  engine::Object& other = world.scene->CreateObject("Other");
  manager->Play(ESoundType::SFX_BGM_Map, parent);
  // Unlike a shared loop, which a second Play leaves alone, each Play on an object adds a copy,
  // even of a loop.
  manager->Play(ESoundType::SFX_BGM_Map, parent);
  manager->Play(ESoundType::SFX_BGM_Map, &other);
  EXPECT_EQ(parent->ChildCount(), 2u) << "two overlapping copies";
  manager->Stop(ESoundType::SFX_BGM_Map, parent);
  EXPECT_FALSE(manager->IsPlaying(ESoundType::SFX_BGM_Map, parent));
  // Stop changes what IsPlaying answers at once, but the copies leave their parent only by the end
  // of this single frame and its flush.
  Run(engine::Time::kHeadlessDeltaTime);
  EXPECT_EQ(parent->ChildCount(), 0u);
  ASSERT_EQ(manager->ActiveCopies().size(), 1u);
  EXPECT_EQ(manager->ActiveCopies()[0]->GetObject().Parent(), &other);
}

TEST_F(SoundManagerTest, DestroyingTheParentTakesItsCopiesOutOfTheListAtOnce) {
  manager->Play(ESoundType::SFX_BGM_Map, parent);
  manager->Play(ESoundType::SFX_Home_Duck, parent);
  // The copies are children of parent and go with it, so the manager's list must drop them before
  // the next OnUpdate walks it. The parent pointer must not be used from here on.
  engine::DestroyImmediate(parent);
  EXPECT_TRUE(manager->ActiveCopies().empty());
  Run(0.1f);  // nothing left to tick
}

TEST_F(SoundManagerTest, AFadedLoopFallsSilentOverItsDurationAndPlaysOnUntilStopped) {
  manager->Play(ESoundType::SFX_BGM_Map, parent);
  SoundController* copy = manager->ActiveCopies()[0];
  // A known start makes the fade's numbers plain: 0.25 s into 0.5 s leaves 1 - 0.25 / 0.5 = 0.5.
  // The tolerance of 0.04 is worth 0.02 s of that fade.
  copy->SetVolume(1.0f);
  manager->FadeOut(ESoundType::SFX_BGM_Map, parent, 0.5f);
  Run(0.25f);
  EXPECT_NEAR(copy->Volume(), 0.5f, 0.04f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(copy->Volume(), 0.0f);
  Run(1.0f);
  ASSERT_EQ(manager->ActiveCopies().size(), 1u) << "a silent loop stays until stopped";
  EXPECT_TRUE(copy->IsPlaying());
  manager->SetVolume(ESoundType::SFX_BGM_Map, parent, 0.4f);
  EXPECT_FLOAT_EQ(copy->Volume(), 0.4f);
}

TEST(SoundAuthoringTest, GeneratedControllersTakeTheirNamesAndTypesFromTheClips) {
  ServicesScene world;
  engine::Object& object = world.scene->CreateObject("SoundManager");
  auto& manager = object.AddComponent<SoundManager>();
  struct Case {
    const char* clip;  // none: a source without a clip
    const char* name;
    ESoundType type;
  };
  // Order matters: the second Home_Duck is the duplicate because the first has already taken the
  // type. The type given for the case without a clip is never compared, since that child gets no
  // controller.
  const Case cases[] = {
      {"Home_Duck", "SFX_Home_Duck", ESoundType::SFX_Home_Duck},
      {"Quack", "Unknown_SFX_Quack", ESoundType::Unknown},
      {nullptr, "Unknown", ESoundType::Unknown},
      {"Home_Duck", "Duplicated_Home_Duck", ESoundType::Unknown},
  };
  for (const Case& c : cases) {
    auto& source = object.CreateChild("child").AddComponent<engine::AudioSource>();
    if (c.clip) source.SetClip(engine::AudioClip::Silent(c.clip));
  }
  // A fifth child, at index 4 after the four cases, with no AudioSource. It must keep its name,
  // whereas a source without a clip is renamed.
  object.CreateChild("no source");
  manager.GenerateSoundController();
  for (size_t i = 0; i < std::size(cases); ++i) {
    engine::Object& child = object.Child(i);
    EXPECT_EQ(child.Name(), cases[i].name);
    auto* controller = child.GetComponent<SoundController>();
    EXPECT_EQ(controller != nullptr, cases[i].clip != nullptr) << cases[i].name;
    if (controller) {
      EXPECT_EQ(controller->GetSoundType(), cases[i].type) << cases[i].name;
    }
  }
  EXPECT_EQ(object.Child(4).Name(), "no source");
}

}  // namespace

namespace {

// A parent silences the music or the other sounds: the templates and the copies already playing
// go quiet at once, copies started later start quiet, and the silenced sounds keep their time.
TEST_F(SoundManagerTest, MusicAndSoundsAreSilencedApartIncludingCopiesStartedLater) {
  auto muted = [this](ESoundType type) { return manager->Template(type)->Source()->Mute(); };
  // Returns one flag per active copy of the type, so a comparison with {true} checks both that
  // exactly one copy exists and that it is muted, and an empty result means none is left.
  auto copiesMuted = [this](ESoundType type) {
    std::vector<bool> each;
    for (SoundController* copy : manager->ActiveCopies()) {
      if (copy->GetSoundType() == type) each.push_back(copy->Source()->Mute());
    }
    return each;
  };
  manager->Play(ESoundType::SFX_BGM_Map, parent);
  manager->SetMusicOn(false);
  EXPECT_TRUE(muted(ESoundType::SFX_BGM_Map));
  EXPECT_FALSE(muted(ESoundType::SFX_Home_Duck));
  EXPECT_EQ(copiesMuted(ESoundType::SFX_BGM_Map), std::vector<bool>{true}) << "already playing";
  // Switched off before the effect is played, so the copy has to pick up the setting as it starts
  // rather than be muted by this call.
  manager->SetSoundsOn(false);
  manager->Play(ESoundType::SFX_Home_Duck, parent);
  EXPECT_EQ(copiesMuted(ESoundType::SFX_Home_Duck), std::vector<bool>{true}) << "started later";
  EXPECT_TRUE(manager->IsPlaying(ESoundType::SFX_Home_Duck, parent));
  // A silenced copy still ends when its clip does.
  Run(kClipSeconds + 0.1f);
  EXPECT_TRUE(copiesMuted(ESoundType::SFX_Home_Duck).empty());
  manager->SetMusicOn(true);
  EXPECT_FALSE(muted(ESoundType::SFX_BGM_Map));
  EXPECT_EQ(copiesMuted(ESoundType::SFX_BGM_Map), std::vector<bool>{false});
  EXPECT_TRUE(muted(ESoundType::SFX_Home_Duck));
  // Registering again (a new start) keeps the choice.
  manager->Init();
  EXPECT_TRUE(muted(ESoundType::SFX_Home_Duck));
  // Music is told by type, not by looping: this one counts as music although its clip is not among
  // the loops listed in SoundClipsTest.
  EXPECT_TRUE(SoundManager::IsMusic(ESoundType::SFX_BGM_GMStart));
  EXPECT_FALSE(SoundManager::IsMusic(ESoundType::SFX_General_BackButton));
}

}  // namespace
