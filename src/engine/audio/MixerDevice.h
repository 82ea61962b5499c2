#pragma once

#include <SDL.h>

namespace engine {

// The one SDL_mixer device of the process. It always runs in the same sample format, whatever
// the hardware offers (SDL converts on the way out), so decoded clips stay valid when the device
// is reopened on another driver.
class MixerDevice {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
  static constexpr int kChannels = 2;
  static constexpr int kBytesPerFrame = kChannels * 2;

  enum class Driver { System, Dummy };

  // Opens the device on the system's driver or on SDL's dummy driver (no output, used to decode
  // clips headless). Reopens it when it is open on the other driver. False when it cannot open.
  static bool Open(Driver driver);
  static void Close();
  static bool IsOpen();
  static Driver OpenDriver();

  // Seconds of sound in a buffer of samples in the device format.
  static double SecondsOf(Uint32 bytes) {
    return static_cast<double>(bytes / kBytesPerFrame) / kFrequency;
  }
};

}  // namespace engine
