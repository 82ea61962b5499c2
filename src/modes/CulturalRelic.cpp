/*
 * Turns a relic's stored data into what a running level needs: texts looked up from their keys,
 * and live copies of its stage templates. The four stage getters share CopyOf, which instantiates
 * the template held in _data and hands back the stage component of the copy. The catalogue's Init
 * writes stage templates into _data, so copies should be asked for only after it has run.
 */
#include "modes/CulturalRelic.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "modes/GamePlayScene.h"
#include "persistence/Localization.h"

void CulturalRelicData::Describe(engine::TypeBuilder<CulturalRelicData>& type) {
  type.Field("_location", &CulturalRelicData::_location)
      .Field("_cleanMethod", &CulturalRelicData::_cleanMethod)
      .Field("_gameMode", &CulturalRelicData::_gameMode)
      .Field("_name", &CulturalRelicData::_name)
      .Field("_introduce", &CulturalRelicData::_introduce)
      .Field("_repairScene", &CulturalRelicData::_repairScene)
      .Field("_discoveryScene", &CulturalRelicData::_discoveryScene)
      .Field("_digScene", &CulturalRelicData::_digScene)
      .Field("_cleanScene", &CulturalRelicData::_cleanScene)
      .Field("_completePicture", &CulturalRelicData::_completePicture)
      .Field("_itemPiece", &CulturalRelicData::_itemPiece);
}

std::string CulturalRelic::Name() const { return Tessel::Localization::GetText(_data.NameKey()); }

std::string CulturalRelic::Introduce() const {
  return Tessel::Localization::GetText(_data.IntroduceKey());
}

GamePlayScene* CulturalRelic::GetDiscoveryScene() const {
  return CopyOf(_data._discoveryScene, "discovery");
}
GamePlayScene* CulturalRelic::GetDigScene() const { return CopyOf(_data._digScene, "dig"); }
GamePlayScene* CulturalRelic::GetCleanScene() const { return CopyOf(_data._cleanScene, "clean"); }
GamePlayScene* CulturalRelic::GetRepairScene() const {
  return CopyOf(_data._repairScene, "repair");
}

// Tests the references without copying anything, so asking whether a level can be played leaves
// the scene unchanged.
bool CulturalRelic::HasAllScenes() const {
  return _data._discoveryScene && _data._digScene && _data._cleanScene && _data._repairScene;
}

GamePlayScene* CulturalRelic::CopyOf(const engine::Ref<GamePlayScene>& stage,
                                     const char* what) const {
  GamePlayScene* original = stage.Get();
  if (!original) {
    // With _id 3 and what "dig" the text reads "The relic 3 has no dig stage template."; a relic
    // that was never numbered shows -1.
    engine::Log::Warning(
        "The relic " + std::to_string(_id) + " has no " + what + " stage template.", &GetObject());
    return nullptr;
  }
  engine::Object& copy = engine::Instantiate(original->GetObject());
  return copy.GetComponent<GamePlayScene>();
}
