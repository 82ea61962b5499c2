// The six repair templates as authored: each names its relic in the three scripts (and pinyin)
// with letters the game's font draws, and each fragment lands only near its own place.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "RelicTable.h"
#include "engine/render/FontLibrary.h"
#include "persistence/Localization.h"
#include "persistence/LocalizationBundle.h"

using engine::SystemLanguage;
using nlohmann::json;

namespace {

// A file that won't open records a failure and yields a null json, on which the callers' at()
// throws. The check is EXPECT because an ASSERT returns without a value and can't be used in a
// function that returns one.
json ReadJson(const std::string& path) {
  std::ifstream file(std::string(RELICYARD_SOURCE_DIR) + "/content/" + path);
  EXPECT_TRUE(file) << path;
  return file ? json::parse(file) : json();
}

// Every object of the template by its name.
void Collect(const json& object, std::map<std::string, const json*>& byName) {
  // The map keeps pointers into the parsed tree, so that tree must outlive the map and stay
  // unchanged. If two objects share a name, the one visited later replaces the earlier.
  byName[object.at("name").get<std::string>()] = &object;
  if (object.contains("children"))
    for (const json& child : object.at("children")) Collect(child, byName);
}

// Gives the first component of the type, or null if there is none; callers test the pointer where
// a component is optional.
const json* ComponentOf(const json& object, const std::string& type) {
  for (const json& component : object.at("components"))
    if (component.at("type") == type) return &component;
  return nullptr;
}

// Turns UTF-8 into code points so that letters can be counted and measured one by one. The input
// must be well formed, as continuation bytes are not checked.
std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // The shift leaves just the lead byte's payload bits. For the two bytes C4 93, C4 & 1F gives
    // 4, then 4 << 6 | 13 gives U+0113.
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (utf8[i + k] & 0x3F);
    out.push_back(code);
    i += length;
  }
  return out;
}

// The parameter is the relic's level, counted from 1, which picks both the template file and the
// text key.
class RepairTemplateTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const std::string file = "prefabs/stages/repair-" + arttest::TwoDigits(GetParam()) + ".prefab.json";
    prefab = ReadJson(file);
    // Runs after prefab is filled, since objects points into it; assigning prefab again would
    // leave those pointers dangling.
    Collect(prefab.at("object"), objects);
  }
  // A missing object and an object without a Text component both give an empty string.
  std::string Label(const std::string& name) {
    if (!objects.count(name)) return {};
    const json* text = ComponentOf(*objects[name], "Text");
    return text ? text->at("_text").get<std::string>() : std::string();
  }
  json prefab;
  std::map<std::string, const json*> objects;
};

TEST_P(RepairTemplateTest, TheNameLabelsHoldTheRelicsNameInEachScriptInLettersTheFontDraws) {
  // The table is shared by the whole process, so it is emptied before loading and again once the
  // names are compared.
  Tessel::Localization::Clear();
  const json texts = ReadJson("prefabs/text/relics.prefab.json");
  std::string error;
  ASSERT_TRUE(Tessel::LocalizationBundle::LoadRecords(
      ComponentOf(texts.at("object"), "LocalizationBundle")
          ->at("_translations")
          .get<std::vector<std::string>>(),
      &error))
      << error;
  const std::string key = "RELIC_" + arttest::TwoDigits(GetParam()) + "_NAME";
  auto name = [&](SystemLanguage language) { return Tessel::Localization::Locales()[language][key]; };
  EXPECT_EQ(Label("NameSimplified"), name(SystemLanguage::ChineseSimplified));
  EXPECT_EQ(Label("NameTraditional"), name(SystemLanguage::ChineseTraditional));
  EXPECT_EQ(Label("NameEnglish"), name(SystemLanguage::English));
  const std::string pinyin = Label("Pinyin");
  // Pinyin is not compared with the text table, so it only has to hold two code points or more.
  EXPECT_GE(Decode(pinyin).size(), 2u);
  Tessel::Localization::Clear();

  for (const char* label : {"NameSimplified", "NameTraditional", "NameEnglish", "Pinyin"}) {
    TTF_Font* font = engine::FontLibrary::Shared().FontForLine(Label(label), 40);
    ASSERT_NE(font, nullptr);
    for (char32_t code : Decode(Label(label))) {
      // A space has no ink, so it would fail the box check below.
      if (code == U' ' || code == U'-') continue;
      int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
      const bool measured = TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) == 0;
      // A glyph counts as drawn only if its box has both width and height.
      EXPECT_TRUE(measured && maxX > minX && maxY > minY)
          << label << ": U+" << std::hex << static_cast<unsigned>(code) << " is drawn blank";
    }
  }
}

TEST_P(RepairTemplateTest, EachFragmentReachesOnlyItsOwnPlaceWhenDroppedOnAPlace) {
  const json& relic = *objects.at("Relic");
  std::map<std::string, std::pair<std::array<float, 2>, std::array<float, 2>>> places;
  std::vector<std::pair<std::string, std::string>> fragments;  // name, its place
  for (const auto& [name, object] : objects) {
    const json& transform = object->at("transform");
    if (ComponentOf(*object, "DragableTarget"))
      places[name] = {transform.at("anchoredPosition").get<std::array<float, 2>>(),
                      transform.at("sizeDelta").get<std::array<float, 2>>()};
    if (const json* fragment = ComponentOf(*object, "ImageFragment");
        fragment && fragment->contains("_target")) {
      const std::string target = fragment->at("_target");
      // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps
      // to 0, so the whole string is kept.
      fragments.emplace_back(name, target.substr(target.rfind('/') + 1));
    }
  }
  // Without a minimum, a template with no fragments would pass the loops below unchecked.
  ASSERT_GE(fragments.size(), 4u);
  ASSERT_TRUE(ComponentOf(relic, "CompleteItem"));
  for (const auto& [fragment, own] : fragments) {
    ASSERT_TRUE(places.count(own)) << fragment << " belongs to a place the relic has";
    const auto core = objects.at(fragment)->at("transform").at("sizeDelta").get<std::array<float, 2>>();
    for (const auto& [place, box] : places) {
      // The fragment's core dropped right on this place: does it overlap its own place?
      const auto& [at, size] = places.at(own);
      // Two boxes touch when their centres are no further apart than half their summed sizes on
      // both axes. A core 100 wide and a place 200 wide still meet at 150 apart, but not at 151.
      const bool reaches = std::abs(box.first[0] - at[0]) <= (core[0] + size[0]) / 2 &&
                           std::abs(box.first[1] - at[1]) <= (core[1] + size[1]) / 2;
      // On its own place the distance is zero, so the fragment reaches it; a failure elsewhere
      // means two places lie too close for that core's size.
      EXPECT_EQ(reaches, place == own) << fragment << " dropped on " << place;
    }
  }
}

// One repair template per relic of the catalogue.
INSTANTIATE_TEST_SUITE_P(EveryRelic, RepairTemplateTest,
                         ::testing::Range(1, static_cast<int>(arttest::Relics().size()) + 1));

}  // namespace
