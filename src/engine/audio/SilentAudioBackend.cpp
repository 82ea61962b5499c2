/*
 * Keeps a table of voices in place of sound. Play adds an entry, Update moves each one along by
 * the frame's delta and erases those that have ended, and calls with an unknown id change nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipTiming.h"

namespace engine {

VoiceId SilentAudioBackend::Play(AudioClip& clip, float volume, bool loop) {
  VoiceId id = _nextId++;
  _voices[id] = Voice{clip.Length(), 0.0, volume, loop};
  return id;
}

void SilentAudioBackend::Stop(VoiceId voice) { _voices.erase(voice); }

void SilentAudioBackend::Release(VoiceId voice) {
  // It goes when its clip has played out, as a mixer channel would.
  auto found = _voices.find(voice);
  // Without its loop, a 2-second voice released at 1.5 seconds is erased half a second later.
  if (found != _voices.end()) found->second.loop = false;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
  auto found = _voices.find(voice);
  if (found != _voices.end()) found->second.volume = volume;
}

void SilentAudioBackend::Update(float unscaledDelta) {
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& voice = it->second;
    if (ClipTiming::Advance(voice.time, unscaledDelta, voice.length, voice.loop)) {
      ++it;
    } else {
      it = _voices.erase(it);
    }
  }
}

// The pointer stays valid until that voice is erased, even when others are added.
const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
  auto found = _voices.find(voice);
  return found == _voices.end() ? nullptr : &found->second;
}

}  // namespace engine
