/*
 * Drives one audio source and tracks its playing, fading and finished states. Init must come
 * before Play, since it caches the source and the loop flag. Stop, or an update that finds the
 * clip ended, raises the destroy flag, which is read from outside through NeedDestroy.
 */
#include "services/SoundController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "services/SoundManager.h"

void SoundController::Init() {
  _isFadeOut = false;
  _isPlaying = false;
  _needDestroy = false;
  _fadeOutDelta = 0;
  _audioSource = GetComponent<engine::AudioSource>();
  _isLoop = _audioSource ? _audioSource->Loop() : false;
}

void SoundController::Play() {
  engine::AudioSource* source = _audioSource.Get();
  if (!source) return;
  // Only a looping sound is left alone here; one that does not loop starts its source again even
  // while playing.
  if (_isLoop && _isPlaying) return;
  _isPlaying = true;
  source->Play();
}

void SoundController::Stop() {
  engine::AudioSource* source = _audioSource.Get();
  if (!source || !_isPlaying) return;
  _isFadeOut = false;
  _isPlaying = false;
  _needDestroy = true;
  source->Stop();
}

// Stores a speed in volume per second: from 0.8 over 2 seconds it is 0.4, so a tick of 0.5 seconds
// takes off 0.2. A volume of 0, or the -1 that stands for no source, starts no fade.
void SoundController::FadeOut(float fadeOutDuration) {
  float volume = Volume();
  if (volume <= 0) return;
  // A fade of no length silences at the next tick.
  _fadeOutDelta =
      fadeOutDuration > 0 ? volume / fadeOutDuration : volume / engine::Time::kHeadlessDeltaTime;
  _isFadeOut = true;
}

void SoundController::OnUpdate() {
  engine::AudioSource* source = _audioSource.Get();
  if (_isFadeOut && Volume() > 0) {
    SetVolume(std::clamp(Volume() - _fadeOutDelta * engine::Time::DeltaTime(), 0.0f, 1.0f));
  }
  // The flag still says playing while the source has gone quiet, which is how the end of a clip is
  // noticed.
  if (_isPlaying && source && !source->IsPlaying()) {
    _isFadeOut = false;
    _isPlaying = false;
    _needDestroy = true;
    source->Stop();
  }
}

float SoundController::Volume() const {
  engine::AudioSource* source = _audioSource.Get();
  return source ? source->Volume() : -1.0f;
}

void SoundController::SetVolume(float volume) {
  if (engine::AudioSource* source = _audioSource.Get()) source->SetVolume(volume);
}

void SoundController::OnDestroy() {
  // Checked first so that Instance is called only while a manager exists. The manager ignores a
  // controller that is not in its list of copies, such as a template.
  if (Tessel::MonoSingleton<SoundManager>::Exist()) {
    Tessel::MonoSingleton<SoundManager>::Instance()->DestroyImmediately(this);
  }
}
