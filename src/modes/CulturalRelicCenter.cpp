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
      .Field("_cleanSceneTweezers", &CulturalRelicCenter::_cleanSceneTweezers)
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
    data._cleanScene = *CleanTemplateFor(data._cleanMethod).second;
    data._gameMode = EGameMode::BronzeAndCeramic;
  }
}

std::pair<const char*, const engine::Ref<GamePlayScene>*> CulturalRelicCenter::CleanTemplateFor(
    ECleanMethods method) const {
  switch (method) {
    case ECleanMethods::Sink:
      return {"_cleanSceneSink", &_cleanSceneSink};
    case ECleanMethods::Tweezers:
      return {"_cleanSceneTweezers", &_cleanSceneTweezers};
    default:
      return {"_cleanSceneNormal", &_cleanSceneNormal};
  }
}

CulturalRelic* CulturalRelicCenter::GetCulturalRelic(int index) const {
  if (index < 0 || index >= GetCulturalRelicsCount()) return nullptr;
  return _culturalRelics[static_cast<size_t>(index)].Get();
}

void CulturalRelicCenter::CheckContent(const Report& report) const {
  auto sharedFor = [this](
                       ELocation location, bool dig) -> std::
                                                         pair<const char*,
                                                              const engine::Ref<GamePlayScene>*> {
                                                           switch (location) {
                                                             case ELocation::Jungle:
                                                               return dig ? std::pair{"_digSceneJungle", &_digSceneJungle}
                   : std::pair{"_discoverySceneJungle", &_discoverySceneJungle};
                                                             case ELocation::Snowfield:
                                                               return dig ? std::pair{"_digSceneSnowfield", &_digSceneSnowfield}
                   : std::pair{"_discoverySceneSnowfield", &_discoverySceneSnowfield};
                                                             case ELocation::Field:
                                                               return dig ? std::pair{"_digSceneField", &_digSceneField}
                   : std::pair{"_discoverySceneField", &_discoverySceneField};
                                                             default:
                                                               return {nullptr, nullptr};
                                                           }
                                                         };
  for (size_t i = 0; i < _culturalRelics.size(); ++i) {
    const std::string entry = "_culturalRelics[" + std::to_string(i) + "]";
    const CulturalRelic* relic = _culturalRelics[i].Get();
    if (!relic) {
      report(GetObject(), entry, "names no relic");
      continue;
    }
    const CulturalRelicData& data = relic->GetData();
    const std::string which = "relic " + std::to_string(i) + " (" + relic->GetObject().Name() + ")";
    for (bool dig : {false, true}) {
      auto [sharedField, shared] = sharedFor(data._location, dig);
      const char* own = dig ? "_data._digScene" : "_data._discoveryScene";
      const char* stage = dig ? "dig" : "discovery";
      if (shared && !*shared) {
        report(GetObject(), sharedField,
               which + " is found there but there is no shared " + stage + " stage template");
      } else if (!shared && !(dig ? data._digScene : data._discoveryScene)) {
        report(relic->GetObject(), own,
               std::string("no ") + stage +
                   " stage template, and no known location to share one from");
      }
    }
    auto [cleanField, clean] = CleanTemplateFor(data._cleanMethod);
    if (!*clean) {
      report(GetObject(), cleanField,
             which + " is cleaned that way but there is no shared clean stage template");
    }
    if (!data._repairScene)
      report(relic->GetObject(), "_data._repairScene", "no repair stage template");
  }
}
