// The system sends the game to the background and back, then ends it, through SDL's application
// events: the music holds where it is and goes on, and the progress is saved each time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/SaveOnLeaving.h"
#include "e2e/RootSceneRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/platform/AppLifecycle.h"
#include "persistence/GameDataManager.h"

namespace e2e {
namespace {

// The silent back end, saying whether it was told to hold its voices.
class HoldingBackend final : public engine::AudioBackend {
 public:
  explicit HoldingBackend(bool* paused) : _paused(paused) {}
  const char* Name() const override { return "holding"; }
  engine::VoiceId Play(engine::AudioClip& clip, float volume, bool loop) override {
    return _silent.Play(clip, volume, loop);
  }
  void Stop(engine::VoiceId voice) override { _silent.Stop(voice); }
  void Release(engine::VoiceId voice) override { _silent.Release(voice); }
  void SetVolume(engine::VoiceId voice, float volume) override { _silent.SetVolume(voice, volume); }
  int ActiveVoices() const override { return _silent.ActiveVoices(); }
  void Update(float unscaledDelta) override { _silent.Update(unscaledDelta); }
  void SetPaused(bool paused) override { *_paused = paused; }

 private:
  engine::SilentAudioBackend _silent;
  bool* _paused;
};

class LifecycleTest : public RootSceneRun {
 protected:
  void SetUp() override {
    RootSceneRun::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    engine::Audio::Use(std::make_unique<HoldingBackend>(&backendPaused));
    InstallSaveOnLeaving();
    // The sources' clocks move on once a frame, as the program's drawing phase does it.
    app->AddHook(engine::FramePhase::Render,
                 [] { engine::Audio::Update(engine::Time::UnscaledDeltaTime()); });
  }
  void TearDown() override {
    engine::AppLifecycle::SetSaveAction(nullptr);
    engine::Audio::Resume();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    RootSceneRun::TearDown();
  }

  // Sends the event as the system does and runs the frame that takes it from the queue.
  void Send(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    engine::AppLifecycle::Pump();
    Frames(1);
  }

  // The title music's source.
  engine::AudioSource* Music() {
    for (auto* source : scene->FindObjectsOfType<engine::AudioSource>()) {
      if (source->IsPlaying()) return source;
    }
    return nullptr;
  }

  std::filesystem::path SaveFile() const {
    return Tessel::MonoSingleton<Tessel::GameDataManager>::Instance()->DataFileFullPath();
  }

  bool backendPaused = false;
};

TEST_F(LifecycleTest, TheBackgroundHoldsTheMusicAndSavesTheForegroundGoesOnTheEndSaves) {
  Frames(30);
  engine::AudioSource* music = Music();
  ASSERT_NE(music, nullptr) << "the start screen plays its music";
  const float startedAt = music->Time();
  Frames(30);
  ASSERT_GT(music->Time(), startedAt) << "the music's clock moves on in the foreground";
  std::filesystem::remove(SaveFile());

  Send(SDL_APP_WILLENTERBACKGROUND);
  EXPECT_TRUE(engine::AppLifecycle::InBackground());
  EXPECT_TRUE(backendPaused);
  EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "saved on the way to the background";
  const float heldAt = music->Time();
  Send(SDL_APP_DIDENTERBACKGROUND);
  Frames(30);
  EXPECT_EQ(music->Time(), heldAt) << "the music's clock holds too";
  EXPECT_TRUE(music->IsPlaying());

  Send(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_FALSE(engine::AppLifecycle::InBackground());
  EXPECT_FALSE(backendPaused);
  Frames(30);
  EXPECT_GT(music->Time(), heldAt) << "the music goes on";

  std::filesystem::remove(SaveFile());
  Send(SDL_APP_TERMINATING);
  EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "saved when the system ends the game";
}

TEST_F(LifecycleTest, OtherEventsStayInTheQueueForTheWindow) {
  SDL_Event key{};
  key.type = SDL_KEYUP;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  engine::AppLifecycle::Pump();
  SDL_Event waiting{};
  ASSERT_EQ(SDL_PollEvent(&waiting), 1);
  EXPECT_EQ(waiting.type, static_cast<Uint32>(SDL_KEYUP));
}

}  // namespace
}  // namespace e2e
