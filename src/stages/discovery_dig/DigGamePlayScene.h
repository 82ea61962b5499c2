#pragma once

#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "framework/Timer.h"
#include "modes/CulturalRelic.h"
#include "modes/GamePlayScene.h"
#include "pieces/ClickAnimation.h"
#include "pieces/FlyTarget.h"
#include "shell/ITouchGoals.h"
#include "stages/discovery_dig/DestroyableBarrier.h"
#include "stages/discovery_dig/DiggableItemPiece.h"

// The second stage of a level: the relic's pieces lie buried under clods. The child breaks the
// clods, taps each uncovered piece loose, and watches it fly into the mascot's tray; the bar
// fills as pieces arrive. After the mascot's cheer for the last one the stage finishes into the
// dig-to-clean transition.
class DigGamePlayScene : public GamePlayScene, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "DigGamePlayScene";
  EKind Kind() const override { return EKind::Dig; }
  static void Describe(engine::TypeBuilder<DigGamePlayScene>& type) {
    type.Inherit<GamePlayScene>()
        .Field("_pickaxe", &DigGamePlayScene::_pickaxe).Required()
        .Field("_slider", &DigGamePlayScene::_slider).Required();
  }

  enum class DigStage : int { Dig = 0, Wait = 1, Continue = 2, Unknown = 268435455 };

  static constexpr float kFinishDelay = 0.3f;
  // How long the stage waits for the mascot's cheer before it goes on by itself.
  static constexpr float kCheerTimeout = 3.0f;

  ~DigGamePlayScene() override;

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;
  void SetCantPlay() override;

  bool NextTouchGoal(TouchGoal& goal) const override;

  int Count() const { return _count; }
  const std::vector<engine::Ref<DiggableItemPiece>>& Pieces() const { return _diggableItemPieces; }
  const std::vector<engine::Ref<DestroyableBarrier>>& Clods() const { return _destroyableBarriers; }
  DigStage Stage() const { return _stage; }
  FlyTarget* GetFlyTarget() const { return _flyTarget.Get(); }
  // The collected share the bar shows: 1 when there is nothing to dig.
  float Progress() const;
  // The idle hint's place (a clod drawn anew each time) and picture.
  engine::Object* HintObject() const;
  const engine::SpritePtr& ToolSprite() const { return _sprite; }

 protected:
  void SetCanPlay() override;
  void OnDestroy() override;

 private:
  void DealPieces(const CulturalRelic* relic);
  void OnDiggableItemPieceSelected(DiggableItemPiece* piece);
  void RemovePiece(DiggableItemPiece* piece);
  void OnClodDestroyed(DestroyableBarrier* clod);
  void EnableButtons(bool enabled);

  engine::SpritePtr _pickaxe;
  engine::Ref<engine::Slider> _slider;
  engine::Ref<CulturalRelic> _culturalRelic;
  int _count = -1;
  std::vector<engine::Ref<DiggableItemPiece>> _diggableItemPieces;
  std::vector<engine::Ref<DestroyableBarrier>> _destroyableBarriers;
  Tessel::Timer _timer;
  engine::Ref<ClickAnimation> _clickAnimation;
  engine::Ref<FlyTarget> _flyTarget;
  engine::SpritePtr _sprite;
  DigStage _stage = DigStage::Unknown;
  // The last piece is waiting for the mascot's cheer to end.
  engine::Ref<DiggableItemPiece> _cheeredPiece;
  bool _cheering = false;
  Tessel::Timer _cheerTimer;
};

class BCDigGamePlayScene : public DigGamePlayScene {
 public:
  static constexpr const char* kTypeName = "BCDigGamePlayScene";
  static void Describe(engine::TypeBuilder<BCDigGamePlayScene>& type) {
    type.Inherit<DigGamePlayScene>();
  }
};

class CPDigGamePlayScene : public DigGamePlayScene {
 public:
  static constexpr const char* kTypeName = "CPDigGamePlayScene";
  static void Describe(engine::TypeBuilder<CPDigGamePlayScene>& type) {
    type.Inherit<DigGamePlayScene>();
  }
};

class WLDigGamePlayScene : public DigGamePlayScene {
 public:
  static constexpr const char* kTypeName = "WLDigGamePlayScene";
  static void Describe(engine::TypeBuilder<WLDigGamePlayScene>& type) {
    type.Inherit<DigGamePlayScene>();
  }
};
