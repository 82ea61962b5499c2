#pragma once

#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/MonoSingleton.h"
#include "services/ActiveCopies.h"
#include "services/EParticleType.h"
#include "services/ParticleController.h"

namespace engine {
class Object;
}

// Keys the templates by member number.
struct ParticleTypeCompare {
  bool operator()(EParticleType x, EParticleType y) const { return x == y; }
  size_t operator()(EParticleType type) const { return static_cast<size_t>(type); }
};

// Plays every particle effect of the game. Each type has one template, a ParticleController on a
// child of the manager; playing makes a copy under a given object (or reuses one that ended),
// taken away from it when it ends or is stopped. A looping effect runs at most once under each
// parent: playing it again under the same parent moves that copy, which is how an effect follows
// a finger, and under another parent starts one there (every lit candle has its own flame).
class ParticleManager : public Tessel::MonoSingleton<ParticleManager> {
 public:
  static constexpr const char* kTypeName = "ParticleManager";

  ~ParticleManager() override;

  // Registers the templates among the manager's active children, in hierarchy order.
  virtual void Init();

  // Plays at a world position, as a child of parent.
  virtual void Play(const glm::vec3& position, EParticleType type, engine::Object* parent);
  // Plays under the first of a frame's touches (the touch tracker's list). parent must be a UI
  // element: the finger's screen point is taken into its rectangle. An effect that does not
  // follow the finger starts only on the frame a finger lands.
  template <typename Touches>
  void Play(const Touches& touches, EParticleType type, engine::Object* parent) {
    if (touches.empty() || !touches.front()) return;
    const auto& first = *touches.front();
    bool landed = first._status == decltype(first._status)::Start;
    PlayAtScreenPoint(glm::vec2(first._position), landed, type, parent);
  }

  // Plays under a finger's screen point whether or not the finger has just landed (a burst for
  // something that happened under a held finger). parent must be a UI element.
  void PlayUnderFinger(const glm::vec2& screenPoint, EParticleType type, engine::Object* parent) {
    PlayAtScreenPoint(screenPoint, true, type, parent);
  }

  virtual void Stop(EParticleType type);
  virtual void Stop(EParticleType type, const engine::Object* parent);

  // Ticks the copies and removes those that have ended or were stopped.
  virtual void OnUpdate();

  // Takes the copy out of the list and destroys its object.
  void DestroyImmediately(ParticleController* controller);

  // The template of a type, or null.
  ParticleController* Template(EParticleType type) const;
  // The running copies, in start order.
  std::vector<ParticleController*> ActiveCopies() const;

 private:
  void PlayAtScreenPoint(const glm::vec2& screenPoint, bool fingerLanded, EParticleType type,
                         engine::Object* parent);
  // An ended copy waits for the next play of its type, its particles cleared.
  void Park(ParticleController& copy);

  std::unordered_map<EParticleType, engine::Ref<ParticleController>, ParticleTypeCompare,
                     ParticleTypeCompare>
      _controllers;
  std::vector<engine::Ref<ParticleController>> _activateList;
  std::vector<engine::Ref<ParticleController>> _tempList;
  ParkedCopies<ParticleController> _parked;
};
