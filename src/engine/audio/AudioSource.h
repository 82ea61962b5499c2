#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AudioClip;

// Plays a clip on its object. The play position moves on the frame clock (Audio::Update), so a
// source ends exactly when its clip's length has passed, with sound or without. A source that
// is disabled, or whose object goes inactive or is destroyed, stops.
class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  static void Describe(TypeBuilder<AudioSource>& type);

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // A new clip stops the old one.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to 0..1; a playing voice follows at once
  bool Loop() const { return _loop; }
  // Read at each end of the clip: switching it off lets the current pass be the last.
  void SetLoop(bool loop) { _loop = loop; }
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  // Plays the clip from its start (again, when it is already playing). Nothing happens without
  // a clip or while the source is not active and enabled.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }
  // Seconds into the clip (0 when not playing).
  float Time() const { return static_cast<float>(_time); }

 protected:
  void OnDisable() override { Stop(); }

 private:
  friend class Audio;
  // Moves the play position on; false once the source is no longer playing.
  bool Tick(double delta);
  float EffectiveVolume() const { return _mute ? 0.0f : _volume; }

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _mute = false;

  bool _playing = false;
  bool _ticked = false;  // in the audio system's list of sources to tick
  double _time = 0.0;
  VoiceId _voice = 0;
};

}  // namespace engine
