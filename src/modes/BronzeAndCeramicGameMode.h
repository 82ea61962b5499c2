#pragma once

#include "framework/StateMember.h"
#include "modes/GameMode.h"

class GameScene;
class ITiboScene;
class UIController;

// The restoration of one relic: its four states are the four stages. Init builds all four stage
// copies into their hosts at once and freezes them; each stage's finish (at full black behind
// the transition) hides its host and shows the next; after repair the relic is reported
// restored.
class BronzeAndCeramicGameMode : public GameMode {
 public:
  static constexpr const char* DISCOVERY_SCENE_NAME = "DiscoveryScene";
  static constexpr const char* DIG_SCENE_NAME = "DigScene";
  static constexpr const char* CLEAN_SCENE_NAME = "CleanScene";
  static constexpr const char* REPAIR_SCENE_NAME = "RepairScene";
  static constexpr const char* TIBO_SCENE_NAME = "TiboScene";
  // Where the last stage leads.
  static constexpr const char* kMuseumScreen = "MuseumGamePlayScene";

  void Init(CulturalRelic* culturalRelic) override;
  void Uninit() override;
  // Every relic of the catalogue needs its four stage templates.
  bool CanPlay(const CulturalRelic* culturalRelic) const override;
  void OnBack() override;

 protected:
  const Tessel::StateTable& GetStateTable() const override;

 private:
  // The finish action handed to every host: moves on to the next stage.
  void OnFinish();
  // The hosts in stage order (some may be missing from the scene).
  GameScene* Host(int index) const;
  void ClearScenes();
  // The cover that ends the stage in `from` leads to `next`: its pictures are made meanwhile.
  void LeadsTo(GameScene* from, UIController* next) const;
  void Activate(const char* name) const;
  void Deactivate(const char* name) const;

  void State_DiscoveryBegin();
  void State_DiscoveryEnd();
  void State_DigBegin();
  void State_DigEnd();
  void State_CleanBegin();
  void State_CleanEnd();
  void State_RepairBegin();
  void State_RepairEnd();

  engine::Ref<GameScene> _discoveryGamePlayScene;
  engine::Ref<GameScene> _digGamePlayScene;
  engine::Ref<GameScene> _cleanGamePlayScene;
  engine::Ref<GameScene> _repairGamePlayScene;
  engine::Ref<ITiboScene> _tiboScene;

  Tessel::StateMember discovery;
  Tessel::StateMember dig;
  Tessel::StateMember clean;
  Tessel::StateMember repair;
};
