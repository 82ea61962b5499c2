/*
 * Runs a scene transition in which one object is rescaled each update from two curves while a
 * particle effect is tied to it. Init shows the object's grandparent, starts the effect and zeroes
 * the clock that OnUpdate reads and advances. OnOut stops the effect, and OnEnd hides the
 * grandparent again. References may be empty, and the step that needs them is then skipped.
 */
#include "modes/TransitionSceneDiscovery.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "modes/TransitionFade.h"
#include "services/ParticleManager.h"

void TransitionSceneDiscovery::Describe(engine::TypeBuilder<TransitionSceneDiscovery>& type) {
  type.Field("_car", &TransitionSceneDiscovery::_car)
      .Field("_particle", &TransitionSceneDiscovery::_particle)
      .Field("_particleType", &TransitionSceneDiscovery::_particleType)
      .Field("_animationCurveY", &TransitionSceneDiscovery::_animationCurveY)
      .Field("_animationCurveX", &TransitionSceneDiscovery::_animationCurveX);
}

engine::Object* TransitionSceneDiscovery::Container() const {
  engine::Object* car = _car.Get();
  // Null comes back for a car without a parent, and also for one whose parent is a root, so
  // callers test the result.
  if (!car || !car->Parent()) return nullptr;
  return car->Parent()->Parent();
}

void TransitionSceneDiscovery::Init(float) {
  if (engine::Object* container = Container()) container->SetActive(true);
  engine::Object* car = _car.Get();
  engine::Object* particle = _particle.Get();
  if (car && particle && _particleType != EParticleType::Unknown &&
      Tessel::MonoSingleton<ParticleManager>::Exist()) {
    Tessel::MonoSingleton<ParticleManager>::Instance()->Play(particle->GetTransform().Position(),
                                                             _particleType, car);
  }
  _timer = 0.0f;
}

void TransitionSceneDiscovery::OnUpdate(float time) {
  if (engine::Object* car = _car.Get()) {
    // z stays 1: a zero depth scale would flatten the car's matrix.
    car->GetTransform().SetLocalScale(
        {_animationCurveX.Evaluate(_timer), _animationCurveY.Evaluate(_timer), 1.0f});
  }
  // Advanced after the curves are read, so the first update after Init samples them at 0.
  _timer += time;
}

void TransitionSceneDiscovery::OnOut() {
  engine::Object* car = _car.Get();
  if (car && _particleType != EParticleType::Unknown &&
      Tessel::MonoSingleton<ParticleManager>::Exist()) {
    // Takes the same type and car that Init gave to Play, so the two calls must stay matched.
    Tessel::MonoSingleton<ParticleManager>::Instance()->Stop(_particleType, car);
  }
}

void TransitionSceneDiscovery::OnEnd() {
  _timer = 0.0f;
  if (engine::Object* container = Container()) container->SetActive(false);
}

void TransitionSceneDiscovery::Fade(float alpha) { FadeFirstImage(_car.Get(), alpha); }
