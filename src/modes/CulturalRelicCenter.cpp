#include "modes/CulturalRelicCenter.h"

#include "modes/CulturalRelic.h"

CulturalRelicCenter::~CulturalRelicCenter() = default;

void CulturalRelicCenter::Describe(engine::TypeBuilder<CulturalRelicCenter>& type) {
  type.Field("_culturalRelics", &CulturalRelicCenter::_culturalRelics);
}

void CulturalRelicCenter::Init() {
  for (size_t i = 0; i < _culturalRelics.size(); ++i) {
    CulturalRelic* relic = _culturalRelics[i].Get();
    if (!relic) continue;
    relic->Init(static_cast<int>(i));
    relic->GetData()._gameMode = EGameMode::BronzeAndCeramic;
  }
}

CulturalRelic* CulturalRelicCenter::GetCulturalRelic(int index) const {
  if (index < 0 || index >= GetCulturalRelicsCount()) return nullptr;
  return _culturalRelics[static_cast<size_t>(index)].Get();
}
