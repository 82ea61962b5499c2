#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "modes/CulturalRelicData.h"

// One relic of the catalogue, one per level. Its id is its index in the catalogue, given by the
// catalogue's Init; the progress record keys the relic by it.
class CulturalRelic : public engine::Component {
 public:
  static constexpr const char* kTypeName = "CulturalRelic";
  static void Describe(engine::TypeBuilder<CulturalRelic>& type) {
    type.Field("_data", &CulturalRelic::_data);
  }

  virtual void Init(int id) { _id = id; }
  int GetID() const { return _id; }
  CulturalRelicData& GetData() { return _data; }
  const CulturalRelicData& GetData() const { return _data; }

  // The localized name and introduction, looked up on every read.
  std::string Name() const;
  std::string Introduce() const;

  // A new copy of a stage template, placed at the top of the scene and owned by the caller;
  // null (with a warning) when the relic has no such template.
  GamePlayScene* GetDiscoveryScene() const;
  GamePlayScene* GetDigScene() const;
  GamePlayScene* GetCleanScene() const;
  GamePlayScene* GetRepairScene() const;
  // Whether every stage template is there, so the level can be played.
  bool HasAllScenes() const;

 private:
  GamePlayScene* CopyOf(const engine::Ref<GamePlayScene>& stage, const char* what) const;

  CulturalRelicData _data;
  int _id = -1;
};
