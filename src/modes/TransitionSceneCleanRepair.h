#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "modes/ITransitionSceneMethod.h"

// Kept for the scene's fourth slot: clean to repair shows the dig-to-clean tools instead.
class TransitionSceneCleanRepair : public engine::Component, public ITransitionSceneMethod {
 public:
  static constexpr const char* kTypeName = "TransitionSceneCleanRepair";
  static void Describe(engine::TypeBuilder<TransitionSceneCleanRepair>&) {}

  void Init(float) override {}
  void Fade(float) override {}
  void OnUpdate(float) override {}
  void OnOut() override {}
  void OnEnd() override {}
};
