#pragma once

#include <functional>
#include <memory>

#include "framework/Function.h"
#include "modes/ETiboAnimation.h"
#include "modes/ETiboTool.h"
#include "shell/TouchControlData.h"

namespace engine {
class Image;
class Object;
struct Sprite;
}  // namespace engine

// The mascot's overlay beside the stages, as the game mode and the stages drive it. The overlay
// itself lives above the stages (it uses the catalogue and the transitions); this is what they
// see of it.
class ITiboScene {
 public:
  // Answers whether the mascot should go back to standing after a one-shot animation.
  using SkeletonAnimationFinished = std::function<bool()>;

  virtual ~ITiboScene() = default;

  // time < 0 loops until the next request, time > 0 loops for that long and then stands,
  // time = 0 plays once and then calls the finish callback. Clears the finish callback.
  virtual void PlayTiboAnimation(ETiboAnimation animation, float time, ETiboTool tool) = 0;
  // The callback of the one-shot animation just started; an empty one is ignored.
  virtual void SetSkeletonAnimationFinishedCallback(SkeletonAnimationFinished callback) = 0;
  // The boredom clock: the frame's touches, every frame of play.
  virtual void UpdateTimer(const TouchList& touches) = 0;

  // The helping hand that brings a tool into the screen and takes it away again.
  virtual void MoveHandIntoScreen() = 0;
  virtual void MoveHandOutOfScreen() = 0;
  // Called each time the hand arrives; an empty one is ignored.
  virtual void SetHandOnPositionCallback(Tessel::Function<> callback) = 0;
  // The hand's tool picture: set it, or clear it with null.
  virtual void SetTool(std::shared_ptr<engine::Sprite> picture) = 0;
  virtual engine::Image* Tool() const = 0;

  virtual void ShowTibo(bool show) = 0;
  virtual void ShowDray(bool show) = 0;
  virtual void ShowBubble(bool show) = 0;
  // The tray that dug pieces fly into.
  virtual engine::Object* GetDray() const = 0;
};
