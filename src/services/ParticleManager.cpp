/*
 * Keeps one template controller per effect type and plays copies of it. Init has to run first,
 * since a play request for a type without a template returns with no effect. A started copy enters
 * _activateList, is ticked from OnUpdate and, once ended, goes to Park, where a later Play of the
 * same type can take it back instead of instantiating. The screen-point route only converts its
 * point and then goes through Play.
 */
#include "services/ParticleManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/ActiveCopies.h"
#include "services/ParticleController.h"

ParticleManager::~ParticleManager() = default;

void ParticleManager::Init() {
  _controllers.clear();
  for (ParticleController* controller : GetObject().GetComponentsInChildren<ParticleController>()) {
    if (controller->GetParticleType() == EParticleType::Unknown) continue;
    controller->Init();
    // When two children share a type, the later one in the walk replaces the earlier as the
    // template.
    _controllers[controller->GetParticleType()] = controller;
  }
}

ParticleController* ParticleManager::Template(EParticleType type) const {
  auto found = _controllers.find(type);
  return found == _controllers.end() ? nullptr : found->second.Get();
}

void ParticleManager::Play(const glm::vec3& position, EParticleType type, engine::Object* parent) {
  ParticleController* original = Template(type);
  if (!parent || !original) return;
  if (original->Loop()) {
    bool moved = false;
    for (const auto& entry : _activateList) {
      ParticleController* running = entry.Get();
      // A copy already marked NeedDestroy does not count as running, so playing a loop again after
      // it was marked starts another copy instead of moving the ending one.
      if (!running || running->GetParticleType() != type || running->NeedDestroy() ||
          running->GetObject().Parent() != parent)
        continue;
      running->GetTransform().SetPosition(position);
      moved = true;
    }
    if (moved) return;
  }
  ParticleController* controller =
      _parked.Unpark(*original, [](const ParticleController& a, const ParticleController& b) {
        return a.GetParticleType() == b.GetParticleType();
      });
  if (!controller) {
    engine::Object& made =
        engine::Instantiate(original->GetObject(), original->GetObject().Parent());
    controller = made.GetComponent<ParticleController>();
  }
  engine::Object& copy = controller->GetObject();
  copy.GetTransform().SetPosition(position);
  copy.SetParent(parent, true);
  // Set after the reparenting, so the scale is 1 relative to the new parent whatever the copy had
  // before.
  copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
  controller->Init();
  controller->Play();
  _activateList.emplace_back(controller);
}

void ParticleManager::PlayAtScreenPoint(const glm::vec2& screenPoint, bool fingerLanded,
                                        EParticleType type, engine::Object* parent) {
  ParticleController* original = Template(type);
  if (!parent || !original) return;
  if (!original->IsDragable() && !fingerLanded) return;
  auto* rect = engine::RectTransform::Of(parent->GetTransform());
  glm::vec2 local;
  if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint,
                                                                                 &local)) {
    return;
  }
  // The local point gets z 0, the plane of the parent's rectangle, and is taken to world space
  // because Play expects a world position.
  Play(parent->GetTransform().TransformPoint(glm::vec3(local, 0.0f)), type, parent);
}

void ParticleManager::Stop(EParticleType type) {
  // Walks a snapshot, so the loop does not depend on _activateList staying unchanged while the
  // controllers stop.
  _tempList = _activateList;
  for (const auto& entry : _tempList) {
    ParticleController* controller = entry.Get();
    if (controller && controller->GetParticleType() == type) controller->Stop();
  }
  _tempList.clear();
}

void ParticleManager::Stop(EParticleType type, const engine::Object* parent) {
  _tempList = _activateList;
  for (const auto& entry : _tempList) {
    ParticleController* controller = entry.Get();
    // Only a copy directly under parent matches; one deeper in its hierarchy keeps running.
    if (controller && controller->GetParticleType() == type &&
        controller->GetObject().Parent() == parent) {
      controller->Stop();
    }
  }
  _tempList.clear();
}

void ParticleManager::OnUpdate() {
  TickActiveCopies(_activateList, [this](ParticleController& ended) { Park(ended); });
}

void ParticleManager::Park(ParticleController& copy) {
  // Whatever still flies goes now, as it would with the copy destroyed.
  if (engine::ParticleSystem* system = copy.System()) system->Clear(true);
  _parked.Park(copy, GetObject());
}

void ParticleManager::DestroyImmediately(ParticleController* controller) {
  if (!controller) return;
  auto found = std::find_if(_activateList.begin(), _activateList.end(),
                            [controller](const auto& entry) { return entry.Get() == controller; });
  if (found == _activateList.end()) return;
  // Only listed copies get this far, so a template is left alone. Erasing first means the list no
  // longer holds the copy while its object is destroyed.
  _activateList.erase(found);
  engine::DestroyImmediate(&controller->GetObject());
}

std::vector<ParticleController*> ParticleManager::ActiveCopies() const {
  std::vector<ParticleController*> copies;
  for (const auto& entry : _activateList) {
    if (ParticleController* controller = entry.Get()) copies.push_back(controller);
  }
  return copies;
}
