#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/CulturalRelic.h"
#include "shell/UIController.h"

// A close view of one relic: its finished picture (and labels nothing fills yet).
class MuseumShowDetailGamePlayScene : public UIController {
 public:
  static constexpr const char* kTypeName = "MuseumShowDetailGamePlayScene";
  static void Describe(engine::TypeBuilder<MuseumShowDetailGamePlayScene>& type);

  void Init() override;
  void OnUpdate() override {}
  // Shows the relic's finished picture; none changes nothing.
  void SetCulturalRelic(CulturalRelic* culturalRelic);

  CulturalRelic* GetCulturalRelic() const { return _culturalRelic.Get(); }

 private:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _authorOrUnearthedLocation;
  engine::Ref<engine::Text> _year;
  engine::Ref<engine::Text> _introduce;
  engine::Ref<engine::Text> _location;
  engine::Ref<CulturalRelic> _culturalRelic;
};
