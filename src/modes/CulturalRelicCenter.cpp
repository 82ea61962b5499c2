#include "modes/CulturalRelicCenter.h"

#include "modes/CulturalRelic.h"
#include "modes/GamePlayScene.h"

CulturalRelicCenter::~CulturalRelicCenter() = default;

void CulturalRelicCenter::Describe(engine::TypeBuilder<CulturalRelicCenter>& type) {
  type.Field("_discoverySceneJungle", &CulturalRelicCenter::_discoverySceneJungle)
      .Field("_discoverySceneSnowfield", &CulturalRelicCenter::_discoverySceneSnowfield)
      .Field("_discoverySceneField", &CulturalRelicCenter::_discoverySceneField)
      .Field("_digSceneJungle", &CulturalRelicCenter::_digSceneJungle)
      .Field("_digSceneSnowfield", &CulturalRelicCenter::_digSceneSnowfield)
      .Field("_digSceneField", &CulturalRelicCenter::_digSceneField)
      .Field("_cleanSceneNormal", &CulturalRelicCenter::_cleanSceneNormal)
      .Field("_cleanSceneSink", &CulturalRelicCenter::_cleanSceneSink)
      .Field("_culturalRelics", &CulturalRelicCenter::_culturalRelics);
}

void CulturalRelicCenter::Init() {
  for (size_t i = 0; i < _culturalRelics.size(); ++i) {
    CulturalRelic* relic = _culturalRelics[i].Get();
    if (!relic) continue;
    relic->Init(static_cast<int>(i));
    CulturalRelicData& data = relic->GetData();
    switch (data._location) {
      case ELocation::Jungle:
        data._discoveryScene = _discoverySceneJungle;
        data._digScene = _digSceneJungle;
        break;
      case ELocation::Snowfield:
        data._discoveryScene = _discoverySceneSnowfield;
        data._digScene = _digSceneSnowfield;
        break;
      case ELocation::Field:
        data._discoveryScene = _discoverySceneField;
        data._digScene = _digSceneField;
        break;
      default:
        break;  // keeps the templates set on the relic itself
    }
    data._cleanScene =
        data._cleanMethod == ECleanMethods::Sink ? _cleanSceneSink : _cleanSceneNormal;
    data._gameMode = EGameMode::BronzeAndCeramic;
  }
}

CulturalRelic* CulturalRelicCenter::GetCulturalRelic(int index) const {
  if (index < 0 || index >= GetCulturalRelicsCount()) return nullptr;
  return _culturalRelics[static_cast<size_t>(index)].Get();
}
