#include "services/SoundManager.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "services/ActiveCopies.h"
#include "services/SoundController.h"

SoundManager::~SoundManager() = default;

void SoundManager::Init() {
  _controllers.clear();
  for (SoundController* controller : GetObject().GetComponentsInChildren<SoundController>()) {
    if (controller->GetSoundType() == ESoundType::Unknown) continue;
    controller->Init();
    ApplyChoice(*controller);
    _controllers[controller->GetSoundType()] = controller;
  }
}

bool SoundManager::IsMusic(ESoundType type) {
  return ESoundTypeName(type).starts_with("SFX_BGM_");
}

void SoundManager::ApplyChoice(SoundController& controller) const {
  if (engine::AudioSource* source = controller.Source())
    source->SetMute(!(IsMusic(controller.GetSoundType()) ? _musicOn : _soundsOn));
}

void SoundManager::ApplyChoiceToAll() {
  for (const auto& [type, controller] : _controllers) {
    if (controller) ApplyChoice(*controller);
  }
  for (const auto& copy : _activateList) {
    if (copy) ApplyChoice(*copy);
  }
}

void SoundManager::SetMusicOn(bool on) {
  _musicOn = on;
  ApplyChoiceToAll();
}

void SoundManager::SetSoundsOn(bool on) {
  _soundsOn = on;
  ApplyChoiceToAll();
}

SoundController* SoundManager::Template(ESoundType type) const {
  auto found = _controllers.find(type);
  return found == _controllers.end() ? nullptr : found->second.Get();
}

void SoundManager::Play(ESoundType type) {
  if (SoundController* controller = Template(type)) controller->Play();
}

void SoundManager::Stop(ESoundType type) {
  if (SoundController* controller = Template(type)) controller->Stop();
}

bool SoundManager::IsPlaying(ESoundType type) const {
  SoundController* controller = Template(type);
  return controller && controller->IsPlaying();
}

void SoundManager::SetVolume(ESoundType type, float volume) {
  if (SoundController* controller = Template(type)) controller->SetVolume(volume);
}

void SoundManager::Play(ESoundType type, engine::Object* parent) {
  SoundController* original = Template(type);
  if (!original || !parent) return;
  // Made beside the template, so the copy starts where the template stands in the world.
  SoundController* controller =
      _parked.Unpark(*original, [](const SoundController& a, const SoundController& b) {
        return a.GetSoundType() == b.GetSoundType();
      });
  if (controller) {
    // A fade or a volume set on it before is not the template's.
    controller->SetVolume(original->Volume());
  } else {
    engine::Object& made =
        engine::Instantiate(original->GetObject(), original->GetObject().Parent());
    controller = made.GetComponent<SoundController>();
  }
  engine::Object& copy = controller->GetObject();
  copy.SetParent(parent, true);
  controller->Init();
  ApplyChoice(*controller);
  controller->Play();
  _activateList.emplace_back(controller);
}

template <typename Action>
void SoundManager::ForEachCopy(ESoundType type, const engine::Object* parent, Action action) {
  // A copy ended by the action may leave the list while the walk runs, so walk a snapshot.
  _tempList = _activateList;
  for (const auto& entry : _tempList) {
    SoundController* controller = entry.Get();
    if (!controller || controller->GetSoundType() != type) continue;
    if (controller->GetObject().Parent() != parent) continue;
    action(*controller);
  }
  _tempList.clear();
}

bool SoundManager::IsPlaying(ESoundType type, const engine::Object* parent) const {
  return std::any_of(_activateList.begin(), _activateList.end(), [&](const auto& entry) {
    SoundController* controller = entry.Get();
    return controller && controller->GetSoundType() == type &&
           controller->GetObject().Parent() == parent && controller->IsPlaying();
  });
}

void SoundManager::Stop(ESoundType type, const engine::Object* parent) {
  ForEachCopy(type, parent, [](SoundController& controller) { controller.Stop(); });
}

void SoundManager::FadeOut(ESoundType type, const engine::Object* parent, float fadeOutDuration) {
  ForEachCopy(type, parent, [fadeOutDuration](SoundController& controller) {
    controller.FadeOut(fadeOutDuration);
  });
}

void SoundManager::SetVolume(ESoundType type, const engine::Object* parent, float volume) {
  ForEachCopy(type, parent,
              [volume](SoundController& controller) { controller.SetVolume(volume); });
}

void SoundManager::OnUpdate() {
  TickActiveCopies(_activateList,
                   [this](SoundController& ended) { _parked.Park(ended, GetObject()); });
}

void SoundManager::DestroyImmediately(SoundController* controller) {
  if (!controller) return;
  auto found = std::find_if(_activateList.begin(), _activateList.end(),
                            [controller](const auto& entry) { return entry.Get() == controller; });
  bool wasCopy = found != _activateList.end();
  if (wasCopy) _activateList.erase(found);
  // A template is the manager's own; only copies are destroyed here. (When the call comes from
  // the copy's own destruction, the engine ignores the second destroy.)
  if (wasCopy) engine::DestroyImmediate(&controller->GetObject());
}

std::vector<SoundController*> SoundManager::ActiveCopies() const {
  std::vector<SoundController*> copies;
  for (const auto& entry : _activateList) {
    if (SoundController* controller = entry.Get()) copies.push_back(controller);
  }
  return copies;
}

// For each direct child with an audio source: a child without a clip is named "Unknown" and
// left without a controller; otherwise it is named "SFX_" + the clip's name and gets a
// controller of the member of that name, or, when no member has it, is named "Unknown_" + that
// name with the type left Unknown. A second child with a name already given in this pass is
// named "Duplicated_" + the clip's name and gets Unknown.
void SoundManager::GenerateSoundController() {
  for (SoundController* controller : GetObject().GetComponentsInChildren<SoundController>(true)) {
    engine::DestroyImmediate(controller);
  }
  std::set<std::string> given;
  for (size_t i = 0; i < GetObject().ChildCount(); ++i) {
    engine::Object& child = GetObject().Child(i);
    auto* source = child.GetComponent<engine::AudioSource>();
    if (!source) continue;
    if (!source->Clip()) {
      child.SetName("Unknown");
      continue;
    }
    const std::string& clipName = source->Clip()->Name();
    std::string name = "SFX_" + clipName;
    auto& controller = child.AddComponent<SoundController>();
    if (auto member = ESoundTypeFromName(name)) {
      controller.SetSoundType(*member);
    } else {
      name = "Unknown_" + name;
    }
    if (!given.insert(name).second) {
      name = "Duplicated_" + clipName;
      controller.SetSoundType(ESoundType::Unknown);
    }
    child.SetName(name);
  }
}
