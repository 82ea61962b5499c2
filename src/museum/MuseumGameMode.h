#pragma once

#include "engine/core/Ref.h"
#include "framework/StateMember.h"
#include "modes/GameMode.h"

class MuseumGamePlayScene;

// The mode that runs while the museum is shown. Entered right after a restoration, it has the
// mascot bring the new relic to its place; entered from the map it only shows the room.
class MuseumGameMode : public GameMode {
 public:
  static constexpr const char* MUSEUM_SCENE_NAME = "MuseumGamePlayScene";

  void Init(CulturalRelic* culturalRelic) override;
  void Uninit() override;
  void OnBack() override;

  MuseumGamePlayScene* Room() const { return _museumGamePlayScene.Get(); }

 protected:
  const Tessel::StateTable& GetStateTable() const override;

 private:
  // Whether this relic's item waits for the mascot: hidden, and the relic never brought to its
  // place before (a replayed level finds its relic already on display).
  bool NeedsDelivery(const CulturalRelic& culturalRelic) const;
  void State_ShowBegin();

  engine::Ref<MuseumGamePlayScene> _museumGamePlayScene;
  Tessel::StateMember show;
};
