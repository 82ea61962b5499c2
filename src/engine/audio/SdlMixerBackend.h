#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays through SDL_mixer, one mixer channel per voice. The channel pool starts large enough for
// many voices at once and doubles when every channel is busy; a voice whose sound has finished
// gives its channel back.
class SdlMixerBackend final : public AudioBackend {
 public:
  static constexpr int kInitialChannels = 32;

  // Opens the device on the system's driver; null (after logging) when there is none.
  static std::unique_ptr<SdlMixerBackend> Create();
  ~SdlMixerBackend() override;

  const char* Name() const override { return "sdl_mixer"; }
  VoiceId Play(AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  int ActiveVoices() const override { return static_cast<int>(_voices.size()); }
  void Update(float unscaledDelta) override;

  int ChannelCount() const { return static_cast<int>(_owner.size()); }
  // True while the voice's sound is still coming out of its channel.
  bool IsSounding(VoiceId voice) const;

 private:
  SdlMixerBackend() = default;
  // The voice's channel while the voice still owns it, else -1.
  int ChannelOf(VoiceId voice) const;
  void ForgetFinishedVoices();

  struct Voice {
    int channel = -1;
    bool loop = false;
  };
  std::unordered_map<VoiceId, Voice> _voices;
  std::vector<VoiceId> _owner;  // per channel: the voice last started on it
  VoiceId _nextId = 1;
};

}  // namespace engine
