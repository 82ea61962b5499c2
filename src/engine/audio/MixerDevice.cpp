#include "engine/audio/MixerDevice.h"

#include <SDL_mixer.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct DeviceState {
  bool open = false;
  MixerDevice::Driver driver = MixerDevice::Driver::System;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

constexpr int kChunkSize = 1024;

}  // namespace

bool MixerDevice::Open(Driver driver) {
  DeviceState& state = State();
  if (state.open && state.driver == driver) return true;
  if (state.open) Close();

  if (driver == Driver::Dummy) {
    // Only for this initialisation; the environment's choice comes back afterwards.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver == Driver::Dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!initialised) {
    Log::Error(std::string("AUDIO: cannot start the audio system: ") + SDL_GetError());
    return false;
  }
  // No format changes allowed: SDL converts to whatever the hardware wants.
  if (Mix_OpenAudioDevice(kFrequency, kFormat, kChannels, kChunkSize, nullptr, 0) != 0) {
    Log::Error(std::string("AUDIO: cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  state.open = true;
  state.driver = driver;
  return true;
}

void MixerDevice::Close() {
  DeviceState& state = State();
  if (!state.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state.open = false;
}

bool MixerDevice::IsOpen() { return State().open; }

MixerDevice::Driver MixerDevice::OpenDriver() { return State().driver; }

}  // namespace engine
