// The root scene from the content folder, run headless frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/AppTestSupport.h"
#include "app/GameFlow.h"
#include "app/MainGameStateMachine.h"
#include "app/screens/StartScreen.h"
#include "engine/assets/AssetCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "modes/CulturalRelicCenter.h"
#include "persistence/GameDataManager.h"
#include "persistence/UserSerializedData.h"
#include "services/ParticleManager.h"
#include "services/RenderLayerManager.h"
#include "services/SoundManager.h"
#include "shell/UIManager.h"

namespace {

// Loads the root scene against a temporary copy of the content folder, then steps the app headless
// and checks what the managers, screens, sounds and effects have become. ContentView builds the
// copy and the asset cache is pointed at it, so prefabs can be rewritten there without touching
// the repository. Load reads the scene text, can swap manager types for recording ones, and must
// run before the App takes its first step. The recording types append to the list behind Calls(),
// which a test compares as a whole to check order. After a step, tests reach the running game
// through its singletons.
const std::filesystem::path kSourceContent = RELICYARD_SOURCE_DIR "/content";
constexpr const char* kRootScene = "scenes/main.scene.json";

// The content folder as the program sees it beside itself: the repository's files with the
// clips the build synthesised.
class ContentView {
 public:
  ContentView() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "relicyard-content-XXXXXX").string();
    // mkdtemp writes the unique name over the X's of the buffer it is given, so the pattern has to
    // be a string that can be changed, ending in those six letters.
    if (char* made = ::mkdtemp(pattern.data())) _root = made;
    for (const auto& entry : std::filesystem::directory_iterator(kSourceContent)) {
      // Skipping this entry keeps the name free for the link made after the loop, which throws if
      // something is already there.
      if (entry.path().filename() == "audio") continue;
      // Copied, not linked: the loader's walk of the folder does not follow links.
      std::filesystem::copy(entry.path(), _root / entry.path().filename(),
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directory_symlink(RELICYARD_AUDIO_DIR, _root / "audio");
  }
  // The cache is shared by the whole process, so its root is given up only while it still names
  // this folder; a root set by someone else since then stays.
  ~ContentView() {
    if (engine::AssetCache::Shared().Root() == _root.string()) engine::AssetCache::Shared().SetRoot("");
    std::error_code ignored;
    // The overload with an error code does not throw, which matters in a destructor, where an
    // escaping exception would end the process. The audio link itself is removed, not the clips it
    // leads to.
    std::filesystem::remove_all(_root, ignored);
  }
  std::string Root() const { return _root.string(); }

 private:
  std::filesystem::path _root;
};

// The scene loader creates the recorders from type names, so a test has no chance to hand them a
// list; a function-local static gives them one to share. It outlives a test and has to be emptied
// between tests.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The managers of the root scene, each noting its start-up and per-frame calls.
class RecordingRenderLayerManager : public RenderLayerManager {
  // The note is made before the base call, so anything the base start-up sets off is listed after
  // it, and the real manager still starts. Being private does not stop the override from running
  // through a base pointer.
  void Init() override {
    Calls().push_back("init render layers");
    RenderLayerManager::Init();
  }
  void OnUpdate() override {
    Calls().push_back("render layers");
    RenderLayerManager::OnUpdate();
  }
};
class RecordingParticleManager : public ParticleManager {
  using ParticleManager::Play;
  void Init() override {
    Calls().push_back("init particles");
    ParticleManager::Init();
  }
  void OnUpdate() override {
    Calls().push_back("particles");
    ParticleManager::OnUpdate();
  }
};
class RecordingSoundManager : public SoundManager {
  void Init() override {
    Calls().push_back("init sound");
    SoundManager::Init();
  }
  void OnUpdate() override {
    Calls().push_back("sound");
    SoundManager::OnUpdate();
  }
};
class RecordingUIManager : public UIManager {
  void Init() override {
    Calls().push_back("init ui");
    UIManager::Init();
  }
  void OnUpdate() override {
    Calls().push_back("ui");
    UIManager::OnUpdate();
  }
};
// Only the start-up is noted here, which is why the catalogue appears among the init entries but
// not in the list expected for a frame.
class RecordingCulturalRelicCenter : public CulturalRelicCenter {
 public:
  // Inheriting the base description lets the entries a prefab gives for a CulturalRelicCenter fit
  // this type too, once its type name is replaced.
  static void Describe(engine::TypeBuilder<RecordingCulturalRelicCenter>& type) {
    type.Inherit<CulturalRelicCenter>();
  }
  void Init() override {
    Calls().push_back("init catalogue");
    CulturalRelicCenter::Init();
  }
};
// The start screen's per-frame update comes from the flow's start-screen state.
class RecordingStartScreen : public StartScreen {
 public:
  static void Describe(engine::TypeBuilder<RecordingStartScreen>& type) {
    type.Inherit<StartScreen>();
  }
  // Both overrides note the same word and leave out the base call, so a frame reads "flow"
  // whichever of the two the state calls. A frame that called both would list it twice and fail
  // the order test.
  void HideCrossPromotionButton() override { Calls().push_back("flow"); }
  void ShowCrossPromotionButton() override { Calls().push_back("flow"); }
};

// A file that cannot be opened gives an empty string rather than an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again without end. The searched text must not be empty, since that is found at
// every position.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

class RootSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }

  // Loads the root scene; with recording set, its managers are the recording ones.
  void Load(bool recording = false) {
    // Pictures and skeletons are found in the content folder, as the program finds them.
    engine::AssetCache::Shared().SetRoot(content.Root());
    engine::ContentLoader loader(content.Root());
    // The scene text comes from the source folder and is changed only in memory; the prefabs it
    // names are read from the copy.
    std::string text = ReadFile(kSourceContent / kRootScene);
    if (recording) {
      // The recording names must be known before the scene is loaded, because the changed text
      // refers to them. The registry is a single instance, so they stay registered after this
      // test.
      auto& registry = engine::TypeRegistry::Instance();
      registry.Register<RecordingRenderLayerManager>("RecordingRenderLayerManager");
      registry.Register<RecordingParticleManager>("RecordingParticleManager");
      registry.Register<RecordingSoundManager>("RecordingSoundManager");
      registry.Register<RecordingUIManager>("RecordingUIManager");
      registry.Register<RecordingCulturalRelicCenter>("RecordingCulturalRelicCenter");
      registry.Register<RecordingStartScreen>("RecordingStartScreen");
      for (const char* type : {"RenderLayerManager", "ParticleManager", "SoundManager", "UIManager",
                               "CulturalRelicCenter", "StartScreen"}) {
        // For example {"type": "UIManager" becomes {"type": "RecordingUIManager". The closing
        // quote keeps longer names with the same beginning untouched, and a type that the scene
        // does not name leaves the text as it was.
        text = Replace(text, std::string("{\"type\": \"") + type + "\"",
                       std::string("{\"type\": \"Recording") + type + "\"");
      }
      // The start screen, the sound manager and the catalogue come from prefabs: the copy of the
      // content gets recording ones.
      const std::pair<const char*, const char*> prefabs[] = {
          {"prefabs/screens/start-screen.prefab.json", "StartScreen"},
          {"prefabs/services/sound-manager.prefab.json", "SoundManager"},
          {"prefabs/modes/catalogue.prefab.json", "CulturalRelicCenter"}};
      // This has to be done before the scene is loaded, or the loader would still read the plain
      // types from the prefabs.
      for (const auto& [file, type] : prefabs) {
        const std::filesystem::path prefab = std::filesystem::path(content.Root()) / file;
        std::string prefabText =
            Replace(ReadFile(prefab), std::string("\"type\": \"") + type + "\"",
                    std::string("\"type\": \"Recording") + type + "\"");
        // The old text was read in full above, before this truncates the file. The stream is a
        // temporary, so it is flushed and closed at the end of the statement and the loader finds
        // the finished file.
        std::ofstream(prefab, std::ios::trunc) << prefabText;
      }
      // The scene also names this component by its type, and that name has to follow the renamed
      // type in the prefab.
      text = Replace(text, "\"component\": \"StartScreen\"", "\"component\": \"RecordingStartScreen\"");
    }
    // As the program does: skeleton files are named inside the content folder.
    engine::AssetCache::Shared().SetRoot(content.Root());
    // A failed ASSERT leaves only this helper; the test that called Load carries on.
    ASSERT_TRUE(loader.LoadSceneText(kRootScene, text, *run.scene));
    // Problems count as failures even when the load itself reports success.
    for (const auto& problem : loader.Problems()) ADD_FAILURE() << problem.ToString();
  }

  // EXPECT is used because the ASSERT macros return without a value and so need a function
  // returning void.
  Wayfarer::MainGameStateMachine& Root() {
    auto* root = run.scene->FindObjectOfType<Wayfarer::MainGameStateMachine>();
    EXPECT_NE(root, nullptr);
    return *root;
  }

  // Members go in reverse order of declaration, so the content folder is removed before the run is
  // torn down.
  AppRun run;
  ContentView content;
};

TEST_F(RootSceneTest, EveryContentFileLoadsWithoutAProblem) {
  engine::ContentLoader loader(content.Root());
  // With EXPECT a false result still reaches the loop below, which names each problem.
  EXPECT_TRUE(loader.CheckAll(kRootScene));
  for (const auto& problem : loader.Problems()) ADD_FAILURE() << problem.ToString();
}

// The save is read once at start, so a problem with it is reported once; a folder where the save
// belongs is moved aside, not fought with, and a fresh save takes its place.
TEST_F(RootSceneTest, AnUnusableSaveIsReportedOnceAtStart) {
  // The folder takes the very path of the save file and must be there before the first step. Its
  // inner folder later proves that it was moved with its contents rather than emptied or
  // recreated.
  std::filesystem::create_directories(run.DataDir() + "/relic_yard_save.dat/inside");
  // Capturing starts before Load, so a warning from loading would count towards the single one
  // allowed.
  engine::LogCapture log;
  Load();
  engine::App app(*run.scene);
  app.StepHeadless();
  EXPECT_EQ(Root().Flow().GetCurStateName(), "startscreen");
  // The collected messages are printed with a wrong count, so the failure shows what was logged.
  std::string said;
  for (const auto& entry : log.Entries()) said += entry.text + "\n";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << said;
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << said;
  EXPECT_TRUE(std::filesystem::is_directory(run.DataDir() + "/relic_yard_save.dat.aside-1/inside"));
  EXPECT_TRUE(std::filesystem::is_regular_file(run.DataDir() + "/relic_yard_save.dat"));
}

TEST_F(RootSceneTest, TheFirstFrameReachesTheStartScreenWithTheSaveFileWritten) {
  Load();
  engine::App app(*run.scene);
  engine::LogCapture log;
  app.StepHeadless();
  EXPECT_EQ(Root().Flow().GetCurStateName(), "startscreen");
  // The root machine and its flow keep separate states: the root is idle while the flow is already
  // at the start screen.
  EXPECT_TRUE(Root().IsState(Root().idle));
  auto* data = Tessel::MonoSingleton<Tessel::GameDataManager>::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(std::filesystem::exists(data->DataFileFullPath()));
  // The save lies in the run's own data folder, so the test does not write to a player's save.
  EXPECT_EQ(std::filesystem::path(data->DataFileFullPath()).parent_path(), run.DataDir());
  ASSERT_NE(GamePlayStatics::CurrentUser(), nullptr);
  // The pointers are compared: the current user is the entry inside the save data itself, not a
  // copy of it.
  EXPECT_EQ(GamePlayStatics::CurrentUser(), data->Data<UserSerializedData>()->GetUser(0));
  EXPECT_EQ(GamePlayStatics::_language, engine::SystemLanguage::English);

  auto* ui = Tessel::MonoSingleton<UIManager>::Instance();
  std::vector<std::string> active;
  for (UIController* controller : ui->ActiveControllers()) active.push_back(controller->Name());
  // The list is in activation order, so the level screen was activated before the start screen.
  EXPECT_EQ(active, (std::vector<std::string>{"LevelScreen", "StartScreen"}));
  for (const char* hidden : {"SettingScreen", "MuseumGamePlayScene", "ParentLock"}) {
    // Being found shows that the screen was registered; the next check shows that it is
    // nevertheless hidden.
    ASSERT_NE(ui->Find(hidden), nullptr) << hidden;
    EXPECT_FALSE(ui->Find(hidden)->GetObject().ActiveSelf()) << hidden;
  }
  EXPECT_EQ(ui->ReferenceSize(), glm::vec2(1920, 1080));
  EXPECT_TRUE(
      Tessel::MonoSingleton<SoundManager>::Instance()->IsPlaying(ESoundType::SFX_BGM_Title));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // Further frames must not move the flow on by themselves or log an error.
  for (int frame = 0; frame < 30; ++frame) app.StepHeadless();
  EXPECT_EQ(Root().Flow().GetCurStateName(), "startscreen");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(RootSceneTest, ManagersStartAndTickInTheirFixedOrder) {
  Load(true);
  engine::App app(*run.scene);
  app.StepHeadless();
  // All start-up calls come before the first per-frame call, though both happen within one step.
  // The whole lists are compared, so an extra, missing or repeated call fails as well.
  const std::vector<std::string> startUp = {"init render layers", "init particles", "init sound",
                                            "init catalogue", "init ui"};
  const std::vector<std::string> frame = {"render layers", "particles", "sound", "ui", "flow"};
  std::vector<std::string> expected = startUp;
  expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(Calls(), expected);
  // Emptied so that the second step is judged alone: it must tick the managers without starting
  // any of them again.
  Calls().clear();
  app.StepHeadless();
  EXPECT_EQ(Calls(), frame);
}

TEST_F(RootSceneTest, EverySoundTheGamePlaysHasATemplateWithItsClip) {
  // The sounds the screens, stages, map and museum play by name.
  const ESoundType played[] = {
      ESoundType::SFX_BGM_Title,
      ESoundType::SFX_BGM_GMStart,
      ESoundType::SFX_BGM_Map,
      ESoundType::SFX_BGM_Game,
      ESoundType::SFX_General_CompleteScene,
      ESoundType::SFX_General_BackButton,
      ESoundType::SFX_General_Negative,
      ESoundType::SFX_Clean_GiveTool,
      ESoundType::SFX_Clean_PieceClean,
      ESoundType::SFX_Clean_02_WaterFill,
      ESoundType::SFX_Clean_02_WaterGun,
      ESoundType::SFX_Clean_02_AddPotion,
      ESoundType::SFX_Clean_02_PressButtonWasher,
      ESoundType::SFX_Clean_01_AirGun,
      ESoundType::SFX_Clean_01_Awl,
      ESoundType::SFX_Clean_Brush,
      ESoundType::SFX_Clean_ToolChange,
      ESoundType::SFX_Repair_Sponge,
      ESoundType::SFX_Repair_Attached,
      ESoundType::SFX_Repair_Confetti,
      ESoundType::SFX_Map_EnterLevel,
      ESoundType::SFX_Map_ToHome,
      ESoundType::SFX_Discovery_01_CutLeaf,
      ESoundType::SFX_Discovery_02_BreakIce,
      ESoundType::SFX_Discovery_EnterEntrance,
      ESoundType::SFX_Discovery_EntranceFound,
      ESoundType::SFX_Dig_01_Dirt,
      ESoundType::SFX_Dig_02_Ice,
      ESoundType::SFX_Dig_PickUp,
      ESoundType::SFX_Home_PutDown,
      ESoundType::SFX_Home_AutoPutDown,
      ESoundType::SFX_Home_ToMap,
      ESoundType::SFX_Home_CandleOn,
      ESoundType::SFX_Home_CandleOff,
  };
  Load();
  engine::App app(*run.scene);
  app.StepHeadless();
  auto* sound = Tessel::MonoSingleton<SoundManager>::Instance();
  // Names are gathered instead of stopping at the first gap, so one run lists every sound that
  // lacks something.
  std::vector<std::string> lacking;
  for (ESoundType type : played) {
    // The order of the tests matters: each pointer is checked before the next condition follows
    // it. A clip that is present but silent counts as lacking.
    SoundController* controller = sound->Template(type);
    if (!controller || !controller->Source() || !controller->Source()->Clip() ||
        controller->Source()->Clip()->IsSilent()) {
      lacking.emplace_back(ESoundTypeName(type));
    }
  }
  EXPECT_EQ(lacking, std::vector<std::string>{}) << "sounds without a template or clip";
  // Music loops (but the jingle into the game), and so do the sounds of tools that are played
  // again every frame while they work and of what goes on for a while (the sponge's wipe, the
  // washer's running tap); other effects do not.
  const ESoundType toolLoops[] = {ESoundType::SFX_Clean_01_AirGun,    ESoundType::SFX_Clean_02_WaterGun,
                                  ESoundType::SFX_Clean_02_AddPotion, ESoundType::SFX_Clean_ToolChange,
                                  ESoundType::SFX_Repair_Sponge,      ESoundType::SFX_Clean_02_WaterFill};
  // This goes through every number below the count, not just the played sounds, so a newly added
  // type needs a template too.
  for (int number = 0; number < kESoundTypeCount; ++number) {
    auto type = static_cast<ESoundType>(number);
    SoundController* controller = sound->Template(type);
    ASSERT_NE(controller, nullptr) << ESoundTypeName(type);
    std::string name(ESoundTypeName(type));
    // rfind from position 0 is a test for the prefix. SFX_BGM_Map has it and loops;
    // SFX_BGM_GMStart has it but is excepted; SFX_Clean_ToolChange loops through the list;
    // SFX_Clean_01_Awl matches nothing and must not loop. A new looping sound without the prefix
    // has to be added here.
    bool loops = (name.rfind("SFX_BGM_", 0) == 0 && type != ESoundType::SFX_BGM_GMStart) ||
                 type == ESoundType::SFX_Home_ACLoop ||
                 std::find(std::begin(toolLoops), std::end(toolLoops), type) != std::end(toolLoops);
    EXPECT_EQ(controller->Loop(), loops) << name;
    EXPECT_EQ(controller->GetObject().Name(), name);
  }
}

TEST_F(RootSceneTest, EveryParticleEffectHasATemplate) {
  Load();
  engine::App app(*run.scene);
  app.StepHeadless();
  auto* particles = Tessel::MonoSingleton<ParticleManager>::Instance();
  // The cast relies on the effect types being numbered from 0 without gaps.
  for (int number = 0; number < kEParticleTypeCount; ++number) {
    auto type = static_cast<EParticleType>(number);
    ParticleController* controller = particles->Template(type);
    ASSERT_NE(controller, nullptr) << EParticleTypeName(type);
    EXPECT_NE(controller->System(), nullptr) << EParticleTypeName(type);
    // The template's object has to carry the exact name of its type.
    EXPECT_EQ(controller->GetObject().Name(), EParticleTypeName(type));
    EXPECT_FALSE(controller->System()->IsEmitting()) << "a template never plays itself";
  }
}

}  // namespace
