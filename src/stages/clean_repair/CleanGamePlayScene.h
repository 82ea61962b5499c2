#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "framework/Timer.h"
#include "modes/GamePlayScene.h"
#include "pieces/ClickAnimation.h"
#include "services/EParticleType.h"
#include "services/ESoundType.h"
#include "shell/ITouchGoals.h"
#include "stages/clean_repair/DirtyItemPiece.h"
#include "stages/clean_repair/ECleanStage.h"


// The clean stage's common machinery, under the three tool scripts: it deals the relic's piece
// pictures to the authored slots, ticks the pieces, brings the mascot's hand in with a tool and
// sends it away when the child starts rubbing, and offers the scripts the steps they are made
// of (arm a level, test its end, swap the tool).
class CleanGamePlayScene : public GamePlayScene, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "CleanGamePlayScene";
  EKind Kind() const override { return EKind::Clean; }
  static void Describe(engine::TypeBuilder<CleanGamePlayScene>& type) {
    type.Inherit<GamePlayScene>();
  }
  static constexpr float kDefaultWaitTime = 3.0f;

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;

  // Rub the first piece that still has dirt on the running level, or tap a piece that waits
  // for taps; the scripts add their own (the washer's button, the potion).
  bool NextTouchGoal(TouchGoal& goal) const override;

  const std::vector<engine::Ref<DirtyItemPiece>>& Pieces() const { return _dirtyItemPieces; }
  ClickAnimation* GetClickAnimation() const { return _clickAnimation.Get(); }
  bool HandOnPosition() const { return _isOutOfScreen == _isMoveOut; }
  bool IsCleanStopped() const { return _stopClean; }
  const Tessel::Timer& StageTimer() const { return _timer; }

 protected:
  void SetStopClean(bool stop) { _stopClean = stop; }
  void ShowHand(bool show);
  void UpdateHUDState(engine::SpritePtr sprite);
  // Either part may be left out: a tool to show under the finger, or the frame's touches.
  void UpdateClickAnimation(const TouchList* touches, engine::SpritePtr texture, bool needReset);
  void SetAllReadyToClean(ECleanStage stage, bool useButton, ESoundType soundType,
                          EParticleType particleType);
  bool CheckIfAllClean(bool useButton, int buttonClicks);
  // The tool scripts' shorthand: the hand brings the tool; a level starts with it.
  void BringTool(const engine::SpritePtr& tool);
  void ArmLevel(const engine::SpritePtr& tool, ECleanStage stage, bool useButton,
                ESoundType soundType, EParticleType particleType);
  // Whether the tool has flown off the screen.
  bool ToolGone() const;

  // A level the pieces are rubbed through with a tool the hand brings.
  struct RubLevel {
    engine::SpritePtr tool;
    ECleanStage stage = ECleanStage::Unknown;
    ESoundType pieceSound = ESoundType::Unknown;  // on each piece rubbed
    EParticleType pieceParticle = EParticleType::Unknown;
    ESoundType toolSound = ESoundType::Unknown;  // from the tool under the finger
    EParticleType toolParticle = EParticleType::Unknown;
    EParticlePosition position = EParticlePosition::Unknown;
    bool toolParticleOffAsItFlies = false;  // else once the tool is gone
    bool pauseHintAsItFlies = false;
    bool positionOffOnceGone = false;
  };
  // One frame of such a level, in three steps: once the hand is at rest the level starts; once
  // every piece is clean the tool flies away; true once the hand is at rest and the tool gone.
  bool PlayRubLevel(const RubLevel& level, int& steps);
  // A stroke over the dirt left on a piece's mask, or false when it has none.
  static bool RubGoal(const DirtyItemPiece& piece, TouchGoal& goal);

  Tessel::Timer _timer;
  engine::Ref<ClickAnimation> _clickAnimation;
  std::vector<engine::Ref<DirtyItemPiece>> _dirtyItemPieces;
  bool _isOutOfScreen = true;
  bool _stopClean = true;
  bool _isMoveOut = false;

 private:
  void GenerateItemPiece(CulturalRelic* culturalRelic);
  void OnHandIn() { _isOutOfScreen = false; }
  void OnHandOut() { _isOutOfScreen = true; }
  engine::Object* RandomPieceObject() const;
  engine::SpritePtr HandToolSprite() const;
};
