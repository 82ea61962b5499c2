#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/MonoSingleton.h"
#include "services/ActiveCopies.h"
#include "services/ESoundType.h"
#include "services/SoundController.h"

namespace engine {
class Object;
}

// Keys the templates by member number.
struct SoundTypeCompare {
  bool operator()(ESoundType x, ESoundType y) const { return x == y; }
  size_t operator()(ESoundType type) const { return static_cast<size_t>(type); }
};

// Plays every sound of the game, music included. Each type has one template, a SoundController
// on a child of the manager. A shared sound is the template itself playing (one voice per type);
// a sound on an object is a copy of the template under that object, taken away when it ends or
// is stopped (and kept for the next play of its type) or destroyed when its object goes away.
class SoundManager : public Tessel::MonoSingleton<SoundManager> {
 public:
  static constexpr const char* kTypeName = "SoundManager";

  ~SoundManager() override;

  // Registers the templates among the manager's active children, in hierarchy order.
  virtual void Init();

  // Shared sounds.
  virtual void Play(ESoundType type);
  virtual void Stop(ESoundType type);
  // True from Play until Stop, even once a clip that does not loop has ended.
  virtual bool IsPlaying(ESoundType type) const;
  virtual void SetVolume(ESoundType type, float volume);

  // Sounds on an object. Every Play makes a new copy.
  virtual void Play(ESoundType type, engine::Object* parent);
  virtual bool IsPlaying(ESoundType type, const engine::Object* parent) const;
  virtual void Stop(ESoundType type, const engine::Object* parent);
  virtual void FadeOut(ESoundType type, const engine::Object* parent, float fadeOutDuration);
  virtual void SetVolume(ESoundType type, const engine::Object* parent, float volume);

  // A parent's choice: the music (the "SFX_BGM_" tracks) and every other sound can each be
  // silenced. A silenced sound still plays on the clock, so nothing that waits for one changes,
  // and the choice holds for copies started later.
  void SetMusicOn(bool on);
  void SetSoundsOn(bool on);
  bool MusicOn() const { return _musicOn; }
  bool SoundsOn() const { return _soundsOn; }
  // Whether the type is one of the music tracks.
  static bool IsMusic(ESoundType type);

  // Ticks the copies and removes those that have ended.
  virtual void OnUpdate();

  // Takes the copy out of the list and destroys its object.
  void DestroyImmediately(SoundController* controller);

  // Authoring: rebuilds the templates from the audio sources placed under the manager, naming
  // each child "SFX_" + its clip's name (see the notes in the source).
  void GenerateSoundController();

  // The template of a type, or null.
  SoundController* Template(ESoundType type) const;
  // The copies playing on objects, in start order.
  std::vector<SoundController*> ActiveCopies() const;

 private:
  // Mutes the source of the template or copy as the parent's choice has it.
  void ApplyChoice(SoundController& controller) const;
  void ApplyChoiceToAll();

  template <typename Action>
  void ForEachCopy(ESoundType type, const engine::Object* parent, Action action);

  std::unordered_map<ESoundType, engine::Ref<SoundController>, SoundTypeCompare, SoundTypeCompare>
      _controllers;
  std::vector<engine::Ref<SoundController>> _activateList;
  std::vector<engine::Ref<SoundController>> _tempList;
  ParkedCopies<SoundController> _parked;
  bool _musicOn = true;
  bool _soundsOn = true;
};
