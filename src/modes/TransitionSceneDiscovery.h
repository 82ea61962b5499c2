#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "modes/ITransitionSceneMethod.h"
#include "services/EParticleType.h"

// Entering a level: the little car squashes and stretches along two authored curves while a
// particle effect plays behind it.
class TransitionSceneDiscovery : public engine::Component, public ITransitionSceneMethod {
 public:
  static constexpr const char* kTypeName = "TransitionSceneDiscovery";
  static void Describe(engine::TypeBuilder<TransitionSceneDiscovery>& type);

  void Init(float duration) override;
  void Fade(float alpha) override;
  void OnUpdate(float time) override;
  void OnOut() override;
  void OnEnd() override;

 private:
  // The car's container two levels up is what shows and hides.
  engine::Object* Container() const;

  engine::Ref<engine::Object> _car;
  engine::Ref<engine::Object> _particle;
  EParticleType _particleType = EParticleType::Unknown;
  engine::AnimationCurve _animationCurveY;
  engine::AnimationCurve _animationCurveX;
  float _timer = -1.0f;
};
