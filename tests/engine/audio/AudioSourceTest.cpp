/*
 * Checks an AudioSource's clock, and the voice it holds, on a silent back end, so no device or
 * real time is involved. Time moves only when a test calls Audio::Update, mostly through Frames(),
 * which makes the frame a sound ends on exact. Tests make a source in the fixture's scene, play
 * it, step frames, then compare three views that must agree: the source's own state, the back
 * end's active voices and the count of sources Audio tracks.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using engine::Audio;
using engine::AudioSource;
using engine::Object;
using engine::Scene;
using testing_support::ToneClip;
using testing_support::ToneSeconds;

namespace {

// At this step half a second is 30 frames and a quarter is 15, the counts used throughout.
constexpr float kFrame = 1.0f / 60.0f;

// Installs a new back end for each test and keeps a plain pointer to it for looking at its voices.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    auto backend = std::make_unique<engine::SilentAudioBackend>();
    // Taken before the move, which leaves the unique_ptr empty. Audio owns the back end from then
    // on, so this pointer is good only until Audio::Use is called again.
    silent = backend.get();
    Audio::Use(std::move(backend));
  }
  // The scene is a member and is destroyed after this, so its sources go away when the test's back
  // end is no longer in use.
  void TearDown() override { Audio::Use(nullptr); }

  // The scene owns the object and its source; the reference is good until one of them is
  // destroyed.
  AudioSource& MakeSource(std::shared_ptr<engine::AudioClip> clip, bool loop = false) {
    Object& object = scene.CreateObject("speaker");
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    return source;
  }
  static void Frames(int count, float delta = kFrame) {
    for (int i = 0; i < count; ++i) Audio::Update(delta);
  }

  engine::SilentAudioBackend* silent = nullptr;
  Scene scene;
};

TEST_F(AudioSourceTest, ClipEndsOnTheFrameItsLengthHasPassed) {
  struct Case {
    int sampleFrames;  // at 44.1 kHz
    float delta;
    int frames;
  };
  // Frames are length over delta: 4410 samples are 0.1 s, which is 5 frames of 0.02 s. Adding up
  // float deltas can land a hair short of the length, and the clip must still end on the exact
  // frame, not one later.
  const Case cases[] = {
      {22050, 1.0f / 60.0f, 30},  // half a second of 1/60 s frames
      {11025, 1.0f / 60.0f, 15},
      {44100, 1.0f / 30.0f, 30},
      {4410, 0.02f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sampleFrames << " samples at " << c.delta);
    AudioSource& source = MakeSource(ToneClip(c.sampleFrames));
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    Frames(c.frames - 1, c.delta);
    EXPECT_TRUE(source.IsPlaying()) << "one frame before its end";
    EXPECT_NEAR(source.Time(), (c.frames - 1) * c.delta, 1e-4);
    EXPECT_EQ(silent->ActiveVoices(), 1);
    Frames(1, c.delta);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    EXPECT_EQ(silent->ActiveVoices(), 0) << "the silent voice ends on the same frame";
    EXPECT_EQ(Audio::TrackedSources(), 0);
  }
}

// 45 frames are 0.75 s, so the clock stands 0.25 s into the second pass. At 60 frames it must read
// 0, not a value just under 0.5, even with rounding in the sum.
TEST_F(AudioSourceTest, LoopingClipWrapsUntilStopped) {
  AudioSource& source = MakeSource(ToneSeconds(0.5), true);
  source.Play();
  Frames(45);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.25, 1e-4);
  Frames(15);  // two whole passes
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.0, 1e-4);
  Frames(600);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(silent->ActiveVoices(), 1);

  source.Stop();
  EXPECT_FALSE(source.IsPlaying()) << "Stop ends it at once, not at the next frame";
  EXPECT_EQ(source.Time(), 0.0f);
  EXPECT_EQ(silent->ActiveVoices(), 0);
  Frames(3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopSwitchedOffMakesTheCurrentPassTheLast) {
  AudioSource& source = MakeSource(ToneSeconds(0.5), true);
  source.Play();
  Frames(40);  // 10 frames into the second pass
  // The pass under way is not cut off: 10 frames of it are done, 19 more make 29, and the 30th
  // ends it.
  source.SetLoop(false);
  Frames(19);
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(silent->ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsFromTheStart) {
  AudioSource& source = MakeSource(ToneSeconds(0.5));
  source.Play();
  Frames(20);
  source.Play();
  EXPECT_EQ(source.Time(), 0.0f);
  EXPECT_EQ(silent->ActiveVoices(), 1) << "the first voice is stopped, not left running";
  EXPECT_EQ(Audio::TrackedSources(), 1);
  // Counted from the second Play. Had the clock kept its first 20 frames, the sound would be over
  // after 10 of these.
  Frames(29);
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SourceThatStopsBeingActiveStopsItsSound) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*end)(AudioSource&);
  };
  const Case cases[] = {
      {"component disabled", [](AudioSource& s) { s.SetEnabled(false); }},
      {"object deactivated", [](AudioSource& s) { s.GetObject().SetActive(false); }},
      {"object destroyed", [](AudioSource& s) { engine::DestroyImmediate(&s.GetObject()); }},
      {"component destroyed", [](AudioSource& s) { engine::DestroyImmediate(&s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioSource& source = MakeSource(ToneSeconds(1.0), true);
    source.Play();
    Frames(2);
    ASSERT_EQ(silent->ActiveVoices(), 1);
    // No frame runs before the next check, so the voice has to stop within the call itself. In the
    // last two cases `source` refers to a destroyed component from here on and must not be used.
    c.end(source);
    EXPECT_EQ(silent->ActiveVoices(), 0);
    Frames(2);  // a destroyed source is skipped, not touched
    EXPECT_EQ(Audio::TrackedSources(), 0);
  }
}

TEST_F(AudioSourceTest, InactiveSourceOrMissingClipDoesNotPlay) {
  AudioSource& disabled = MakeSource(ToneSeconds(0.5));
  disabled.SetEnabled(false);
  disabled.Play();
  EXPECT_FALSE(disabled.IsPlaying());

  AudioSource& empty = MakeSource(nullptr);
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying());

  // Made on the stack and never added to a scene, so its source is enabled and has a clip but
  // still may not play.
  Object detached("template");  // outside any scene
  auto& loose = detached.AddComponent<AudioSource>();
  loose.SetClip(ToneSeconds(0.5));
  loose.Play();
  EXPECT_FALSE(loose.IsPlaying());
  EXPECT_EQ(silent->ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoice) {
  AudioSource& source = MakeSource(ToneSeconds(1.0));
  source.SetVolume(0.5f);
  source.Play();
  // Looks the voice up again at each call, so it sees the current volume. There must be at least
  // one voice, hence the check before its first use.
  auto voiceVolume = [&] { return silent->Voices().begin()->second.volume; };
  ASSERT_EQ(silent->ActiveVoices(), 1);
  EXPECT_FLOAT_EQ(voiceVolume(), 0.5f);
  source.SetMute(true);
  EXPECT_FLOAT_EQ(voiceVolume(), 0.0f);
  // Set while muted: the source remembers the new volume, the voice stays at 0, and unmuting
  // brings it to 1, not back to the earlier 0.5.
  source.SetVolume(3.0f);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f) << "volume is clamped to 0..1";
  EXPECT_FLOAT_EQ(voiceVolume(), 0.0f) << "still muted";
  source.SetMute(false);
  EXPECT_FLOAT_EQ(voiceVolume(), 1.0f);
  source.SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(voiceVolume(), 0.0f);
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
  AudioSource& source = MakeSource(ToneSeconds(1.0));
  source.Play();
  source.SetClip(ToneSeconds(0.25));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(silent->ActiveVoices(), 0);
  source.Play();
  // 15 frames are the new clip's 0.25 s; the old one would have needed 60.
  Frames(15);
  EXPECT_FALSE(source.IsPlaying()) << "the new clip's length counts";
}

TEST_F(AudioSourceTest, CopiesShareTheClipAndPlayOnTheirOwn) {
  AudioSource& original = MakeSource(ToneSeconds(0.5), true);
  original.SetVolume(0.3f);
  original.SetMute(true);
  original.Play();
  Object& copyObject = engine::Instantiate(original.GetObject());
  auto* copy = copyObject.GetComponent<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Clip(), original.Clip());
  EXPECT_FLOAT_EQ(copy->Volume(), 0.3f);
  EXPECT_TRUE(copy->Loop());
  EXPECT_TRUE(copy->Mute());
  EXPECT_FALSE(copy->IsPlaying()) << "playing is run-time state, not copied";
  // The copy is muted like the original, yet it takes a voice of its own: muting sets the volume
  // to 0 and does not free the voice.
  copy->Play();
  EXPECT_EQ(silent->ActiveVoices(), 2);
}

TEST_F(AudioSourceTest, BackEndSwappedMidPlayKeepsTheClock) {
  AudioSource& source = MakeSource(ToneSeconds(0.5));
  source.Play();
  Frames(10);
  // The fixture's `silent` pointer is no longer valid after this, so the rest of the test asks
  // only the source. Its clock carries on from frame 10: 19 more make 29, and the 30th ends the
  // clip.
  Audio::Use(std::make_unique<engine::SilentAudioBackend>());  // the old one and its voice go
  Frames(19);
  EXPECT_TRUE(source.IsPlaying());
  source.SetVolume(0.2f);  // must not reach for a voice of the old back end
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
