// The flow between screens driven through stand-in screens, game modes and sound.
#include "app/GameFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/AppTestSupport.h"
#include "modes/CulturalRelic.h"
#include "app/FlowStandIns.h"
#include "shell/UIManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "persistence/GameDataManager.h"
#include "persistence/User.h"
#include "persistence/UserData.h"
#include "persistence/UserSerializedData.h"
#include "persistence/XmlSaver.h"

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

// Empty by default, which Init takes as nothing to run. A test's hook usually captures its locals
// by reference, so SetUp clears what an earlier test left behind.
std::function<void()>& StandInGameMode::OnMuseumInit() {
  static std::function<void()> hook;
  return hook;
}

// The base set-up comes first, so the mode is initialised by the time the entry is written. The
// hook then runs inside the flow's own change of state, which lets a test look at the world at
// exactly that moment and not after the change is over.
void StandInGameMode::Init(CulturalRelic* relic) {
  GameMode::Init(relic);
  TheJournal().push_back(_name + ".Init " +
                         (relic ? std::to_string(relic->GetID()) : std::string("none")));
  if (_name == "museum" && OnMuseumInit()) OnMuseumInit()();
}

namespace {

using Tessel::MonoSingleton;

// Builds a small game from the bottom up: save data, sound, screens, a relic and the mode
// factories, then the UI manager and the flow. The last two are started at the end because
// entering the game opens screens at once. Each test therefore begins on the start screen, with
// the journal already holding the entries of that opening.
class GameFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheJournal().clear();
    StandInGameMode::OnMuseumInit() = nullptr;
    engine::Object& managers = run.scene->CreateObject("Managers");
    auto& userData = managers.AddComponent<UserData>();
    dataManager = &managers.AddComponent<Tessel::GameDataManager>();
    // Connected by hand and before Load, so that the manager has its data component when it reads
    // the save.
    dataManager->gameData = &userData;
    dataManager->Load();
    sound = &managers.AddComponent<StandInSoundManager>();

    engine::Object& canvas = run.scene->CreateObject("Canvas", engine::TransformKind::Rect);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    ui = &canvas.AddComponent<UIManager>();
    level = &Screen<StandInLevelScreen>(canvas, "LevelScreen");
    car = &level->GetObject().CreateChild("Car").AddComponent<StandInCar>();
    level->SetCar(car);
    start = &Screen<StandInStartScreen>(canvas, "StartScreen");
    Screen<StandInSettingScreen>(canvas, "SettingScreen");
    museum = &Screen<StandInMuseum>(canvas, "MuseumGamePlayScene");
    gate = &Screen<StandInParentLock>(canvas, "ParentLock");
    relic = &run.scene->CreateObject("Relic").AddComponent<CulturalRelic>();
    // The number 3 comes back in journal entries such as "restoration.Init 3" and in the saved
    // progress.
    relic->Init(3);
    relic->GetData()._gameMode = EGameMode::BronzeAndCeramic;

    // The flow receives ownership of the mode, while the fixture keeps a plain pointer to steer
    // it. That pointer must not be used once the flow has destroyed the mode.
    GameMode::SetFactory(EGameMode::BronzeAndCeramic, [this] {
      auto mode = std::make_unique<StandInGameMode>("restoration");
      restoration = mode.get();
      return mode;
    });
    GameMode::SetFactory(EGameMode::Museum, [this] {
      auto mode = std::make_unique<StandInGameMode>("museum");
      museumMode = mode.get();
      return mode;
    });
    ui->Init();
    flow.Init();
    flow.OnEnterGame();
  }

  // The factories are static and capture this fixture. Left in place, they would write through a
  // dangling pointer when a later test creates a mode.
  void TearDown() override {
    GameMode::SetFactory(EGameMode::BronzeAndCeramic, nullptr);
    GameMode::SetFactory(EGameMode::Museum, nullptr);
  }

  // The name matters as much as the type: the tests look screens up by it through the UI manager
  // and compare it in ActiveNames.
  template <typename T>
  T& Screen(engine::Object& canvas, const char* name) {
    return canvas.CreateChild(name, engine::TransformKind::Rect).AddComponent<T>();
  }

  std::string State() const { return flow.GetCurStateName(); }

  bool Journaled(const std::string& entry) const {
    return std::find(TheJournal().begin(), TheJournal().end(), entry) != TheJournal().end();
  }
  // Where entry stands in the journal, or -1.
  long At(const std::string& entry) const {
    // Finds the earliest occurrence, so for an entry written twice this is the place of the first.
    auto found = std::find(TheJournal().begin(), TheJournal().end(), entry);
    return found == TheJournal().end() ? -1 : found - TheJournal().begin();
  }
  // Keeps the order of the calls, so comparing the result checks sequence as well as presence.
  // Searching backwards from position 0 matches a prefix only: "level.CanPlay" stays, "sound.Play
  // SFX_BGM_Map" goes.
  Journal LevelCalls() const {
    Journal calls;
    for (const auto& entry : TheJournal()) {
      if (entry.rfind("level.", 0) == 0) calls.push_back(entry);
    }
    return calls;
  }

  std::vector<std::string> ActiveNames() const {
    std::vector<std::string> names;
    for (UIController* controller : ui->ActiveControllers()) names.push_back(controller->Name());
    return names;
  }

  // The start button pressed and its leaving animation over: the road map.
  void EnterMap() {
    start->PressStart();
    start->FinishLeaving();
  }

  // A frame of the flow with the back key released or not.
  void Frame(bool backKey = false) {
    // Modes retired during the previous frame are freed before the update, so nothing in the
    // update may still depend on them. The input is cleared afterwards, or the back key would
    // still count as released in code that runs between frames.
    engine::Input::SetFrame({}, backKey);
    flow.ReleaseRetiredGameModes();
    flow.OnUpdate();
    engine::Input::Clear();
  }

  // Declared first, so it is built before the flow and destroyed after it. The flow thus lives
  // entirely within the scene and the overridden device.
  AppRun run;
  GameFlow flow;
  Tessel::GameDataManager* dataManager = nullptr;
  StandInSoundManager* sound = nullptr;
  UIManager* ui = nullptr;
  StandInLevelScreen* level = nullptr;
  StandInCar* car = nullptr;
  StandInStartScreen* start = nullptr;
  StandInMuseum* museum = nullptr;
  StandInParentLock* gate = nullptr;
  CulturalRelic* relic = nullptr;
  StandInGameMode* restoration = nullptr;
  StandInGameMode* museumMode = nullptr;
};

TEST_F(GameFlowTest, TheProfilePickTakesUserZeroOnceAndOpensTheTitleOverTheRoadMap) {
  EXPECT_EQ(State(), "startscreen");
  // The data folder was empty when SetUp loaded it, so the one user counted here was added on
  // entering the game.
  auto* users = dataManager->Data<UserSerializedData>();
  ASSERT_EQ(users->GetUserCount(), 1);
  EXPECT_EQ(GamePlayStatics::CurrentUser(), users->GetUser(0));

  // A later write leaves the first user in place.
  User& other = users->AddUser();
  GamePlayStatics::SetCurrentUser(&other);
  EXPECT_EQ(GamePlayStatics::CurrentUser(), users->GetUser(0));

  // The road map is active beneath the title, which is why its calls are expected before the
  // player has pressed anything.
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"LevelScreen", "StartScreen"}));
  EXPECT_FALSE(
      MonoSingleton<UIManager>::Instance()->Find("SettingScreen")->GetObject().ActiveSelf());
  EXPECT_EQ(LevelCalls(),
            (Journal{"level.SetCantPlay", "level.ButtonSlideOut", "level.UnlockedFromData",
                     "level.UnlockButtonFromData", "level.InitCarPosition"}));
  EXPECT_TRUE(Journaled("start.ReadyEnterGame"));
  EXPECT_TRUE(sound->IsPlaying(ESoundType::SFX_BGM_Title));
  // The car stands where the progress left it: nothing stored yet.
  EXPECT_FLOAT_EQ(car->position, 0.0f);
}

TEST_F(GameFlowTest, AnExistingUserIsTakenAsUserZeroWithoutAddingOne) {
  // A second run over the save written by the first one, with a user in it.
  dataManager->Save();
  // Once a current user is set, a later SetCurrentUser is ignored, as the first test shows.
  // Without the reset the second flow could not take the user from the reloaded save.
  GamePlayStatics::Reset();
  dataManager->Load();
  GameFlow second;
  second.Init();
  second.OnEnterGame();
  auto* users = dataManager->Data<UserSerializedData>();
  EXPECT_EQ(users->GetUserCount(), 1);
  EXPECT_EQ(GamePlayStatics::CurrentUser(), users->GetUser(0));
}

TEST_F(GameFlowTest, StartingTheGameSwapsTheMusicAndEntersTheMapWithoutRefreshingIt) {
  // Drops the entries of the opening, so the count of map music and the list of map calls below
  // cover this transition alone.
  TheJournal().clear();
  start->PressStart();
  // The music changes on the press, before the leaving animation is over; the screens change
  // later, in FinishLeaving.
  EXPECT_FALSE(sound->IsPlaying(ESoundType::SFX_BGM_Title));
  EXPECT_TRUE(sound->IsPlaying(ESoundType::SFX_BGM_Map));
  EXPECT_TRUE(flow.IsClickStartGame());
  start->FinishLeaving();
  EXPECT_EQ(State(), "levelscreen");
  EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"LevelScreen"}));
  EXPECT_FALSE(start->HasStartCallback());
  // The map music already plays: not restarted.
  EXPECT_EQ(std::count(TheJournal().begin(), TheJournal().end(), "sound.Play SFX_BGM_Map"), 1);
  // No refresh from the progress appears here, because the map was already filled when the title
  // opened over it. Coming back from a game does refresh it.
  EXPECT_EQ(LevelCalls(), (Journal{"level.CanPlay", "level.ButtonSlideIn"}));
}

TEST_F(GameFlowTest, BackOnTheMapOrInTheSettingsReturnsToTheStartScreen) {
  struct Case {
    const char* name;
    std::function<void()> reach;
    const char* reached;
  };
  // Each case starts over from the start screen.
  std::vector<Case> cases = {
      {"map", [this] { EnterMap(); }, "levelscreen"},
      {"settings",
       [this] {
         start->PressSettings();
         EXPECT_TRUE(Journaled("gate.Ready"));
         EXPECT_EQ(State(), "startscreen");  // the gate is asked first
         gate->AnswerCorrectly();
       },
       "settingscreen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.reach();
    ASSERT_EQ(State(), c.reached);
    // The UI manager runs whichever back action is installed at the moment, so this also checks
    // that the state just reached has installed its own.
    ui->OnBack();
    EXPECT_EQ(State(), "startscreen");
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"LevelScreen", "StartScreen"}));
  }
  // On the start screen itself the back action does nothing.
  ui->OnBack();
  EXPECT_EQ(State(), "startscreen");
}

TEST_F(GameFlowTest, WithoutAParentalGateTheSettingsButtonDoesNothing) {
  UIController* registered = ui->Find("ParentLock");
  ASSERT_NE(registered, nullptr);
  // Destroyed at once and not through the queue, so the gate is already gone when the button is
  // pressed on the next line.
  engine::DestroyImmediate(&registered->GetObject());
  start->PressSettings();
  EXPECT_EQ(State(), "startscreen");
  EXPECT_FALSE(Journaled("gate.Ready"));
}

// AppRun starts with the network unreachable, so the button has to appear first for its hiding to
// mean something.
TEST_F(GameFlowTest, TheCrossPromotionButtonFollowsTheNetworkButHidesOnceStartIsPressed) {
  engine::Device::OverrideReachability(engine::InternetReachability::ReachableViaLocalAreaNetwork);
  Frame();
  EXPECT_TRUE(start->crossPromotionShown);
  engine::Device::OverrideReachability(engine::InternetReachability::NotReachable);
  Frame();
  EXPECT_FALSE(start->crossPromotionShown);
  engine::Device::OverrideReachability(engine::InternetReachability::ReachableViaLocalAreaNetwork);
  // The network is still reachable in the frame that follows, so the press is the one thing left
  // that can hide the button.
  start->PressStart();
  Frame();
  EXPECT_FALSE(start->crossPromotionShown);
}

TEST_F(GameFlowTest, TheBackKeyOnTheStartScreenQuitsAtOnceWithoutAStoreBridge) {
  // A frame without the key comes first, to show that the quit is caused by the key and not by the
  // update itself.
  Frame();
  EXPECT_FALSE(engine::Device::QuitRequested());
  Frame(true);
  EXPECT_TRUE(engine::Device::QuitRequested());
}

TEST_F(GameFlowTest, WithAStoreBridgeTheBackKeyAsksAndOnlyAConfirmedExitQuits) {
  // The bridge below stores the callback instead of answering it. The test can then let a frame
  // pass and choose the answer, as with a dialog that stays open for a while.
  std::vector<Tessel::Function<ECheckExitResult>> asked;
  StoreExit::Connect(
      [] { return true; },
      [&asked](Tessel::Function<ECheckExitResult> callback) { asked.push_back(callback); });
  Frame(true);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(engine::Device::QuitRequested());
  // The answer comes in a later frame.
  Frame();
  // The same callback is answered three times in a row. The first two answers must leave the game
  // running, and just the EXIT answer may request the quit.
  asked[0](ECheckExitResult::CANCELED);
  EXPECT_FALSE(engine::Device::QuitRequested());
  asked[0](static_cast<ECheckExitResult>(268435455));
  EXPECT_FALSE(engine::Device::QuitRequested());
  asked[0](ECheckExitResult::EXIT);
  EXPECT_TRUE(engine::Device::QuitRequested());
}

TEST_F(GameFlowTest, ARestoredRelicIsRecordedWithTheCarAndSavedBeforeTheMuseumOpens) {
  EnterMap();
  level->OnSelectedLevel(relic);
  ASSERT_EQ(State(), "game");
  ASSERT_NE(restoration, nullptr);
  EXPECT_TRUE(Journaled("restoration.Init 3"));
  EXPECT_EQ(ActiveNames(), std::vector<std::string>{});
  Frame();
  EXPECT_EQ(restoration->updates, 1);

  // 12.5 has an exact binary form, so the hook can compare the value read back from the save with
  // == and needs no tolerance.
  car->position = 12.5f;
  bool savedBeforeMuseum = false;
  // Reads the file back from disk, since the user in memory would look right even if nothing had
  // been saved. A failed ASSERT leaves just this function, but the flag then stays false and the
  // check after Restore fails as well.
  StandInGameMode::OnMuseumInit() = [&] {
    Tessel::XmlSaver saver;
    // Has to match AppRun, which turns encryption on and installs kKey; otherwise the saver could
    // not make sense of the file.
    saver.SetEnableEncrypt(true);
    auto text = saver.LoadXML(dataManager->DataFileFullPath(), AppRun::kKey);
    ASSERT_TRUE(text);
    auto saved = saver.DeserializeObject<UserSerializedData>(*text);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->GetUserCount(), 1);
    savedBeforeMuseum = saved->GetUser(0)->IsCulturalRelicUnlocked(3) &&
                        saved->GetUser(0)->GetRoadmapCarPosition(3) == 12.5f;
  };
  StandInGameMode* finished = restoration;
  // The whole change to the museum happens inside this call, including the hook above, so the
  // results can be checked right after it.
  finished->Restore();
  EXPECT_TRUE(savedBeforeMuseum);
  EXPECT_EQ(State(), "museumscreen");
  EXPECT_EQ(flow.Mode(), EGameMode::Museum);
  EXPECT_EQ(flow.CurrentCulturalRelic(), relic);
  // The finished mode is shut down before the next one starts, so the two are not initialised at
  // the same time.
  EXPECT_LT(At("restoration.Uninit"), At("museum.Init 3"));
  EXPECT_TRUE(Journaled("museum.UnlockedFromData 3"));
  // The game music is turned down to 0.3 for the museum. Going back to the map sets it to 0.6,
  // which the test of the museum's ways out checks.
  EXPECT_FLOAT_EQ(sound->volumes[static_cast<int>(ESoundType::SFX_BGM_Game)], 0.3f);
  EXPECT_TRUE(sound->IsPlaying(ESoundType::SFX_BGM_Game));
  // The finished mode ran on after reporting, and is let go at the next frame.
  EXPECT_TRUE(Journaled("restoration.after repaired"));
  EXPECT_FALSE(Journaled("restoration.destroyed"));
  Frame();
  EXPECT_TRUE(Journaled("restoration.destroyed"));
  User* user = GamePlayStatics::CurrentUser();
  EXPECT_TRUE(user->IsCulturalRelicUnlocked(3));
  EXPECT_FLOAT_EQ(user->GetRoadmapCarPosition(), 12.5f);
}

TEST_F(GameFlowTest, AfterARestorationTheBackActionIsTheFlowsOnceTheModeIsLetGo) {
  // Without a museum mode the flow falls back to the map; the back action must not be left
  // with the finished restoration mode, which the next frame lets go.
  GameMode::SetFactory(EGameMode::Museum, nullptr);
  EnterMap();
  level->OnSelectedLevel(relic);
  ASSERT_NE(restoration, nullptr);
  engine::LogCapture log;  // the missing museum mode is a warning
  restoration->Restore();
  ASSERT_EQ(State(), "levelscreen");
  Frame();
  // Makes sure the mode is really destroyed before the back action runs; otherwise a back action
  // still bound to it could pass unnoticed.
  ASSERT_TRUE(Journaled("restoration.destroyed"));
  ui->OnBack();
  EXPECT_EQ(State(), "startscreen");
}

TEST_F(GameFlowTest, AModeLetGoWithItsBackActionInstalledLeavesNothingToCall) {
  auto mode = std::make_unique<StandInGameMode>("loose");
  mode->Init(nullptr);
  // Confirms that Init installed the mode's own back action. Without this the check for an empty
  // callback below could pass because nothing had been there to begin with.
  ASSERT_TRUE(ui->OnBackCallback() == Tessel::Function<>(mode.get(), &GameMode::OnBack));
  mode.reset();
  // The UI manager was not told to drop the action. It reads as empty because the mode it was
  // bound to is gone.
  EXPECT_FALSE(ui->OnBackCallback());
  ui->OnBack();
  EXPECT_FALSE(Journaled("loose.OnBack done"));
}

TEST_F(GameFlowTest, TheActionsOfAFlowThatIsGoneDoNothing) {
  // This second flow enters the game after the fixture's own and takes over the shared callbacks.
  // Once it is destroyed they belong to nobody, and the first flow does not get them back.
  auto other = std::make_unique<GameFlow>();
  other->Init();
  other->OnEnterGame();  // takes the back action and the start screen's buttons
  other.reset();
  ui->OnBack();
  start->PressStart();
  start->PressSettings();
  // State reads the fixture's flow, which stays where it was because the presses above no longer
  // lead to it.
  EXPECT_EQ(State(), "startscreen");
  EXPECT_FALSE(flow.IsClickStartGame()) << "the buttons were the gone flow's";
}

TEST_F(GameFlowTest, LeavingAGameReturnsToTheMapAndRefreshesItFromTheProgress) {
  EnterMap();
  level->OnSelectedLevel(relic);
  // Cleared after the level was entered, so the calls compared below belong to the return alone.
  TheJournal().clear();
  // The mode's back action is the UI manager's now; the flow's handler takes the player back.
  ui->OnBack();
  EXPECT_EQ(State(), "levelscreen");
  EXPECT_TRUE(Journaled("restoration.Uninit"));
  EXPECT_TRUE(Journaled("restoration.OnBack done"));
  // The map is refreshed from the progress before its buttons slide in. This is the difference
  // from the first entry, where CanPlay is followed directly by ButtonSlideIn.
  EXPECT_EQ(LevelCalls(),
            (Journal{"level.CanPlay", "level.UnlockedFromData", "level.UnlockButtonFromData",
                     "level.InitCarPosition", "level.ButtonSlideIn"}));
  // The flow's own back action is installed again: back on the map goes to the start screen.
  ui->OnBack();
  EXPECT_EQ(State(), "startscreen");
}

TEST_F(GameFlowTest, TheMuseumFromTheMapHasNoRelicAndItsTwoWaysOutGoToMapAndTitle) {
  EnterMap();
  level->OnClickMuseum();
  ASSERT_EQ(State(), "museumscreen");
  EXPECT_TRUE(Journaled("sound.Play SFX_Map_ToHome"));
  EXPECT_TRUE(Journaled("museum.Init none"));
  EXPECT_TRUE(Journaled("museum.UnlockedFromData none"));
  // A museum opened from the map has no relic to show as newly restored, unlike one reached by
  // finishing a restoration.
  EXPECT_EQ(flow.CurrentCulturalRelic(), nullptr);

  museum->BackToLevel();
  EXPECT_EQ(State(), "levelscreen");
  EXPECT_TRUE(Journaled("museum.Uninit"));
  // The museum screen outlives the visit, so its callback has to be dropped on leaving; a late
  // call could otherwise change the state from the map.
  EXPECT_FALSE(museum->BackToLevelCallback());
  EXPECT_FALSE(sound->IsPlaying(ESoundType::SFX_BGM_Game));
  EXPECT_FLOAT_EQ(sound->volumes[static_cast<int>(ESoundType::SFX_BGM_Game)], 0.6f);

  // Removes the first visit's "museum.Uninit", so the check at the end can be met by the second
  // visit alone.
  TheJournal().clear();
  level->OnClickMuseum();
  ASSERT_EQ(State(), "museumscreen");
  ui->OnBack();  // the museum mode's own back action
  EXPECT_EQ(State(), "startscreen");
  EXPECT_TRUE(Journaled("museum.Uninit"));
}

TEST_F(GameFlowTest, AModeThatIsNotBuiltYetLeadsBackToTheMap) {
  GameMode::SetFactory(EGameMode::BronzeAndCeramic, nullptr);
  EnterMap();
  engine::LogCapture log;
  level->OnSelectedLevel(relic);
  EXPECT_EQ(State(), "levelscreen");
  // The failed attempt must leave no half-started mode behind, since the map would otherwise be
  // shown with a game still current.
  EXPECT_EQ(flow.CurrentGameMode(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
