#pragma once

#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Timer.h"
#include "modes/CulturalRelic.h"
#include "modes/GamePlayScene.h"
#include "pieces/ClickAnimation.h"
#include "shell/ITouchGoals.h"
#include "stages/discovery_dig/DestroyableBarrier.h"
#include "stages/discovery_dig/Entrance.h"

// The first stage of a level: the place where the relic lies is covered by barriers the child
// breaks with the pickaxe, tap by tap. One of the template's entrances is chosen; once no
// barrier covers it the "found" sound plays, and a tap on it makes the mascot cheer before the
// stage finishes into the discovery-to-dig transition.
class DiscoveryGamePlayScene : public GamePlayScene, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "DiscoveryGamePlayScene";
  EKind Kind() const override { return EKind::Discovery; }
  static void Describe(engine::TypeBuilder<DiscoveryGamePlayScene>& type) {
    type.Inherit<GamePlayScene>().Field("_pickaxe", &DiscoveryGamePlayScene::_pickaxe).Required();
  }

  // How long the stage waits for the mascot's cheer before it finishes anyway.
  static constexpr float kCheerTimeout = 3.0f;

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;
  void SetCantPlay() override;

  bool NextTouchGoal(TouchGoal& goal) const override;

  Entrance* GetEntrance() const { return _entrance.Get(); }
  const std::vector<engine::Ref<DestroyableBarrier>>& Barriers() const {
    return _destroyableBarriers;
  }
  bool IsEntranceFound() const { return _isEntranceFound; }
  bool IsEntered() const { return _entered; }
  bool IsFinished() const { return _finished; }
  // Whether a barrier still standing lies over the entrance's middle.
  bool IsEntranceCovered() const;
  // The idle hint's place, drawn anew each time: a barrier in the entrance's way, or the
  // entrance once it is open; and its picture.
  engine::Object* HintObject() const;
  const engine::SpritePtr& ToolSprite() const { return _sprite; }

 protected:
  void SetCanPlay() override;
  void Finish(ETransitionSceneMethod method) override;

 private:
  void OnDestroyableBarriersDestroyed(DestroyableBarrier* barrier);
  void OnEntranceSelected();
  void Enter();
  void FinishOnce();
  void EnableButtons(bool enabled);

  engine::SpritePtr _pickaxe;
  // Kept between hints: choosing one allocates nothing once it has grown.
  mutable std::vector<engine::Ref<DestroyableBarrier>> _hintCandidates;
  std::vector<engine::Ref<DestroyableBarrier>> _destroyableBarriers;
  engine::Ref<ClickAnimation> _clickAnimation;
  engine::Ref<CulturalRelic> _culturalRelic;
  engine::Ref<Entrance> _entrance;
  engine::SpritePtr _sprite;
  bool _isEntranceFound = false;
  // The entrance was entered: the stage is on its way out, whatever the mascot does.
  bool _entered = false;
  bool _finished = false;
  Tessel::Timer _cheerTimer;
};

class BCDiscoveryGamePlayScene : public DiscoveryGamePlayScene {
 public:
  static constexpr const char* kTypeName = "BCDiscoveryGamePlayScene";
  static void Describe(engine::TypeBuilder<BCDiscoveryGamePlayScene>& type) {
    type.Inherit<DiscoveryGamePlayScene>();
  }
};

class CPDiscoveryGamePlayScene : public DiscoveryGamePlayScene {
 public:
  static constexpr const char* kTypeName = "CPDiscoveryGamePlayScene";
  static void Describe(engine::TypeBuilder<CPDiscoveryGamePlayScene>& type) {
    type.Inherit<DiscoveryGamePlayScene>();
  }
};

class WLDiscoveryGamePlayScene : public DiscoveryGamePlayScene {
 public:
  static constexpr const char* kTypeName = "WLDiscoveryGamePlayScene";
  static void Describe(engine::TypeBuilder<WLDiscoveryGamePlayScene>& type) {
    type.Inherit<DiscoveryGamePlayScene>();
  }
};
