// Every folder of src/ is a layer that builds only on the layers below it. The compiler cannot
// enforce that (each library publishes all of src/), so this test reads the includes instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each layer with the layers it builds on directly; a layer may also use whatever those build on.
// A new folder under src/ gets a row here. The longest matching folder names a file's layer.
const std::map<std::string, std::vector<std::string>>& LayerTable() {
  static const std::map<std::string, std::vector<std::string>> table = {
      {"engine/core", {}},
      {"engine/render", {"engine/core"}},
      {"engine/input", {"engine/core"}},
      {"engine/physics", {"engine/core"}},
      {"engine/audio", {"engine/core"}},
      {"engine/assets", {"engine/render"}},
      {"engine/tween", {"engine/render"}},
      {"engine/content", {"engine/core"}},
      {"engine/ui", {"engine/assets", "engine/input"}},
      {"engine/particles", {"engine/ui"}},
      {"engine/skeleton", {"engine/ui"}},
      {"engine/platform",
       {"engine/audio", "engine/content", "engine/particles", "engine/physics", "engine/skeleton",
        "engine/tween"}},
      {"framework", {"engine/platform"}},
      {"persistence", {"framework"}},
      {"services", {"framework"}},
      {"shell", {"persistence", "services"}},
      {"pieces", {"shell"}},
      {"modes", {"pieces"}},
      {"mascot", {"modes"}},
      {"levelmap", {"modes"}},
      {"stages/discovery_dig", {"modes"}},
      {"stages/clean_repair", {"modes"}},
      {"stages/colouring", {"modes"}},
      {"museum", {"mascot"}},
      {"app", {"levelmap", "museum", "stages/discovery_dig", "stages/clean_repair", "stages/colouring"}},
      {"main.cpp", {"app"}},
      {"android", {"app"}},
  };
  return table;
}

std::string SourceRoot() { return std::string(RELICYARD_SOURCE_DIR) + "/src"; }

// The layer of a path relative to src/ ("engine/ui/Image.h" → "engine/ui"), or "" for none.
std::string LayerOf(const std::string& relative) {
  std::string best;
  for (const auto& [layer, below] : LayerTable()) {
    bool inside = relative == layer || relative.rfind(layer + "/", 0) == 0;
    if (inside && layer.size() > best.size()) best = layer;
  }
  return best;
}

// Every layer a layer may include: itself and everything it builds on, directly or not.
std::set<std::string> Reachable(const std::string& layer) {
  std::set<std::string> seen;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    if (!seen.insert(name).second) return;
    for (const auto& below : LayerTable().at(name)) visit(below);
  };
  visit(layer);
  return seen;
}

TEST(IncludeLayersTest, TheTableNamesOnlyItsOwnLayersAndHasNoCycle) {
  for (const auto& [layer, below] : LayerTable()) {
    for (const auto& name : below) {
      ASSERT_TRUE(LayerTable().count(name)) << layer << " builds on unknown layer " << name;
      EXPECT_FALSE(Reachable(name).count(layer)) << layer << " and " << name << " form a cycle";
    }
  }
}

TEST(IncludeLayersTest, NoSourceIncludesAHeaderOfAHigherLayer) {
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> problems;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    ++files;
    const std::string relative = fs::relative(entry.path(), SourceRoot()).generic_string();
    const std::string layer = LayerOf(relative);
    if (layer.empty()) {
      problems.push_back(relative + " lies in no layer: give its folder a row in the table");
      continue;
    }
    const auto allowed = Reachable(layer);
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string target = match[1];
      if (!fs::exists(fs::path(SourceRoot()) / target)) continue;  // a header beside it or a system one
      const std::string targetLayer = LayerOf(target);
      if (!allowed.count(targetLayer)) {
        problems.push_back(relative + ":" + std::to_string(number) + " (" + layer + ") includes " +
                           target + " (" + targetLayer + ")");
      }
    }
  }
  EXPECT_GT(files, 100) << "the source folder was not found at " << SourceRoot();
  for (const auto& problem : problems) ADD_FAILURE() << problem;
}

}  // namespace
