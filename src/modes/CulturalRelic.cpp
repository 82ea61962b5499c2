#include "modes/CulturalRelic.h"

#include "persistence/Localization.h"

std::string CulturalRelic::Name() const { return Tessel::Localization::GetText(_data.NameKey()); }

std::string CulturalRelic::Introduce() const {
  return Tessel::Localization::GetText(_data.IntroduceKey());
}
