#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "modes/ITransitionSceneMethod.h"

// Dig to clean and clean to repair: the tools bob in a wave, each a fraction of the curve ahead
// of the one before.
class TransitionSceneDigClean : public engine::Component, public ITransitionSceneMethod {
 public:
  static constexpr const char* kTypeName = "TransitionSceneDigClean";
  static void Describe(engine::TypeBuilder<TransitionSceneDigClean>& type);

  void Init(float duration) override;
  void Fade(float alpha) override;
  void OnUpdate(float time) override;
  void OnOut() override {}
  void OnEnd() override;

 private:
  void PlaceTools(float time);
  engine::Object* Container() const;

  std::vector<engine::Ref<engine::Object>> _tools;
  engine::AnimationCurve _animationCurve;
  int _count = -1;
  float _dx = -1.0f;
  float _timer = -1.0f;
};
