/*
 * Keeps one process-wide audio state: the back end in use, the sources to tick and the pause flag.
 * Init chooses a back end and hands it to Use, while Backend() puts a silent one in place on
 * demand, so the other calls work without Init. Track adds a source to the list, and Update ticks
 * the list, then the back end, until a source is gone or its Tick returns false.
 */
#include "engine/audio/Audio.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct AudioState {
  std::unique_ptr<AudioBackend> backend;
  std::vector<Ref<AudioSource>> tracked;
  bool paused = false;
};

AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

void Audio::Init(Output output) {
  if (output == Output::Device) {
    std::string error;
    if (auto mixer = SdlMixerBackend::Create(&error)) {
      Use(std::move(mixer));
      return;
    }
    Log::Warning("AUDIO: no audio device (" + error + "); playing silently");
  }
  Use(std::make_unique<SilentAudioBackend>());
}

void Audio::Use(std::unique_ptr<AudioBackend> backend) {
  // Voices on the old back end go with it; their sources play on, silently, to the end.
  for (const Ref<AudioSource>& source : State().tracked) {
    // A voice id means something only to the back end that gave it; kept, it could name a
    // different sound on the new one.
    if (AudioSource* alive = source.Get()) alive->_voice = 0;
  }
  State().backend = std::move(backend);
  // A new back end knows nothing of an earlier Pause, so the held state is passed on to it.
  if (State().backend && State().paused) State().backend->SetPaused(true);
}

AudioBackend& Audio::Backend() {
  AudioState& state = State();
  if (!state.backend) state.backend = std::make_unique<SilentAudioBackend>();
  return *state.backend;
}

void Audio::Update(float unscaledDelta) {
  AudioState& state = State();
  if (state.paused) return;
  std::erase_if(state.tracked, [unscaledDelta](const Ref<AudioSource>& source) {
    AudioSource* alive = source.Get();
    return !alive || !alive->Tick(unscaledDelta);
  });
  Backend().Update(unscaledDelta);
}

int Audio::TrackedSources() { return static_cast<int>(State().tracked.size()); }

void Audio::Pause() {
  State().paused = true;
  Backend().SetPaused(true);
}

void Audio::Resume() {
  State().paused = false;
  Backend().SetPaused(false);
}

bool Audio::Paused() { return State().paused; }

// Sources are stopped while their back end still exists, and the device closes only after the back
// end is destroyed.
void Audio::Shutdown() {
  AudioState& state = State();
  for (const Ref<AudioSource>& source : state.tracked) {
    if (AudioSource* alive = source.Get()) {
      alive->Stop();
      alive->_ticked = false;
    }
  }
  state.tracked.clear();
  state.backend.reset();
  MixerDevice::Close();
}

void Audio::Track(AudioSource& source) { State().tracked.emplace_back(&source); }

}  // namespace engine
