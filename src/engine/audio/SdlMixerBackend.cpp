/*
 * Turns voices into SDL_mixer channels or its single music stream and keeps track of who holds
 * what. Play picks the route by whether the clip streams and hands back an id; the calls that take
 * an id compare it with the stream's voice first and otherwise look up its channel. _voices leads
 * from an id to a channel and _owner from the channel back to the id, and a voice counts only
 * while both agree. Update drops finished voices and moves the clock by which idle clips let go of
 * their samples.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Clamped before scaling, because Mix_Volume takes a negative number as a question and not a
// setting: 0.5 gives 64, 1.7 gives 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Create(std::string* error) {
  if (!MixerDevice::Open(error)) return nullptr;
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  // Sized by the count SDL_mixer answers, so a channel number indexes straight into it; 0 marks a
  // channel without a voice.
  backend->_owner.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  if (MixerDevice::IsOpen()) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  if (_stream) Mix_FreeMusic(_stream);
}

void SdlMixerBackend::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

VoiceId SdlMixerBackend::Play(AudioClip& clip, float volume, bool loop) {
  if (clip.Streams()) return PlayStreamed(clip, volume, loop);
  Mix_Chunk* chunk = clip.Chunk(_clock);
  if (!chunk || !MixerDevice::IsOpen()) return 0;
  ForgetFinishedVoices();
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: grow the pool and try once more.
    const int grown = Mix_AllocateChannels(std::max(1, ChannelCount()) * 2);
    // Grows with the pool, since channel numbers index it: 32 busy channels become 64, the new
    // ones unowned.
    _owner.resize(static_cast<size_t>(grown), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) {
    Log::Error("AUDIO: cannot play \"" + clip.Name() + "\": " + Mix_GetError());
    return 0;
  }
  Mix_Volume(channel, MixerVolume(volume));
  const VoiceId id = _nextId++;
  // A channel can finish between the sweep above and Mix_PlayChannel, so its old voice may still
  // be listed and must go before the channel changes hands.
  if (const VoiceId previous = _owner[static_cast<size_t>(channel)]) _voices.erase(previous);
  _owner[static_cast<size_t>(channel)] = id;
  _voices[id] = Voice{channel, loop};
  return id;
}

VoiceId SdlMixerBackend::PlayStreamed(AudioClip& clip, float volume, bool loop) {
  if (!MixerDevice::IsOpen()) return 0;
  // The path is kept even when loading fails, so playing the same file again returns 0 below
  // without another attempt or log line.
  if (_streamPath != clip.Path()) {
    Mix_HaltMusic();
    _streamVoice = 0;
    if (_stream) Mix_FreeMusic(_stream);
    _streamPath = clip.Path();
    _stream = Mix_LoadMUS(_streamPath.c_str());
    if (!_stream) {
      Log::Error("AUDIO: cannot stream \"" + _streamPath + "\": " + Mix_GetError());
    }
  }
  if (!_stream) return 0;
  // Mix_PlayMusic counts plays, so 1 is once through; Mix_PlayChannel counts repeats and takes 0
  // for the same.
  if (Mix_PlayMusic(_stream, loop ? -1 : 1) != 0) {
    Log::Error("AUDIO: cannot play \"" + clip.Name() + "\": " + Mix_GetError());
    _streamVoice = 0;
    return 0;
  }
  Mix_VolumeMusic(MixerVolume(volume));
  _streamVoice = _nextId++;
  _streamLoops = loop;
  return _streamVoice;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  auto found = _voices.find(voice);
  if (found == _voices.end()) return -1;
  const int channel = found->second.channel;
  // An id whose channel has gone to a newer voice must not reach that voice's sound.
  return _owner[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  // Without the test for 0, the id of a failed Play would match an idle stream.
  if (voice != 0 && voice == _streamVoice) {
    Mix_HaltMusic();
    _streamVoice = 0;
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  _owner[static_cast<size_t>(channel)] = 0;
  _voices.erase(voice);
}

void SdlMixerBackend::Release(VoiceId voice) {
  if (voice != 0 && voice == _streamVoice) {
    if (_streamLoops) Stop(voice);
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  // A non-looping chunk plays out its last buffer and frees the channel by itself; a looping
  // one (the source's loop was switched off while it played) would never end.
  if (_voices[voice].loop) Stop(voice);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
  if (voice != 0 && voice == _streamVoice) {
    Mix_VolumeMusic(MixerVolume(volume));
    return;
  }
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlMixerBackend::IsSounding(VoiceId voice) const {
  if (voice != 0 && voice == _streamVoice) return Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlMixerBackend::ActiveVoices() const {
  return static_cast<int>(_voices.size()) + (_streamVoice != 0 ? 1 : 0);
}

void SdlMixerBackend::ForgetFinishedVoices() {
  if (_streamVoice != 0 && Mix_PlayingMusic() == 0) _streamVoice = 0;
  for (auto it = _voices.begin(); it != _voices.end();) {
    const int channel = it->second.channel;
    VoiceId& owner = _owner[static_cast<size_t>(channel)];
    if (owner != it->first || Mix_Playing(channel) == 0) {
      if (owner == it->first) owner = 0;
      it = _voices.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlMixerBackend::Update(float unscaledDelta) {
  ForgetFinishedVoices();
  _clock += unscaledDelta;
  // Sweeps about once a second, not each frame; at clock 40 it frees clips last played before 25.
  if (_clock < _nextIdleSweep) return;
  _nextIdleSweep = _clock + 1.0;
  AudioClip::ReleaseIdle(_clock - kIdleSeconds);
}

}  // namespace engine
