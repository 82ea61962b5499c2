#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "ArtSupport.h"
#include "RelicTable.h"
#include "persistence/Localization.h"
#include "persistence/LocalizationBundle.h"

using engine::SystemLanguage;
using Tessel::Localization;

namespace {

// The relic names and introductions as the bundle in the relic texts prefab loads them.
class RelicTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::Clear();
    std::ifstream file(std::string(RELICYARD_SOURCE_DIR) +
                       "/content/prefabs/text/relics.prefab.json");
    ASSERT_TRUE(file) << "the relic texts prefab is missing";
    const nlohmann::json prefab = nlohmann::json::parse(file);
    const nlohmann::json* bundle = nullptr;
    for (const auto& component : prefab.at("object").at("components")) {
      // The pointer refers into prefab, which therefore has to outlive the load below.
      if (component.at("type") == "LocalizationBundle") bundle = &component;
    }
    // A fatal failure in SetUp returns before the pointer is used, and the test body is then
    // skipped.
    ASSERT_TRUE(bundle) << "the prefab has no localization bundle";
    std::string error;
    ASSERT_TRUE(Tessel::LocalizationBundle::LoadRecords(
        bundle->at("_translations").get<std::vector<std::string>>(), &error))
        << error;
  }
  void TearDown() override { Localization::Clear(); }

  static std::string Text(SystemLanguage language, const std::string& key) {
    auto& table = Localization::Locales()[language];
    auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
  }
};

// The text key prefix of the relic at a level, as "RELIC_07".
std::string Key(size_t level) { return "RELIC_" + arttest::TwoDigits(static_cast<int>(level)); }

// How many sentences a text has, counting the full stops of either script.
int Sentences(const std::string& text) {
  int count = 0;
  // The mark is three bytes in UTF-8, and stepping one byte on lands inside it, where no new match
  // can start, so none is counted twice.
  for (size_t at = text.find("。"); at != std::string::npos; at = text.find("。", at + 1)) ++count;
  for (size_t i = 0; i < text.size(); ++i) {
    // A point inside a number is no sentence end: "It is 2.5 feet tall. It rang." counts 2.
    if (text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' ')) ++count;
  }
  return count;
}

TEST_F(RelicTexts, EveryRelicHasANameAndAShortIntroductionInEachScript) {
  for (size_t relic = 1; relic <= arttest::Relics().size(); ++relic) {
    const std::string prefix = Key(relic);
    for (SystemLanguage language :
         {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
          SystemLanguage::English, SystemLanguage::Chinese}) {
      const std::string name = Text(language, prefix + "_NAME");
      const std::string intro = Text(language, prefix + "_INTRO");
      EXPECT_FALSE(name.empty()) << prefix << " name, language " << static_cast<int>(language);
      EXPECT_LT(name.size(), 40u) << name;
      const int sentences = Sentences(intro);
      EXPECT_GE(sentences, 2) << intro;
      EXPECT_LE(sentences, 3) << intro;
    }
    // Traditional characters, not a copy of the simplified text.
    EXPECT_NE(Text(SystemLanguage::ChineseTraditional, prefix + "_INTRO"),
              Text(SystemLanguage::ChineseSimplified, prefix + "_INTRO"))
        << prefix;
    // English is English: plain letters, no Chinese full stop.
    EXPECT_EQ(Text(SystemLanguage::English, prefix + "_INTRO").find("。"), std::string::npos);
  }
}

// Names tell the relics apart in every language.
TEST_F(RelicTexts, NoTwoRelicsShareAName) {
  for (SystemLanguage language : {SystemLanguage::ChineseSimplified,
                                  SystemLanguage::ChineseTraditional, SystemLanguage::English}) {
    std::set<std::string> names;
    const size_t relics = arttest::Relics().size();
    for (size_t relic = 1; relic <= relics; ++relic) {
      names.insert(Text(language, Key(relic) + "_NAME"));
    }
    EXPECT_EQ(names.size(), relics) << static_cast<int>(language);
  }
}

}  // namespace
