#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

typedef struct _Mix_Music Mix_Music;

namespace engine {

// Plays through SDL_mixer. A decoded clip takes one mixer channel per voice; the channel pool
// starts large enough for many voices at once and doubles when every channel is busy, and a
// voice whose sound has finished gives its channel back. A streamed clip (the music) plays on
// SDL_mixer's one music stream, opened from its file when it is first played: a second streamed
// voice takes the stream over, and the first goes on silently on the frame clock. A decoded
// clip not played for kIdleSeconds, and not playing, lets its samples go (a screen not shown
// holds none); its next play decodes it again.
class SdlMixerBackend final : public AudioBackend {
 public:
  static constexpr int kInitialChannels = 32;
  static constexpr double kIdleSeconds = 15.0;

  // Opens the device on the system's driver; null, with the reason in error, when there is none.
  static std::unique_ptr<SdlMixerBackend> Create(std::string* error = nullptr);
  ~SdlMixerBackend() override;

  const char* Name() const override { return "sdl_mixer"; }
  VoiceId Play(AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Release(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  int ActiveVoices() const override;
  void Update(float unscaledDelta) override;
  void SetPaused(bool paused) override;

  int ChannelCount() const { return static_cast<int>(_owner.size()); }
  // True while the voice's sound is still coming out of its channel or the music stream.
  bool IsSounding(VoiceId voice) const;
  // The file the music stream is open on; empty before any streamed clip has played.
  const std::string& StreamedFile() const { return _streamPath; }

 private:
  SdlMixerBackend() = default;
  VoiceId PlayStreamed(AudioClip& clip, float volume, bool loop);
  // The voice's channel while the voice still owns it, else -1.
  int ChannelOf(VoiceId voice) const;
  void ForgetFinishedVoices();

  double _clock = 0.0;  // seconds of Update so far
  double _nextIdleSweep = 1.0;

  struct Voice {
    int channel = -1;
    bool loop = false;
  };
  std::unordered_map<VoiceId, Voice> _voices;
  std::vector<VoiceId> _owner;  // per channel: the voice last started on it
  VoiceId _nextId = 1;

  Mix_Music* _stream = nullptr;
  std::string _streamPath;
  VoiceId _streamVoice = 0;  // the voice on the stream while it plays
  bool _streamLoops = false;
};

}  // namespace engine
