#pragma once

// The themed animation that plays while a transition holds the screen covered.
class ITransitionSceneMethod {
 public:
  virtual ~ITransitionSceneMethod() = default;
  // Prepares and shows the animation; duration is the hold time of the transition.
  virtual void Init(float duration) = 0;
  // The cover's alpha, 0 to 1, for the animation's pictures.
  virtual void Fade(float alpha) = 0;
  // Advances the animation; called every frame of the hold.
  virtual void OnUpdate(float time) = 0;
  // The hold is over and the fade-out begins.
  virtual void OnOut() = 0;
  // The fade-out is over: reset and hide the animation.
  virtual void OnEnd() = 0;
};
