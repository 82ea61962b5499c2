#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "modes/CulturalRelic.h"
#include "modes/GamePlayScene.h"

// Plays one clean stage template on its own, for a scene opened with --scene: the clean host
// takes the template with the relic, the dig-to-clean transition opens it, and when the stage
// ends (or the back key is pressed) it starts again from the top. It ticks the managers as the
// game's root does.
class CleanStageDemo : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CleanStageDemo";
  static void Describe(engine::TypeBuilder<CleanStageDemo>& type) {
    type.Field("_template", &CleanStageDemo::_template).Field("_relic", &CleanStageDemo::_relic);
  }

  CleanStageDemo() : engine::Component(engine::Tick::Update) {}

  int Rounds() const { return _rounds; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartRound();
  void OnRoundOver() { _restart = true; }

  engine::Ref<GamePlayScene> _template;
  engine::Ref<CulturalRelic> _relic;
  bool _restart = false;
  int _rounds = 0;
};
