// Numbering the catalogue and giving each relic the shared templates of its place and cleaning.
#include "modes/CulturalRelicCenter.h"

#include <gtest/gtest.h>

#include "modes/StageWorld.h"
#include "support/AuthoredFields.h"

namespace modes_test {
namespace {

// Checks that the catalogue's Init numbers its relics and gives them the templates it shares by
// location and cleaning method, and that its content check reports the gaps. The fixture hangs
// nine tap stages on the catalogue's fields and remembers them by field name, so a test can
// compare a relic's scene with the exact template object. Relics go into the list through Add
// before Init runs, since that call deals out the ids and templates.
class CulturalRelicCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A string here serves three ends: the catalogue field to fill, the name of the template
    // object and the key in shared.
    for (const char* name : {"_discoverySceneJungle", "_discoverySceneSnowfield",
                             "_discoverySceneField", "_digSceneJungle", "_digSceneSnowfield",
                             "_digSceneField", "_cleanSceneNormal", "_cleanSceneSink",
                             "_cleanSceneTweezers"}) {
      TapStage* stage = world.MakeTapTemplate(name, ETransitionSceneMethod::Unknown);
      shared[name] = stage;
      *Field<engine::Ref<GamePlayScene>>(name) = stage;
    }
  }

  template <typename V>
  V* Field(const char* name) {
    return testsupport::AuthoredField<V>(*world.center, name);
  }

  // Names the relic by its index, so the first is Relic0, and stores the whole list on the
  // catalogue again, because that field holds a copy of relics.
  CulturalRelic* Add(ELocation location, ECleanMethods clean) {
    CulturalRelic* relic = world.MakeRelic("Relic" + std::to_string(relics.size()));
    relic->GetData()._location = location;
    relic->GetData()._cleanMethod = clean;
    // MakeRelic sets BronzeAndCeramic; with the mode left at that, the later check that Init sets
    // it would pass even if Init did nothing.
    relic->GetData()._gameMode = EGameMode::Unknown;
    relics.emplace_back(relic);
    *Field<std::vector<engine::Ref<CulturalRelic>>>("_culturalRelics") = relics;
    return relic;
  }

  StageWorld world;
  std::map<std::string, GamePlayScene*> shared;
  std::vector<engine::Ref<CulturalRelic>> relics;
};

TEST_F(CulturalRelicCenterTest, InitNumbersRelicsAndDealsTheSharedTemplates) {
  struct Case {
    ELocation location;
    ECleanMethods clean;
    const char* discovery;  // null: the relic keeps its own
    const char* dig;
    const char* cleanScene;
  };
  // An Unknown cleaning method falls back to the normal cleaning scene, while an Unknown location
  // has no shared scenes to fall back on.
  const Case cases[] = {
      {ELocation::Jungle, ECleanMethods::Normal, "_discoverySceneJungle", "_digSceneJungle",
       "_cleanSceneNormal"},
      {ELocation::Snowfield, ECleanMethods::Sink, "_discoverySceneSnowfield", "_digSceneSnowfield",
       "_cleanSceneSink"},
      {ELocation::Field, ECleanMethods::Unknown, "_discoverySceneField", "_digSceneField",
       "_cleanSceneNormal"},
      {ELocation::Unknown, ECleanMethods::Sink, nullptr, nullptr, "_cleanSceneSink"},
      {ELocation::Jungle, ECleanMethods::Tweezers, "_discoverySceneJungle", "_digSceneJungle",
       "_cleanSceneTweezers"},
  };
  // Read before Init can replace them: the relic at index 3 has no location and must still hold
  // this pointer afterwards.
  std::vector<GamePlayScene*> ownDiscovery;
  for (const Case& c : cases)
    ownDiscovery.push_back(Add(c.location, c.clean)->GetData()._discoveryScene.Get());
  world.center->Init();
  const int count = static_cast<int>(std::size(cases));
  ASSERT_EQ(world.center->GetCulturalRelicsCount(), count);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    CulturalRelic* relic = world.center->GetCulturalRelic(i);
    ASSERT_EQ(relic, relics[static_cast<size_t>(i)].Get());
    EXPECT_EQ(relic->GetID(), i);
    const CulturalRelicData& data = relic->GetData();
    EXPECT_EQ(data._gameMode, EGameMode::BronzeAndCeramic);
    const Case& c = cases[i];
    EXPECT_EQ(data._discoveryScene.Get(),
              c.discovery ? shared[c.discovery] : ownDiscovery[static_cast<size_t>(i)]);
    if (c.dig) {
      EXPECT_EQ(data._digScene.Get(), shared[c.dig]);
    }
    EXPECT_EQ(data._cleanScene.Get(), shared[c.cleanScene]);
  }
  // Indices run from 0 to count - 1, so with five relics both 5 and -1 give null.
  EXPECT_EQ(world.center->GetCulturalRelic(count), nullptr);
  EXPECT_EQ(world.center->GetCulturalRelic(-1), nullptr);
}

TEST_F(CulturalRelicCenterTest, EveryCopyIsANewObjectAndAMissingTemplateGivesNone) {
  CulturalRelic* relic = Add(ELocation::Jungle, ECleanMethods::Normal);
  world.center->Init();
  GamePlayScene* first = relic->GetCleanScene();
  GamePlayScene* second = relic->GetCleanScene();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(&first->GetObject(), &shared["_cleanSceneNormal"]->GetObject());
  relic->GetData()._repairScene = nullptr;
  EXPECT_EQ(relic->GetRepairScene(), nullptr);
  EXPECT_FALSE(relic->HasAllScenes());
}

}  // namespace
}  // namespace modes_test

namespace modes_test {
namespace {

// What the content check reports for a catalogue, as "object field" lines.
std::vector<std::string> Problems(const CulturalRelicCenter& center) {
  std::vector<std::string> lines;
  center.CheckContent([&](const engine::Object& where, const std::string& field,
                          const std::string&) { lines.push_back(where.Name() + " " + field); });
  return lines;
}

TEST_F(CulturalRelicCenterTest, TheContentCheckNamesEveryTemplateARelicWouldLack) {
  CulturalRelic* jungle = Add(ELocation::Jungle, ECleanMethods::Sink);
  CulturalRelic* nowhere = Add(ELocation::Unknown, ECleanMethods::Normal);
  Add(ELocation::Field, ECleanMethods::Tweezers);
  // Init has not run here, so the check works on the fields as they were authored.
  EXPECT_TRUE(Problems(*world.center).empty()) << "every relic has its templates";

  jungle->GetData()._repairScene = nullptr;
  *Field<engine::Ref<GamePlayScene>>("_digSceneJungle") = nullptr;
  *Field<engine::Ref<GamePlayScene>>("_cleanSceneNormal") = nullptr;
  *Field<engine::Ref<GamePlayScene>>("_cleanSceneTweezers") = nullptr;
  nowhere->GetData()._discoveryScene = nullptr;
  relics.emplace_back(nullptr);
  *Field<std::vector<engine::Ref<CulturalRelic>>>("_culturalRelics") = relics;
  // The lines follow the list. Relic0 lacks the shared jungle dig scene and its own repair scene,
  // but its sink scene is still there. Relic1 has no location, so the gap is in its own discovery
  // field. Relic2 needs the tweezers scene, and the null entry is named by its index, 3.
  EXPECT_EQ(Problems(*world.center),
            (std::vector<std::string>{"Catalogue _digSceneJungle", "Relic0 _data._repairScene",
                                      "Relic1 _data._discoveryScene", "Catalogue _cleanSceneNormal",
                                      "Catalogue _cleanSceneTweezers",
                                      "Catalogue _culturalRelics[3]"}));
}

}  // namespace
}  // namespace modes_test
