#pragma once

#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A back end that makes no sound, for headless runs and tests. It keeps each voice for exactly
// the length of its clip on the frame clock (a looping voice until it is stopped), so what it
// holds can be inspected.
class SilentAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    double length = 0;
    double time = 0;
    float volume = 1;
    bool loop = false;
  };

  const char* Name() const override { return "silent"; }
  VoiceId Play(AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  int ActiveVoices() const override { return static_cast<int>(_voices.size()); }
  void Update(float unscaledDelta) override;

  // The voice's state, or null once it has ended or been stopped.
  const Voice* Find(VoiceId voice) const;
  // In the order they started.
  const std::vector<std::pair<VoiceId, Voice>>& Voices() const { return _voices; }

 private:
  Voice* FindVoice(VoiceId voice);

  // A handful at a time; a list reuses its storage where a map would allocate for every sound.
  std::vector<std::pair<VoiceId, Voice>> _voices;
  VoiceId _nextId = 1;
};

}  // namespace engine
