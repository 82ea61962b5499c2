/*
 * Holds the catalogue of relics and the stage templates they share. Init numbers the relics and
 * fills each one's data with the templates that its location and cleaning method call for, so it
 * has to run before stages are copied from a relic. CheckContent follows the same choices without
 * changing anything, and reports templates that are absent or of the wrong kind. The two must stay
 * in step: a new location or cleaning method needs its case in the selection code and its slot in
 * the checks.
 */
#include "modes/CulturalRelicCenter.h"

#include "modes/CulturalRelic.h"
#include "modes/GamePlayScene.h"

// Defined here, after the includes that make the relic and stage classes complete types.
CulturalRelicCenter::~CulturalRelicCenter() = default;

// CheckContent and CleanTemplateFor repeat these field names as plain strings in their reports, so
// a renamed field has to change there too.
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
      .Field("_culturalRelics", &CulturalRelicCenter::_culturalRelics)
      .Required();
}

// A relic's id is its position in the list, and empty entries keep their number: with relics at 0
// and 2 and nothing at 1, the ids are 0 and 2. Since progress is keyed by id, reordering the list
// or removing an entry from the middle would attach saved progress to other relics.
void CulturalRelicCenter::Init() {
  for (size_t i = 0; i < _culturalRelics.size(); ++i) {
    CulturalRelic* relic = _culturalRelics[i].Get();
    if (!relic) continue;
    relic->Init(static_cast<int>(i));
    CulturalRelicData& data = relic->GetData();
    // For a known location the shared templates replace the relic's own, even when the shared slot
    // is empty. That is why CheckContent looks at the shared slot for such relics and not at the
    // relic's field.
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
    // The clean template is replaced for every relic, whatever it held before. The pointer can be
    // dereferenced without a test because CleanTemplateFor returns the address of a member in each
    // case, though the template in that member may be null. The repair template is not touched and
    // stays the relic's own.
    data._cleanScene = *CleanTemplateFor(data._cleanMethod).second;
    data._gameMode = EGameMode::BronzeAndCeramic;
  }
}

// Returns the slot itself along with its field name, so Init can copy the template and
// CheckContent can name the field that is empty. Methods without a case of their own fall back to
// the normal clean stage. The pointer is valid only as long as this object.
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
  // Tested while the index is still signed, since a negative one cast to size_t would become a
  // huge position. Null therefore means either an index out of range or an empty entry; with a
  // count of 3, both -1 and 3 give null.
  if (index < 0 || index >= GetCulturalRelicsCount()) return nullptr;
  return _culturalRelics[static_cast<size_t>(index)].Get();
}

// Works in two passes: the first looks for templates that are absent, relic by relic, the second
// for templates of the wrong kind.
void CulturalRelicCenter::CheckContent(const Report& report) const {
  // Mirrors the location switch in Init. A null pair means the location shares nothing and the
  // relic's own template is used.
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
    // Names the relic in messages about a shared field: entry 2 on an object called Vase reads
    // "relic 2 (Vase)".
    const std::string which = "relic " + std::to_string(i) + " (" + relic->GetObject().Name() + ")";
    for (bool dig : {false, true}) {
      auto [sharedField, shared] = sharedFor(data._location, dig);
      const char* own = dig ? "_data._digScene" : "_data._discoveryScene";
      const char* stage = dig ? "dig" : "discovery";
      // A null shared pointer means there is no slot for this location, while a slot holding null
      // means the template was not set. So a Jungle relic with _digSceneJungle empty is reported
      // against this object, even if it has a dig template of its own, because Init would
      // overwrite that one. Two such relics give two reports on the same field, each naming its
      // relic.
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
    // There is no shared repair stage to fall back on, so each relic must bring its own.
    if (!data._repairScene)
      report(relic->GetObject(), "_data._repairScene", "no repair stage template");
  }
  // A template in the wrong place (a dig stage where a discovery stage belongs, the templates
  // swapped) loads but leaves the child in a stage that never finishes the right way.
  using EKind = GamePlayScene::EKind;
  // An empty slot passes silently here, as the first pass deals with absent templates.
  auto expect = [&report](const engine::Object& where, const std::string& field,
                          const engine::Ref<GamePlayScene>& stage, EKind kind) {
    const GamePlayScene* scene = stage.Get();
    // A stage that claims no kind (a demo's, a test's) is not judged.
    if (scene && scene->Kind() != EKind::Other && scene->Kind() != kind)
      report(where, field,
             std::string("is a ") + GamePlayScene::KindName(scene->Kind()) +
                 " stage template where a " + GamePlayScene::KindName(kind) + " one belongs");
  };
  // Pairs each shared field with the kind it must hold. Checking the slots directly also covers
  // templates that no relic currently uses.
  const std::pair<const char*, std::pair<const engine::Ref<GamePlayScene>*, EKind>> shared[] = {
      {"_discoverySceneJungle", {&_discoverySceneJungle, EKind::Discovery}},
      {"_discoverySceneSnowfield", {&_discoverySceneSnowfield, EKind::Discovery}},
      {"_discoverySceneField", {&_discoverySceneField, EKind::Discovery}},
      {"_digSceneJungle", {&_digSceneJungle, EKind::Dig}},
      {"_digSceneSnowfield", {&_digSceneSnowfield, EKind::Dig}},
      {"_digSceneField", {&_digSceneField, EKind::Dig}},
      {"_cleanSceneNormal", {&_cleanSceneNormal, EKind::Clean}},
      {"_cleanSceneSink", {&_cleanSceneSink, EKind::Clean}},
      {"_cleanSceneTweezers", {&_cleanSceneTweezers, EKind::Clean}},
  };
  for (const auto& [field, slot] : shared) expect(GetObject(), field, *slot.first, slot.second);
  // The relic's clean template is left out because Init replaces it with one of the shared ones
  // judged above. Its discovery and dig templates are judged whatever its location.
  for (const auto& entry : _culturalRelics) {
    const CulturalRelic* relic = entry.Get();
    if (!relic) continue;
    const CulturalRelicData& data = relic->GetData();
    expect(relic->GetObject(), "_data._discoveryScene", data._discoveryScene, EKind::Discovery);
    expect(relic->GetObject(), "_data._digScene", data._digScene, EKind::Dig);
    expect(relic->GetObject(), "_data._repairScene", data._repairScene, EKind::Repair);
  }
}
