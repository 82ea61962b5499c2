/*
 * Pairs a back-end voice with the source's own play position, and that position decides when the
 * source ends. Play starts the voice and has Audio track the source; Tick then advances the
 * position until the clip is over. A voice of 0 makes no sound, yet the position still runs.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipTiming.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::_clip)
      .Field("volume", &AudioSource::_volume)
      .Field("loop", &AudioSource::_loop)
      .Field("mute", &AudioSource::_mute);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_voice) Audio::Backend().SetVolume(_voice, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  if (_voice) Audio::Backend().SetVolume(_voice, EffectiveVolume());
}

void AudioSource::Play() {
  if (!_clip || !IsActiveAndEnabled()) return;
  Stop();
  _playing = true;
  _time = 0.0;
  _voice = Audio::Backend().Play(*_clip, EffectiveVolume(), _loop);
  // Stop leaves _ticked set until the next Tick, so stopping and replaying within a frame does not
  // track the source twice.
  if (!_ticked) {
    _ticked = true;
    Audio::Track(*this);
  }
}

void AudioSource::Stop() {
  if (_voice) Audio::Backend().Stop(_voice);
  _voice = 0;
  _playing = false;
  _time = 0.0;
}

bool AudioSource::Tick(double delta) {
  if (_playing && !ClipTiming::Advance(_time, delta, _clip->Length(), _loop)) {
    // Release instead of Stop lets the last buffered sound play out.
    if (_voice) Audio::Backend().Release(_voice);
    _voice = 0;
    _playing = false;
    _time = 0.0;
  }
  _ticked = _playing;
  return _playing;
}

}  // namespace engine
