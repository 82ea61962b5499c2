/*
 * Keeps voices as plain timers instead of playing them: Play records the clip's length under a new
 * id, Update moves the timers on and drops those that have run out, and Release turns looping off
 * so that a voice ends with its current pass.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipTiming.h"

namespace engine {

VoiceId SilentAudioBackend::Play(AudioClip& clip, float volume, bool loop) {
  VoiceId id = _nextId++;
  _voices.emplace_back(id, Voice{clip.Length(), 0.0, volume, loop});
  return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
  std::erase_if(_voices, [voice](const auto& entry) { return entry.first == voice; });
}

void SilentAudioBackend::Release(VoiceId voice) {
  // It goes when its clip has played out, as a mixer channel would.
  if (Voice* found = FindVoice(voice)) found->loop = false;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* found = FindVoice(voice)) found->volume = volume;
}

void SilentAudioBackend::Update(float unscaledDelta) {
  // Advance answers false at the end of a clip that does not loop; a clip of zero length goes at
  // the first update.
  std::erase_if(_voices, [unscaledDelta](auto& entry) {
    Voice& voice = entry.second;
    return !ClipTiming::Advance(voice.time, unscaledDelta, voice.length, voice.loop);
  });
}

SilentAudioBackend::Voice* SilentAudioBackend::FindVoice(VoiceId voice) {
  for (auto& [id, state] : _voices) {
    if (id == voice) return &state;
  }
  return nullptr;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
  return const_cast<SilentAudioBackend*>(this)->FindVoice(voice);
}

}  // namespace engine
