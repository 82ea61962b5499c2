/*
 * Shows one relic's finished picture on a detail screen. Init clears the screen and
 * SetCulturalRelic fills it, so the relic has to be set after Init or it is wiped again.
 */
#include "museum/MuseumShowDetailGamePlayScene.h"

#include "modes/CulturalRelicData.h"

void MuseumShowDetailGamePlayScene::Describe(
    engine::TypeBuilder<MuseumShowDetailGamePlayScene>& type) {
  using S = MuseumShowDetailGamePlayScene;
  type.Inherit<UIController>()
      .Field("_image", &S::_image)
      .Field("_name", &S::_name)
      .Field("_authorOrUnearthedLocation", &S::_authorOrUnearthedLocation)
      .Field("_year", &S::_year)
      .Field("_introduce", &S::_introduce)
      .Field("_location", &S::_location);
}

void MuseumShowDetailGamePlayScene::Init() {
  UIController::Init();
  _culturalRelic = nullptr;
  if (engine::Image* image = _image.Get()) image->SetSprite(nullptr);
  // The list holds pointers to the label references, so nothing is copied; a label that is not
  // assigned is skipped.
  for (const auto* label : {&_name, &_authorOrUnearthedLocation, &_year, &_introduce, &_location})
    if (engine::Text* text = label->Get()) text->SetText("");
}

void MuseumShowDetailGamePlayScene::SetCulturalRelic(CulturalRelic* culturalRelic) {
  if (!culturalRelic) return;
  // Stored even when there is no image to show it on, so GetCulturalRelic still answers.
  _culturalRelic = culturalRelic;
  if (engine::Image* image = _image.Get()) image->SetSprite(culturalRelic->GetData()._completePicture);
}
