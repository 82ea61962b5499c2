#pragma once

#include <functional>

#include "engine/core/TypeRegistry.h"
#include "modes/ETiboAnimation.h"
#include "modes/ETiboTool.h"
#include "shell/UIController.h"

// The mascot's overlay beside the stages, as the game mode and the stages drive it: moods with a
// finish callback, the tray and showing or hiding the mascot. The mascot itself is not drawn
// yet: a one-shot animation finishes on the overlay's next frame, so every stage that waits for
// the mascot's tool pose still becomes playable.
class TiboScene : public UIController {
 public:
  static constexpr const char* kTypeName = "TiboScene";
  static void Describe(engine::TypeBuilder<TiboScene>& type) { type.Inherit<UIController>(); }

  // Answers whether the mascot should go back to standing after a one-shot animation.
  using SkeletonAnimationFinished = std::function<bool()>;

  void OnUpdate() override;
  void OnDeactive() override;

  // time < 0 loops until the next request, time > 0 loops for that long, time = 0 plays once
  // and then calls the finish callback. Clears the finish callback.
  virtual void PlayTiboAnimation(ETiboAnimation animation, float time, ETiboTool tool);
  // The callback of the one-shot animation just started; an empty one is ignored.
  virtual void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished callback);
  virtual void ShowTibo(bool show) { _tiboShown = show; }
  virtual void ShowDray(bool show) { _drayShown = show; }

  ETiboAnimation CurrentAnimation() const { return _tiboAnimation; }
  bool IsTiboShown() const { return _tiboShown; }
  bool IsDrayShown() const { return _drayShown; }

 private:
  SkeletonAnimationFinished _onSkeletonAnimationFinished;
  ETiboAnimation _tiboAnimation = ETiboAnimation::Unknown;
  bool _oneShotRunning = false;
  bool _tiboShown = true;
  bool _drayShown = false;
};
