#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;

// The audio system: the back end in use and the playing sources, ticked once a frame.
//
// The program picks the back end at start: Init(Output::Device) plays through SDL_mixer (and
// falls back to silence, with one warning, when no device opens), Init(Output::Silent) for
// headless runs, which never open a device. Without Init the silent back end is used.
// Update(unscaled frame delta) runs once per frame.
class Audio {
 public:
  enum class Output { Device, Silent };

  static void Init(Output output);
  // Puts a back end in place (tests); null returns to the default silent one. Playing sources
  // lose their voices on the old back end but keep their clocks.
  static void Use(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& Backend();

  // Moves every playing source on by the frame's unscaled delta, then the back end.
  static void Update(float unscaledDelta);
  // Sources that will be ticked by the next Update.
  static int TrackedSources();

  // Holds every sound and the music where they are (the program went to the background), and
  // their clocks with them, until Resume.
  static void Pause();
  static void Resume();
  static bool Paused();

  // Stops every source, drops the back end and closes the device.
  static void Shutdown();

 private:
  friend class AudioSource;
  static void Track(AudioSource& source);
};

}  // namespace engine
