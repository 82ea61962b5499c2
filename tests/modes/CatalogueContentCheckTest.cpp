// --check-content finds a relic that would lack a stage template, named by file, object and field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/content/ContentLoader.h"
#include "modes/StageWorld.h"

namespace modes_test {
namespace {

// A small catalogue is written to a temporary folder as a scene file and checked by ContentLoader,
// which must report exactly two problems in a fixed order. The scene gives no _cleanSceneSink,
// which one relic needs, and the relic NoRepair has no _repairScene. The jungle and snowfield
// templates are absent too, but no relic here needs them, so they must not be reported.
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
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the root
  // path can only be taken from the string afterwards.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path root = pattern;
  std::filesystem::create_directories(root / "scenes");
  // The stream is a temporary that is destroyed at the end of the statement, so the file is
  // flushed and closed before the loader opens it.
  std::ofstream(root / "scenes/main.scene.json") << kScene;

  engine::ContentLoader loader(root.string());
  EXPECT_FALSE(loader.CheckAll("scenes/main.scene.json"));
  std::vector<std::string> lines;
  for (const auto& problem : loader.Problems()) lines.push_back(problem.ToString());
  // The count is asserted because the checks below index both lines.
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("scenes/main.scene.json: Catalogue: _cleanSceneSink"), std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("scenes/main.scene.json: Catalogue/Relics/NoRepair: _data._repairScene"),
            std::string::npos)
      << lines[1];
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace modes_test
