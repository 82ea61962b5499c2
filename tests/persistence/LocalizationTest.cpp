/*
 * Checks how text tables are filled from flat lists of strings, how a language and key select a
 * text, and how labels follow a change of language. Bundles load their records into tables shared
 * by the whole process, SetLocale picks the language and raises the change, and translators
 * listening to it write the looked-up text into their label. Because that state is shared, the
 * fixture clears it around each of its tests. The helper and handler list tests at the end need
 * neither tables nor a scene.
 */
#include "persistence/Localization.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "persistence/LocalizationBundle.h"
#include "persistence/LocalizationHelper.h"
#include "persistence/TextTranslator.h"

namespace {

using engine::SystemLanguage;
using Tessel::Localization;
using Tessel::LocalizationBundle;
using Tessel::TextTranslator;

using Records = std::vector<std::string>;

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::Clear(); }
  void TearDown() override {
    // Components go before the state they use, so no translator is left when the tables are
    // cleared.
    _scene.reset();
    Localization::Clear();
  }

  // Created on first use, so tests that need no components run without a scene, and several
  // bundles in one test share the same one.
  engine::Scene& Scene() {
    if (!_scene) _scene = std::make_unique<engine::Scene>();
    return *_scene;
  }

  // A bundle component in the scene; it loads as it is created.
  void AddBundle(Records records) {
    // The records must be set before the object joins the scene, since that is when they are read.
    // The object's name is what the malformed bundle test expects as the log context.
    auto object = engine::Object::Create("Bundle");
    object->AddComponent<LocalizationBundle>().SetRecords(std::move(records));
    Scene().Add(std::move(object));
  }

  std::unique_ptr<engine::Scene> _scene;
};

// The list starts with the number of languages and their names. Each key then follows with its
// number of translations and that many pairs of index and text, the index being a position in the
// list of names: here 0 is simplified Chinese, 1 traditional Chinese and 2 English. So
// \"play_now\" has two pairs, English first and then simplified Chinese. Pairs may come in any
// order and languages may be left out.
const Records kGameTexts = {
    "3",
    "ChineseSimplified",
    "ChineseTraditional",
    "English",
    "Title",
    "3",
    "0",
    "修复文物",
    "1",
    "修復文物",
    "2",
    "Relic Yard",
    "play_now",
    "2",
    "2",
    "Play",
    "0",
    "开始",
    "ONLY_ZH",
    "1",
    "0",
    "只有中文",
};

TEST_F(LocalizationTest, LooksUpKeysIgnoringLetterCase) {
  AddBundle(kGameTexts);
  Localization::SetLocale(SystemLanguage::English);
  EXPECT_EQ(Localization::GetText("title"), "Relic Yard");
  EXPECT_EQ(Localization::GetText("TITLE"), "Relic Yard");
  EXPECT_EQ(Localization::GetText("Play_Now"), "Play");
  Localization::SetLocale(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Localization::GetText("Title"), "修復文物");
  Localization::SetLocale(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Localization::GetText("play_NOW"), "开始");
  // Keys are stored in upper case, which is how lookups ignore the case of both the record and the
  // request: the record says \"play_now\".
  EXPECT_TRUE(Localization::Locales().at(SystemLanguage::English).contains("PLAY_NOW"));
}

// The fallback to English applies when the current language has no table at all; a table that
// merely lacks the key gives no fallback.
TEST_F(LocalizationTest, ALanguageWithoutATableShowsEnglish) {
  AddBundle({"2", "ChineseSimplified", "English", "hello", "2", "0", "你好", "1", "Hello"});
  Localization::SetLocale(SystemLanguage::Japanese);
  EXPECT_EQ(Localization::GetText("hello"), "Hello");
}

TEST_F(LocalizationTest, AMissingKeyIsShownAsUnlocalized) {
  AddBundle(kGameTexts);
  Localization::SetLocale(SystemLanguage::English);
  // Its own table lacks the key: no fallback to another table.
  EXPECT_EQ(Localization::GetText("Only_Zh"), "UNLOCALIZED (Only_Zh)");
  EXPECT_EQ(Localization::GetText("nowhere"), "UNLOCALIZED (nowhere)");
}

// Neither Japanese nor the English fallback has a table here, and the lookup must still return a
// text.
TEST_F(LocalizationTest, WithNoTablesEveryTextIsUnlocalized) {
  Localization::SetLocale(SystemLanguage::Japanese);
  EXPECT_EQ(Localization::GetText("Title"), "UNLOCALIZED (Title)");
}

// A count of zero means that the next string is already another key, so the reader must go on with
// \"next\" and not take it for an index.
TEST_F(LocalizationTest, ARecordWithoutTranslationsIsSkipped) {
  AddBundle({"1", "English", "EMPTY", "0", "next", "1", "0", "Next"});
  Localization::SetLocale(SystemLanguage::English);
  EXPECT_EQ(Localization::GetText("next"), "Next");
  EXPECT_EQ(Localization::GetText("empty"), "UNLOCALIZED (empty)");
}

// The second bundle numbers Japanese 0 and English 1. Its English text for \"a\" is empty, so
// \"First A\" stays, while \"b\" gets a new English text from index 1 and a Japanese one from
// index 0.
TEST_F(LocalizationTest, BundlesAddToTheSameTables) {
  AddBundle({"1", "English", "a", "1", "0", "First A", "b", "1", "0", "First B"});
  // A later bundle replaces texts, except with an empty one; its own index order is its own.
  AddBundle(
      {"2", "Japanese", "English", "a", "1", "1", "", "b", "2", "1", "Second B", "0", "ビー"});
  Localization::SetLocale(SystemLanguage::English);
  EXPECT_EQ(Localization::GetText("a"), "First A");
  EXPECT_EQ(Localization::GetText("b"), "Second B");
  Localization::SetLocale(SystemLanguage::Japanese);
  EXPECT_EQ(Localization::GetText("b"), "ビー");
}

TEST_F(LocalizationTest, AnEmptyTextStillCreatesItsLanguagesTable) {
  AddBundle({"2", "English", "Korean", "a", "2", "0", "A", "1", ""});
  Localization::SetLocale(SystemLanguage::Korean);
  // Korean has a table now (without the key), so English is not consulted.
  EXPECT_EQ(Localization::GetText("a"), "UNLOCALIZED (a)");
}

// One faulty record list, with a label for the failure trace.
struct MalformedBundle {
  const char* fault;
  Records records;
  const char* loadedBeforeTheFault;  // a key that was loaded, or null
};

// Loading stops at the fault without undoing what came before: keys completed earlier stay usable.
// The faulty key itself is not stored even in part, as \"pairs cut short\" shows: it promises two
// pairs and has one good one, yet \"bad\" stays unlocalized. Language names must match in case,
// unlike keys.
TEST_F(LocalizationTest, AMalformedBundleStopsLoadingAndIsLogged) {
  const MalformedBundle cases[] = {
      {"count not a number", {"two", "English"}, nullptr},
      {"language count past the end", {"3", "English"}, nullptr},
      {"negative language count", {"-1", "English"}, nullptr},
      {"translation count not a number",
       {"1", "English", "ok", "1", "0", "Ok", "bad", "x", "0", "Bad"},
       "ok"},
      {"index out of range", {"1", "English", "ok", "1", "0", "Ok", "bad", "1", "1", "Bad"}, "ok"},
      {"negative index", {"1", "English", "bad", "1", "-1", "Bad"}, nullptr},
      {"name in the wrong case", {"1", "english", "bad", "1", "0", "Bad"}, nullptr},
      {"unknown name", {"1", "Klingon", "bad", "1", "0", "Bad"}, nullptr},
      {"pairs cut short", {"1", "English", "ok", "1", "0", "Ok", "bad", "2", "0", "Bad"}, "ok"},
      {"key without a count", {"1", "English", "ok", "1", "0", "Ok", "dangling"}, "ok"},
      {"empty list", {}, nullptr},
  };
  for (const MalformedBundle& bundle : cases) {
    SCOPED_TRACE(bundle.fault);
    // Without this, \"ok\" from an earlier case could satisfy the check for a later one.
    Localization::Clear();
    // Must be in place before the bundle is added, because loading and logging happen during that
    // call.
    engine::LogCapture log;
    AddBundle(bundle.records);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Entries()[0].text.find("malformed"), std::string::npos) << log.Entries()[0].text;
    EXPECT_EQ(log.Entries()[0].context, "Bundle");
    Localization::SetLocale(SystemLanguage::English);
    EXPECT_EQ(Localization::GetText("bad"), "UNLOCALIZED (bad)");
    if (bundle.loadedBeforeTheFault) {
      EXPECT_EQ(Localization::GetText(bundle.loadedBeforeTheFault), "Ok");
    }
  }
}

// Calls the loader directly, without a component or scene. Spaces are accepted on either side of
// the language count, the translation count and the index.
TEST_F(LocalizationTest, NumbersMayCarrySpaces) {
  std::string error;
  EXPECT_TRUE(LocalizationBundle::LoadRecords({" 1 ", "English", "k", "1 ", " 0", "K"}, &error))
      << error;
  Localization::SetLocale(SystemLanguage::English);
  EXPECT_EQ(Localization::GetText("k"), "K");
}

TEST_F(LocalizationTest, SetLocaleRaisesTheChangeEveryTime) {
  // Simplified Chinese is the language in force after Clear, before anything has been chosen.
  EXPECT_TRUE(Localization::IsCurrentLocale(SystemLanguage::ChineseSimplified));
  int raised = 0;
  auto handle = Localization::OnLocaleChanged().Add([&] { ++raised; });
  Localization::SetLocale(SystemLanguage::English);
  // Choosing the language already in use still raises the change, hence two calls.
  Localization::SetLocale(SystemLanguage::English);
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(Localization::IsCurrentLocale(SystemLanguage::English));
  EXPECT_FALSE(Localization::IsCurrentLocale(SystemLanguage::ChineseSimplified));
  // The handler refers to a local variable, so it has to be removed before the test returns.
  EXPECT_TRUE(Localization::OnLocaleChanged().Remove(handle));
  Localization::SetLocale(SystemLanguage::English);
  EXPECT_EQ(raised, 2);
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageInAutoMode) {
  AddBundle(kGameTexts);
  Localization::SetLocale(SystemLanguage::English);
  auto object = engine::Object::Create("Title", engine::TransformKind::Rect);
  auto& label = object->AddComponent<engine::Text>();
  label.SetText("authored");
  auto& translator = object->AddComponent<TextTranslator>();
  translator.SetLocaleKey("title");
  engine::Object& placed = Scene().Add(std::move(object));
  EXPECT_EQ(label.GetText(), "authored") << "filled at start, not on creation";
  // The first lookup happens at start, which also lets the key be set after the component is
  // added.
  Scene().RunPendingStarts();
  EXPECT_EQ(label.GetText(), "Relic Yard");

  Localization::SetLocale(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(label.GetText(), "修复文物");
  label.SetText("changed by hand");
  Localization::SetLocale(SystemLanguage::ChineseSimplified);  // the same language refreshes too
  EXPECT_EQ(label.GetText(), "修复文物");
  EXPECT_EQ(translator.Text(), "修复文物");

  // Destroys the label and translator along with their object, so neither reference may be used
  // from here on. The translator must have taken its handler off the list.
  engine::DestroyImmediate(&placed);
  EXPECT_EQ(Localization::OnLocaleChanged().Count(), 0u);
  Localization::SetLocale(SystemLanguage::English);  // no call into the destroyed label
}

TEST_F(LocalizationTest, WithoutAutoModeOnlySetTextChangesTheLabel) {
  AddBundle(kGameTexts);
  auto object = engine::Object::Create("Label", engine::TransformKind::Rect);
  auto& label = object->AddComponent<engine::Text>();
  label.SetText("authored");
  auto& translator = object->AddComponent<TextTranslator>();
  // Set before the start, so the translator does not fill the label then and registers no handler
  // for language changes.
  translator.SetAutoMode(false);
  translator.SetLocaleKey("title");
  Scene().Add(std::move(object));
  Scene().RunPendingStarts();
  Localization::SetLocale(SystemLanguage::English);
  EXPECT_EQ(label.GetText(), "authored");
  EXPECT_EQ(Localization::OnLocaleChanged().Count(), 0u);
  translator.SetText("by hand");
  EXPECT_EQ(label.GetText(), "by hand");
  // An explicit update looks up the key even with auto mode off, and replaces the text set by
  // hand.
  translator.AutoUpdateText();
  EXPECT_EQ(label.GetText(), "Relic Yard");
}

TEST_F(LocalizationTest, ATranslatorOutlivesItsLabelAndWorksWithoutOne) {
  AddBundle(kGameTexts);
  Localization::SetLocale(SystemLanguage::English);
  // A label removed while the translator lives on is let go, not written through.
  auto object = engine::Object::Create("Label", engine::TransformKind::Rect);
  auto& label = object->AddComponent<engine::Text>();
  auto& translator = object->AddComponent<TextTranslator>();
  translator.SetLocaleKey("title");
  Scene().Add(std::move(object));
  Scene().RunPendingStarts();
  ASSERT_EQ(label.GetText(), "Relic Yard");
  // Removes just the label component; its object and the translator stay and still receive the
  // language change below.
  engine::DestroyImmediate(&label);
  Localization::SetLocale(SystemLanguage::ChineseTraditional);
  EXPECT_EQ(translator.Text(), "修復文物");

  // Without a label it remembers the text it would show.
  auto bare = engine::Object::Create("Bare");
  auto& alone = bare->AddComponent<TextTranslator>();
  alone.SetLocaleKey("title");
  Scene().Add(std::move(bare));
  Scene().RunPendingStarts();
  EXPECT_EQ(alone.Text(), "修復文物");
}

// With no key set, the translator looks up \"UNDEFINED\", so a forgotten key is visible on screen
// instead of leaving an empty label.
TEST_F(LocalizationTest, ATranslatorWithTheDefaultKeyShowsItUnlocalized) {
  auto object = engine::Object::Create("Label");
  auto& translator = object->AddComponent<TextTranslator>();
  Scene().Add(std::move(object));
  Scene().RunPendingStarts();
  EXPECT_EQ(translator.Text(), "UNLOCALIZED (UNDEFINED)");
}

// Chinese without a stated script counts as simplified, and languages the game has no texts for
// become English.
TEST(LocalizationHelper, ReducesTheDeviceLanguageToTheGamesThree) {
  const std::pair<SystemLanguage, SystemLanguage> cases[] = {
      {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified},
      {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified},
      {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional},
      {SystemLanguage::English, SystemLanguage::English},
      {SystemLanguage::Japanese, SystemLanguage::English},
      {SystemLanguage::Unknown, SystemLanguage::English},
  };
  for (const auto& [device, reduced] : cases) {
    engine::Device::OverrideLanguage(device);
    EXPECT_EQ(Tessel::LocalizationHelper::GetSystemLanguage(), reduced)
        << engine::SystemLanguageName(device);
  }
  // The override is shared by the process and no fixture restores it. The checks above do not end
  // the test when they fail, so this line is still reached.
  engine::Device::OverrideLanguage(std::nullopt);
}

// The first handler changes the list while it is being raised. A handler removed before its turn
// is no longer called, and one added during a raise waits for the next. So the first raise records
// 1, and the second records 1 and then 3, while the handler added by that second raise waits
// again.
TEST(HandlerList, ToleratesChangesWhileRaising) {
  Tessel::HandlerList list;
  std::vector<int> calls;
  // Declared before the first handler, which captures it by reference; the real handle is assigned
  // further down, before the list is raised.
  Tessel::HandlerList::Handle second = 0;
  list.Add([&] {
    calls.push_back(1);
    list.Remove(second);
    list.Add([&] { calls.push_back(3); });
  });
  second = list.Add([&] { calls.push_back(2); });
  list.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_FALSE(list.Remove(second));
  calls.clear();
  list.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
