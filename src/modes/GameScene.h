#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"
#include "modes/ETiboTool.h"
#include "shell/TouchControlData.h"
#include "shell/UIController.h"

class BackButton;
class CulturalRelic;
class GamePlayScene;
class HintAnimation;
class ITiboScene;
class TransitionScene;

// The host screen of one stage kind, registered under its object's name ("DiscoveryScene",
// "DigScene", "CleanScene", "RepairScene"). It owns the stage copy of the running level, hands
// it the transition, the mascot overlay and the hint, and ticks it with the frame's touches.
class GameScene : public UIController {
 public:
  static constexpr const char* kTypeName = "GameScene";
  static void Describe(engine::TypeBuilder<GameScene>& type);

  ~GameScene() override;

  void OnUpdate() override;
  // Places a fresh stage copy in the host (destroying any previous one), activates it and runs
  // its Init with the relic. Nothing for a null stage.
  virtual void SetScene(GamePlayScene* scene, CulturalRelic* culturalRelic);
  // Destroys the hosted stage copy.
  virtual void ClearScene();
  // The game mode's finish action: the transition's finish action when the host has a
  // transition screen, else the stage's own. Nothing while no stage is hosted.
  virtual void SetFinishCallback(Tessel::Function<> callback);

  void CanPlay(ETiboTool tiboTool);
  void SetCantPlay();
  void ShowBackButton();
  void HideBackButton();

  GamePlayScene* Scene() const { return _scene.Get(); }
  TransitionScene* Transition() const { return _transitionScene.Get(); }

 protected:
  engine::Ref<TransitionScene> _transitionScene;
  engine::Ref<ITiboScene> _tiboScene;
  engine::Ref<HintAnimation> _hintAnimation;
  engine::Ref<GamePlayScene> _scene;

 private:
  // A finger that landed on the back button is the button's: the stage's tool and pieces do not
  // follow it (the tool would be left parked over the button).
  void DropTouchesOnTheBackButton();

  // Made once with the host and refilled every frame.
  TouchList _touches;
  engine::Ref<BackButton> _backButton;  // found on first need
};

class DiscoveryScene : public GameScene {
 public:
  static constexpr const char* kTypeName = "DiscoveryScene";
  static void Describe(engine::TypeBuilder<DiscoveryScene>& type) { type.Inherit<GameScene>(); }
};

class DigScene : public GameScene {
 public:
  static constexpr const char* kTypeName = "DigScene";
  static void Describe(engine::TypeBuilder<DigScene>& type) { type.Inherit<GameScene>(); }
};

// The clean stage's host also carries how long the clean stage pauses between its steps.
class CleanScene : public GameScene {
 public:
  static constexpr const char* kTypeName = "CleanScene";
  static void Describe(engine::TypeBuilder<CleanScene>& type) {
    type.Inherit<GameScene>().Field("_waitTime", &CleanScene::_waitTime);
  }

  float WaitTime() const { return _waitTime; }

 private:
  float _waitTime = 3.0f;
};

class RepairScene : public GameScene {
 public:
  static constexpr const char* kTypeName = "RepairScene";
  static void Describe(engine::TypeBuilder<RepairScene>& type) { type.Inherit<GameScene>(); }
};
