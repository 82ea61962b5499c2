#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"
#include "modes/ETiboTool.h"
#include "modes/ETransitionSceneMethod.h"
#include "shell/TouchControlData.h"

class CulturalRelic;
class GameScene;
class HintAnimation;
class ITiboScene;
class TransitionScene;

// The base of every stage. A stage is a copy of an authored template placed in a host screen
// (GameScene), which hands it its collaborators, ticks it with the frame's touches and passes on
// the game mode's finish action. A stage is frozen until its opening transition has ended and
// the mascot has shown its tool; it reports the end of play once, through Finish.
class GamePlayScene : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GamePlayScene";
  static void Describe(engine::TypeBuilder<GamePlayScene>&) {}

  // Freezes the stage. Overrides keep this behaviour and also disable their own buttons.
  virtual void SetCantPlay();
  // Builds the stage for the relic; runs while the host is still hidden.
  virtual void Init(CulturalRelic* culturalRelic) = 0;
  // One frame, also while the stage is frozen; the list is the host's, valid during the call.
  virtual void OnUpdate(const TouchList& touches) = 0;

  // Arms the stage to become playable when the running transition ends, after the mascot has
  // shown tiboTool (none for Unknown).
  void CanPlay(ETiboTool tiboTool);
  void SetGameScene(GameScene* gameScene);
  void SetFinishCallback(Tessel::Function<> callback);
  void SetTransitionScene(TransitionScene* transitionScene);
  void SetHintAnimation(HintAnimation* hintAnimation);
  void SetTiboScene(ITiboScene* tiboScene);

  // Which of the four stages this is, so the catalogue can tell a template put in the wrong place.
  enum class EKind { Discovery, Dig, Clean, Repair, Other };
  virtual EKind Kind() const { return EKind::Other; }
  static const char* KindName(EKind kind);

  bool IsPlayable() const { return _canPlay; }
  ETiboTool TiboTool() const { return _tiboTool; }
  // A finish whose transition was refused (another was still running) is asked for again here
  // every frame until the transition takes it, so a finished stage never strands the child.
  void RetryPendingFinish();

 protected:
  virtual void SetCanPlay();
  // Reports that the stage is done; method leads into the next stage.
  virtual void Finish(ETransitionSceneMethod method);

  engine::Ref<ITiboScene> _tiboScene;
  engine::Ref<GameScene> _gameScene;
  engine::Ref<HintAnimation> _hintAnimation;
  bool _canPlay = false;
  bool _needReset = false;

 private:
  // The transition's end action: the stage becomes playable, after the mascot's tool pose.
  void TransitionEnd();

  engine::Ref<TransitionScene> _transitionScene;
  Tessel::Function<> _onFinishCallback;
  ETiboTool _tiboTool = ETiboTool::Unknown;
  bool _finishPending = false;
  ETransitionSceneMethod _pendingMethod = ETransitionSceneMethod::Unknown;
};
