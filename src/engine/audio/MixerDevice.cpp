#include "engine/audio/MixerDevice.h"

#include <SDL_mixer.h>

#include <string>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace engine {
namespace {

bool& IsOpenFlag() {
  static bool open = false;
  return open;
}

constexpr int kChunkSize = 1024;

#if defined(__linux__) && !defined(__ANDROID__)
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, the ALSA library prints its own lines for every configuration it fails
// to open while SDL probes it; the failure is already reported once through SDL's error. SDL
// loads libasound at run time, so it is looked up the same way (and left loaded, since the
// handler must stay in place); without the library there is nothing to quiet.
void QuietAlsaLibrary() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&IgnoreAlsaMessage);
  }
}
#else
void QuietAlsaLibrary() {}
#endif

}  // namespace

bool MixerDevice::Open(std::string* error) {
  if (IsOpenFlag()) return true;
  QuietAlsaLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("the audio system does not start: ") + SDL_GetError();
    return false;
  }
  // No format changes allowed: SDL converts to whatever the hardware wants.
  if (Mix_OpenAudioDevice(kFrequency, kFormat, kChannels, kChunkSize, nullptr, 0) != 0) {
    if (error) *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  IsOpenFlag() = true;
  return true;
}

void MixerDevice::Close() {
  if (!IsOpenFlag()) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  IsOpenFlag() = false;
}

bool MixerDevice::IsOpen() { return IsOpenFlag(); }

bool MixerDevice::IsPlaying(const Mix_Chunk* chunk) {
  if (!chunk || !IsOpenFlag()) return false;
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

}  // namespace engine
