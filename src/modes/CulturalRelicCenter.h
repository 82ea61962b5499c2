#pragma once

#include <vector>

#include "modes/CulturalRelic.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/MonoSingleton.h"

// The catalogue of relics in level order. At start-up its Init numbers the relics and completes
// their data; the shared stage templates join it with the stage frame.
class CulturalRelicCenter : public Tessel::MonoSingleton<CulturalRelicCenter> {
 public:
  static constexpr const char* kTypeName = "CulturalRelicCenter";
  static void Describe(engine::TypeBuilder<CulturalRelicCenter>& type);

  ~CulturalRelicCenter() override;

  // Each relic's id becomes its index in the list, and its game mode the restoration mode.
  virtual void Init();
  int GetCulturalRelicsCount() const { return static_cast<int>(_culturalRelics.size()); }
  // The relic at index, or null outside the list.
  CulturalRelic* GetCulturalRelic(int index) const;

 private:
  std::vector<engine::Ref<CulturalRelic>> _culturalRelics;
};
