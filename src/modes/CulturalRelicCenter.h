#pragma once

#include <utility>
#include <vector>

#include "engine/core/ContentCheck.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/MonoSingleton.h"
#include "modes/CulturalRelic.h"

// The catalogue of relics in level order, with the stage templates that relics share by where
// they are found and how they are cleaned. At start-up Init numbers the relics and completes
// their data.
class CulturalRelicCenter : public Tessel::MonoSingleton<CulturalRelicCenter>,
                            public engine::ContentCheck {
 public:
  static constexpr const char* kTypeName = "CulturalRelicCenter";
  static void Describe(engine::TypeBuilder<CulturalRelicCenter>& type);

  ~CulturalRelicCenter() override;

  // Each relic's id becomes its index in the list, it gets the shared templates of its location
  // and clean method, and its game mode becomes the restoration mode.
  virtual void Init();
  int GetCulturalRelicsCount() const { return static_cast<int>(_culturalRelics.size()); }
  // The relic at index, or null outside the list.
  CulturalRelic* GetCulturalRelic(int index) const;

  // Every relic must end up with its four stage templates once Init has dealt the shared ones.
  void CheckContent(const Report& report) const override;

 private:
  // The shared clean template for a method, with its field's name; an unknown method cleans the
  // normal way.
  std::pair<const char*, const engine::Ref<GamePlayScene>*> CleanTemplateFor(
      ECleanMethods method) const;

  engine::Ref<GamePlayScene> _discoverySceneJungle;
  engine::Ref<GamePlayScene> _discoverySceneSnowfield;
  engine::Ref<GamePlayScene> _discoverySceneField;
  engine::Ref<GamePlayScene> _digSceneJungle;
  engine::Ref<GamePlayScene> _digSceneSnowfield;
  engine::Ref<GamePlayScene> _digSceneField;
  engine::Ref<GamePlayScene> _cleanSceneNormal;
  engine::Ref<GamePlayScene> _cleanSceneSink;
  engine::Ref<GamePlayScene> _cleanSceneTweezers;
  std::vector<engine::Ref<CulturalRelic>> _culturalRelics;
};
