#pragma once

#include "engine/assets/AssetFields.h"
#include "stages/clean_repair/CleanGamePlayScene.h"

// The bronzes' clean: a brush takes the dust, an awl the rock crust and an air gun blows the
// dirt away, one tool after the other, each brought by the mascot's hand.
class BCCleanGamePlayScene : public CleanGamePlayScene {
 public:
  static constexpr const char* kTypeName = "BCCleanGamePlayScene";
  static void Describe(engine::TypeBuilder<BCCleanGamePlayScene>& type) {
    type.Inherit<CleanGamePlayScene>()
        .Field("_imageLV1", &BCCleanGamePlayScene::_imageLV1).Required()
        .Field("_imageLV2", &BCCleanGamePlayScene::_imageLV2).Required()
        .Field("_imageLV3", &BCCleanGamePlayScene::_imageLV3).Required();
  }

  void Init(CulturalRelic* culturalRelic) override;
  void OnUpdate(const TouchList& touches) override;

  ECleanStage State() const { return _state; }

 private:
  // Acts on the current step when its condition holds, and moves on.
  void Step();

  engine::SpritePtr _imageLV1;
  engine::SpritePtr _imageLV2;
  engine::SpritePtr _imageLV3;
  ECleanStage _state = ECleanStage::Unknown;
};
