#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

// Names one sound started on a back end. 0 names none; ids are never reused.
using VoiceId = uint32_t;

// Where sound goes. The engine's clock decides when a source's clip has ended, so every back
// end keeps the same timing; a back end only makes (or does not make) the sound.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual const char* Name() const = 0;
  // Starts a clip from its beginning at a volume in 0..1. Returns 0 when it cannot start.
  virtual VoiceId Play(AudioClip& clip, float volume, bool loop) = 0;
  // Silences a voice at once and frees what it holds.
  virtual void Stop(VoiceId voice) = 0;
  // Lets a non-looping voice play out its last samples and free itself (its source is done).
  virtual void Release(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Voices still holding a channel (or a slot, for the silent back end).
  virtual int ActiveVoices() const = 0;
  // Once a frame, after the sources have been ticked.
  virtual void Update(float unscaledDelta) = 0;
  // Holds every voice, music included, where it is, or lets them all go on.
  virtual void SetPaused(bool paused) { (void)paused; }
};

}  // namespace engine
