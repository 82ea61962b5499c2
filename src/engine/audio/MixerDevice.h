#pragma once

#include <SDL.h>

#include <string>

struct Mix_Chunk;

namespace engine {

// The one SDL_mixer device of the process. It always runs in the same sample format, whatever
// the hardware offers (SDL converts on the way out), so decoded clips stay valid when the device
// is reopened on another driver. The game's clips are made in this format (tools/soundgen), so
// loading one copies its samples and converts nothing. Mono, because nothing in the game is
// panned: SDL sends the one channel to every speaker.
class MixerDevice {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
  static constexpr int kChannels = 1;
  static constexpr int kBytesPerFrame = kChannels * 2;

  // Opens the device on the driver SDL picks (SDL_AUDIODRIVER chooses one, "dummy" gives a
  // device with no output). False, with SDL's reason in error, when it cannot open.
  static bool Open(std::string* error = nullptr);
  static void Close();
  static bool IsOpen();
  // Whether a channel is playing these samples now (paused counts as playing). The mixer's
  // thread only reads the samples of a playing channel, and only the main thread starts one.
  static bool IsPlaying(const Mix_Chunk* chunk);

  // Seconds of sound in a buffer of samples in the device format.
  static double SecondsOf(Uint32 bytes) {
    return static_cast<double>(bytes / kBytesPerFrame) / kFrequency;
  }
};

}  // namespace engine
