// The parents' corner of the settings page, played through the root scene: every choice is
// applied at once and is still there after the game is started again, and starting the relics
// again keeps the old save aside so that it can be brought back once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/screens/ParentLock.h"
#include "app/screens/ParentsCorner.h"
#include "e2e/RootSceneRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "persistence/GameDataManager.h"
#include "persistence/UserSerializedData.h"
#include "services/SoundManager.h"
#include "services/SoundController.h"

namespace {

constexpr const char* kCorner = "Canvas/SettingScreen/Panel/Corner";

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ParentsCornerTest : public e2e::RootSceneRun {
 protected:
  // Through the gate onto the settings page, as a parent does.
  void OpenSettings(bool fresh = true) {
    if (fresh) Frames(61);
    ASSERT_EQ(FlowState(), "startscreen");
    Tap("Canvas/StartScreen/SettingButton");
    auto* gate = scene->FindObjectOfType<ParentLock>();
    ASSERT_NE(gate, nullptr);
    Frames(2);
    Tap("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(gate->Result()));
    ASSERT_TRUE(WaitForState("settingscreen")) << FlowState();
    Frames(2);
  }
  // Quits and starts the game again on the same data folder.
  void Restart() {
    TearDownScene();
    LoadScene();
    Frames(1);
  }
  // One finger held on the object for the given seconds, then lifted.
  void Hold(const std::string& path, float seconds) {
    auto [low, high] = ScreenRect(path);
    Press((low + high) * 0.5f);
    Frames(static_cast<int>(seconds * 60));
    Lift();
  }

  // Found only while it and its parents are active.
  bool Shown(const std::string& path) { return scene->Find(path) != nullptr; }
  SoundManager& Sound() { return *SoundManager::Instance(); }
  bool Muted(ESoundType type) { return Sound().Template(type)->Source()->Mute(); }
  User& Player() { return *GamePlayStatics::CurrentUser(); }
  Tessel::GameDataManager& Save() { return *Tessel::GameDataManager::Instance(); }
  std::string Text(const std::string& path) {
    engine::Object* object = scene->Find(path);
    EXPECT_NE(object, nullptr) << path << " is not shown";
    return object ? object->GetComponent<engine::Text>()->GetText() : "";
  }
};

TEST_F(ParentsCornerTest, EachChoiceIsAppliedAtOnceAndSurvivesARestart) {
  OpenSettings();
  ASSERT_FALSE(Muted(ESoundType::SFX_BGM_Title));
  Tap(std::string(kCorner) + "/Sound/MusicButton");
  EXPECT_TRUE(Muted(ESoundType::SFX_BGM_Title)) << "music off at once";
  EXPECT_FALSE(Muted(ESoundType::SFX_General_BackButton));
  Tap(std::string(kCorner) + "/Sound/SoundsButton");
  EXPECT_TRUE(Muted(ESoundType::SFX_General_BackButton)) << "sounds off at once";
  Tap(std::string(kCorner) + "/Language/Traditional");
  EXPECT_EQ(GamePlayStatics::_language, engine::SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Text("Canvas/SettingScreen/Panel/Heading"), "設定") << "the page speaks it at once";
  EXPECT_EQ(Text("Canvas/SettingScreen/Panel/SupportButton/Label"), "支援");

  Restart();
  EXPECT_FALSE(Sound().MusicOn());
  EXPECT_FALSE(Sound().SoundsOn());
  EXPECT_TRUE(Muted(ESoundType::SFX_BGM_Title));
  EXPECT_TRUE(Muted(ESoundType::SFX_Map_EnterLevel));
  EXPECT_EQ(GamePlayStatics::_language, engine::SystemLanguage::ChineseTraditional);
  Frames(61);
  Tap("Canvas/StartScreen/SettingButton");
  EXPECT_EQ(Text("Canvas/ParentLock/Panel/Title"), "家長控制");
  Tap("Canvas/ParentLock/Panel/ExitButton");

  // Back to the device's language, music on again; sounds stay off.
  OpenSettings(false);
  Tap(std::string(kCorner) + "/Language/Device");
  Tap(std::string(kCorner) + "/Sound/MusicButton");
  EXPECT_EQ(GamePlayStatics::_language, engine::SystemLanguage::English);
  Restart();
  EXPECT_TRUE(Sound().MusicOn());
  EXPECT_FALSE(Sound().SoundsOn());
  EXPECT_EQ(GamePlayStatics::_language, engine::SystemLanguage::English);
  EXPECT_EQ(Bytes(ParentSettings::FilePath()), "music=on\nsounds=off\nlanguage=device\n");
}

TEST_F(ParentsCornerTest, StartingAgainWantsAHoldKeepsTheOldSaveAsideAndCanBeUndoneOnce) {
  Frames(1);
  Player().CulturalRelicUnlocked(0);
  Player().CulturalRelicUnlocked(1);
  ASSERT_TRUE(Save().Save());
  const std::string old = Bytes(Save().DataFileFullPath());
  OpenSettings();

  // A tap, or a hold let go too soon, does nothing.
  Tap(std::string(kCorner) + "/StartAgainButton");
  Hold(std::string(kCorner) + "/StartAgainButton", 1.5f);
  EXPECT_EQ(Player().List().size(), 2u);
  EXPECT_EQ(Bytes(Save().DataFileFullPath()), old);

  Hold(std::string(kCorner) + "/StartAgainButton", 2.1f);
  EXPECT_TRUE(Player().List().empty());
  EXPECT_NE(Bytes(Save().DataFileFullPath()), old);
  EXPECT_EQ(Bytes(Save().SetAsideFileFullPath()), old) << "the old save is kept whole";
  EXPECT_TRUE(Shown(std::string(kCorner) + "/UndoButton"));
  EXPECT_FALSE(Shown(std::string(kCorner) + "/StartAgainButton"));

  Tap(std::string(kCorner) + "/UndoButton");
  EXPECT_EQ(Player().List().size(), 2u);
  EXPECT_EQ(Bytes(Save().DataFileFullPath()), old);
  EXPECT_FALSE(std::filesystem::exists(Save().SetAsideFileFullPath()));
  EXPECT_FALSE(Shown(std::string(kCorner) + "/UndoButton"));
  Restart();
  EXPECT_EQ(Player().List().size(), 2u) << "the progress brought back is the saved one";

  // Started again and the page left: no undo any more, the old save still aside on disk.
  OpenSettings();
  Hold(std::string(kCorner) + "/StartAgainButton", 2.1f);
  Tap("Canvas/SettingScreen/Panel/BackButton");
  ASSERT_TRUE(WaitForState("startscreen"));
  Restart();
  EXPECT_TRUE(Player().List().empty());
  EXPECT_EQ(Bytes(Save().SetAsideFileFullPath()), old);
  OpenSettings();
  EXPECT_FALSE(Shown(std::string(kCorner) + "/UndoButton"));
}

TEST_F(ParentsCornerTest, ThePaintingsAreCountedAndAHoldDeletesThemAll) {
  std::filesystem::create_directories(dataDir / "paintings");
  for (const char* name : {"painting-000001.png", "painting-000002.png", "painting-000007.png"})
    std::ofstream(dataDir / "paintings" / name) << "png";
  std::ofstream(dataDir / "paintings" / "notes.txt") << "not a painting";
  OpenSettings();
  EXPECT_EQ(Text(std::string(kCorner) + "/Paintings/Count"), "Paintings kept: 3");
  Tap(std::string(kCorner) + "/Paintings/DeleteButton");
  EXPECT_EQ(Text(std::string(kCorner) + "/Paintings/Count"), "Paintings kept: 3");
  Hold(std::string(kCorner) + "/Paintings/DeleteButton", 2.1f);
  EXPECT_EQ(Text(std::string(kCorner) + "/Paintings/Count"), "Paintings kept: 0");
  EXPECT_FALSE(std::filesystem::exists(dataDir / "paintings" / "painting-000007.png"));
  EXPECT_TRUE(std::filesystem::exists(dataDir / "paintings" / "notes.txt"));
}

}  // namespace
