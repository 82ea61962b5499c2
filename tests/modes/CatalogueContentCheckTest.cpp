// --check-content finds a relic that would lack a stage template, named by file, object and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/content/ContentLoader.h"
#include "modes/StageWorld.h"
#include "modes/TapStage.h"

namespace modes_test {
namespace {

// Gives small catalogue scenes to the ContentLoader and compares the problems it lists with the
// expected ones. The first scene goes through a file in a temporary folder and CheckAll, the
// second is handed over as text to CheckFileText. In both tests a StageWorld comes first, since
// the loader can check components only once their types are registered. The scene below leaves out
// _cleanSceneSink on the catalogue and _repairScene on the relic NoRepair, which makes two
// problems.
const char* kScene = R"({"objects": [
  {"name": "Catalogue",
   "components": [{"type": "CulturalRelicCenter",
                   "_discoverySceneField": "Catalogue/Templates/Stage",
                   "_digSceneField": "Catalogue/Templates/Stage",
                   "_cleanSceneNormal": "Catalogue/Templates/Stage",
                   "_culturalRelics": ["Catalogue/Relics/Complete", "Catalogue/Relics/NoRepair"]}],
   "children": [
     {"name": "Templates", "children": [
       {"name": "Stage", "rect": true, "active": false, "components": [{"type": "TapStage"}]}]},
     {"name": "Relics", "children": [
       {"name": "Complete", "components": [{"type": "CulturalRelic", "_data": {
          "_location": 2, "_cleanMethod": 0, "_repairScene": "Catalogue/Templates/Stage"}}]},
       {"name": "NoRepair", "components": [{"type": "CulturalRelic", "_data": {
          "_location": 2, "_cleanMethod": 1}}]}]}]}]})";

TEST(CatalogueContentCheckTest, ARelicWithoutItsTemplatesIsReportedWithFileObjectAndField) {
  StageWorld world;  // registers the types
  std::string pattern =
      (std::filesystem::temp_directory_path() / "relicyard-catalogue-XXXXXX").string();
  // mkdtemp creates the folder and writes its real name over the six X characters in place, so the
  // pattern is a modifiable string and the root path is taken from it afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path root = pattern;
  std::filesystem::create_directories(root / "scenes");
  // The stream is a temporary that is destroyed at the end of this statement, so the file is
  // flushed and closed before the loader opens it.
  std::ofstream(root / "scenes/main.scene.json") << kScene;

  engine::ContentLoader loader(root.string());
  EXPECT_FALSE(loader.CheckAll("scenes/main.scene.json"));
  std::vector<std::string> lines;
  for (const auto& problem : loader.Problems()) lines.push_back(problem.ToString());
  // Stops here on another count, because lines[0] and lines[1] are read below. The order is
  // checked too: the catalogue's own problem comes before its relic's.
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("scenes/main.scene.json: Catalogue: _cleanSceneSink"), std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("scenes/main.scene.json: Catalogue/Relics/NoRepair: _data._repairScene"),
            std::string::npos)
      << lines[1];
  std::filesystem::remove_all(root);
}

// A tap stage that says it is a dig stage, as the real dig stages do.
class DigLikeStage : public TapStage {
 public:
  // The same name has to stand as the component's type in the scene text, as it is the key the
  // class is registered under.
  static constexpr const char* kTypeName = "DigLikeStage";
  static void Describe(engine::TypeBuilder<DigLikeStage>& type) { type.Inherit<TapStage>(); }
  EKind Kind() const override { return EKind::Dig; }
};

// Templates in the wrong places (swapped, or a relic's own of the wrong kind) are named; the
// catalogue cannot do without its list of relics.
TEST(CatalogueContentCheckTest, ATemplateOfTheWrongKindAndAnEmptyCatalogueAreReported) {
  StageWorld world;
  // StageWorld does not know this test's own class, so it is registered here, before the loader
  // meets it in the scene.
  engine::TypeRegistry::Instance().Register<DigLikeStage>(DigLikeStage::kTypeName);
  // The Dig template fills three fields: it is right in _digSceneField and wrong as the discovery
  // and the repair template. _cleanSceneSink is missing as in the first scene but is not reported,
  // because the relic here has _cleanMethod 0 and none has 1.
  const char* scene = R"({"objects": [
    {"name": "Catalogue",
     "components": [{"type": "CulturalRelicCenter",
                     "_discoverySceneField": "Catalogue/Templates/Dig",
                     "_digSceneField": "Catalogue/Templates/Dig",
                     "_cleanSceneNormal": "Catalogue/Templates/Tap",
                     "_culturalRelics": ["Catalogue/Relics/One"]}],
     "children": [
       {"name": "Templates", "children": [
         {"name": "Dig", "rect": true, "active": false, "components": [{"type": "DigLikeStage"}]},
         {"name": "Tap", "rect": true, "active": false, "components": [{"type": "TapStage"}]}]},
       {"name": "Relics", "children": [
         {"name": "One", "components": [{"type": "CulturalRelic", "_data": {
            "_location": 2, "_cleanMethod": 0, "_repairScene": "Catalogue/Templates/Dig"}}]}]}]},
    {"name": "Empty", "components": [{"type": "CulturalRelicCenter"}]}]})";
  engine::ContentLoader loader("");
  EXPECT_FALSE(loader.CheckFileText("scenes/main.scene.json", scene));
  std::vector<std::string> lines;
  for (const auto& problem : loader.Problems()) lines.push_back(problem.ToString());
  const std::vector<std::string> expected = {
      "scenes/main.scene.json: Catalogue: _discoverySceneField: is a dig stage template where a "
      "discovery one belongs",
      "scenes/main.scene.json: Catalogue/Relics/One: _data._repairScene: is a dig stage template "
      "where a repair one belongs",
      "scenes/main.scene.json: Empty: _culturalRelics: is needed by the CulturalRelicCenter and "
      "holds nothing",
  };
  // Each expected line may stand anywhere in the list; the count afterwards rules out extra
  // problems.
  for (const std::string& line : expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
        << line << "\nin " << ::testing::PrintToString(lines);
  EXPECT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace modes_test
