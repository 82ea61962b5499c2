#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "framework/Function.h"
#include "framework/Timer.h"
#include "modes/ETransitionSceneMethod.h"
#include "shell/UIController.h"

namespace engine {
class Image;
}
class ITransitionSceneMethod;
class TransitionSceneCleanRepair;
class TransitionSceneDigClean;
class TransitionSceneDiscovery;
class TransitionSceneDiscoveryDig;

// The full-screen cover behind which every stage change happens. Ready fades the cover in; when
// it is complete the finish action runs (the stage or screen changes behind it), the cover holds
// for _waitTime seconds while a themed animation plays, fades out, and the end action runs.
// Behind the cover the screen's pictures are made: the cover holds past _waitTime until they
// are ready, kMostHeldForPictures longer at most, so a slow machine never keeps it up for good.
// When the next screen is known before the cover comes up (SetNextScreen), its pictures are made
// while it comes up, and the complete cover waits for them (as long at most) before the finish
// action changes the screens behind it.
class TransitionScene : public UIController {
 public:
  static constexpr const char* kTypeName = "TransitionScene";
  static void Describe(engine::TypeBuilder<TransitionScene>& type);

  enum class EStage : int { Ready = 0, In = 1, Wait = 2, Out = 3, End = 4, Unknown = 268435455 };
  // The cover's place among the canvases of the top layer: above all of them.
  static constexpr int kCoverSortingOrder = 32767;
  static constexpr float kMostHeldForPictures = 4.0f;

  ~TransitionScene() override;

  void Init() override;
  void OnUpdate() override;

  // Starts a transition and answers true; answers false and changes nothing while another
  // transition is running.
  bool Ready(ETransitionSceneMethod method);
  // Called when the cover is complete; stays installed for later transitions. Empty is ignored.
  void SetFinishCallback(Tessel::Function<> callback);
  // Called once when the cover is gone, then cleared. Empty is ignored.
  void SetEndCallback(Tessel::Function<> callback);
  // The screen the next transition leads to, known ahead (the next stage, the museum after the
  // last one); asked for once, by the next Ready.
  void SetNextScreen(UIController* next) { _nextScreen = next; }
  // Drops both actions and the next screen: a level that is abandoned leaves nothing here that
  // points into it.
  void ClearCallbacks();

  bool IsBusy() const { return _stage != EStage::Unknown; }
  EStage Stage() const { return _stage; }
  float Alpha() const { return _alpha; }
  ITransitionSceneMethod* Method() const;

 private:
  ITransitionSceneMethod* MethodFor(ETransitionSceneMethod method) const;
  void ApplyAlpha();
  // Whether the pictures of what the cover hides are ready (asking for them the first time).
  bool PicturesReady(bool askAgain);

  float _transitionSpeed = 0.05f;
  float _waitTime = 5.0f;
  engine::Ref<TransitionSceneDiscovery> _discovery;
  engine::Ref<TransitionSceneDiscoveryDig> _discoveryDig;
  engine::Ref<TransitionSceneDigClean> _digClean;
  engine::Ref<TransitionSceneCleanRepair> _cleanRepair;

  engine::Ref<ITransitionSceneMethod> _method;
  engine::Ref<engine::Image> _image;
  engine::Color color = engine::Color::Black();
  float _alpha = 0.0f;
  Tessel::Function<> _onFinishCallback;
  Tessel::Function<> _onEndCallback;
  Tessel::Timer _timer;
  float _heldForPictures = -1.0f;
  float _heldBeforeChange = 0.0f;  // complete, before the finish action, for the next screen's pictures
  engine::Ref<UIController> _nextScreen;  // past _waitTime; negative until the pictures are asked for
  EStage _stage = EStage::Unknown;
};
