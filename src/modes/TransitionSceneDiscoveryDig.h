/*
 * Declares a transition whose motion comes from a tween rather than from per-frame code, so the
 * update and out steps are empty.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "modes/ITransitionSceneMethod.h"

namespace engine {
// Enough for the Ref member below; the .cpp includes the full type to call it.
class TweenAnimation;
}

// Discovery to dig: a shovel digs along an authored path beside a heap of soil.
class TransitionSceneDiscoveryDig : public engine::Component, public ITransitionSceneMethod {
 public:
  static constexpr const char* kTypeName = "TransitionSceneDiscoveryDig";
  static void Describe(engine::TypeBuilder<TransitionSceneDiscoveryDig>& type);

  void Init(float duration) override;
  void Fade(float alpha) override;
  void OnUpdate(float) override {}
  void OnOut() override {}
  void OnEnd() override;

 private:
  // Its parent, not the shovel itself, is switched on and off.
  engine::Ref<engine::Object> _shovel;
  engine::Ref<engine::Object> _soil;
  engine::Ref<engine::Object> _ground;
  engine::Ref<engine::TweenAnimation> _path;
};
