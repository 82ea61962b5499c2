#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "services/ESoundType.h"

// One sound of the game on an object that also carries its audio source: the sound manager's
// template for a type, or a copy of it playing on some scene object.
class SoundController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SoundController";
  static void Describe(engine::TypeBuilder<SoundController>& type) {
    type.Field("_soundType", &SoundController::_soundType);
  }

  // Takes the audio source of the object and its loop setting; forgets any earlier play.
  void Init();
  // Plays from the start; a looping sound that is playing already goes on undisturbed.
  void Play();
  void Stop();
  // Lowers the volume to 0 over the given seconds (ticked by OnUpdate).
  void FadeOut(float fadeOutDuration);
  // Moves a fade on and notices a clip that has ended.
  void OnUpdate();

  ESoundType GetSoundType() const { return _soundType; }
  void SetSoundType(ESoundType soundType) { _soundType = soundType; }

  bool Loop() const { return _isLoop; }
  bool IsPlaying() const { return _isPlaying; }
  bool NeedDestroy() const { return _needDestroy; }
  bool IsFadingOut() const { return _isFadeOut; }
  // The source's volume, -1 without a source; setting it does nothing without one.
  float Volume() const;
  void SetVolume(float volume);

  engine::AudioSource* Source() const { return _audioSource.Get(); }

 protected:
  // A copy whose object goes away leaves the manager's list with it.
  void OnDestroy() override;

 private:
  ESoundType _soundType = ESoundType::Unknown;
  bool _isLoop = false;
  engine::Ref<engine::AudioSource> _audioSource;
  bool _isFadeOut = false;
  bool _isPlaying = false;
  bool _needDestroy = false;
  float _fadeOutDelta = 0;
};
