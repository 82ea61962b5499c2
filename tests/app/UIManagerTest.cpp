// Registration, activation order, ticking and the back action of the UI manager.
#include "shell/UIManager.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/AppTestSupport.h"
#include "shell/GameInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace {

// Runs a UIManager on a small canvas with screens that note their ticks, and then steps a GameInfo
// panel through its fade. The counting screens write their names to this one list, so a test can
// read the order of a pass from it. Hooks on a screen let a test change the set of active screens
// from inside the manager's own calls. Screens meant to be registered by Init have to be added,
// and set up, before it is called.
std::vector<std::string>& Ticks() {
  static std::vector<std::string> ticks;
  return ticks;
}

class CountingScreen : public UIController {
 public:
  // The name is noted before the hook runs, so this screen is listed ahead of any tick the hook
  // might bring about.
  void OnUpdate() override {
    Ticks().push_back(Name());
    if (onTick) onTick();
  }
  void OnActive() override {
    ++activations;
    UIController::OnActive();
  }
  // The hook runs after the base call and only once: the exchange empties the member before the
  // call, so a hook that leads back here finds nothing to repeat.
  void OnDeactive() override {
    UIController::OnDeactive();
    if (onDeactive) std::exchange(onDeactive, nullptr)();
  }
  // Registration goes by this flag, so it has to be set before the manager's Init.
  void SetAutoActive(bool value) { _autoActive = value; }
  int activations = 0;
  // Unlike onDeactive, this hook stays in place and runs on each tick until a test clears it.
  std::function<void()> onTick;
  std::function<void()> onDeactive;
};

// Related to CountingScreen only through UIController, so asking for a CountingScreen under its
// name is a type mismatch.
class OtherScreen : public UIController {
 public:
  void OnUpdate() override {}
};

class UIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ticks().clear();
    engine::Object& canvas = run.scene->CreateObject("Canvas", engine::TransformKind::Rect);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1280, 720});
    // The manager sits on the canvas object and the screens become its children. Init is left to
    // each test, so that it can add more screens first.
    ui = &canvas.AddComponent<UIManager>();
    level = Add("LevelScreen");
    start = Add("StartScreen");
  }

  CountingScreen* Add(const std::string& name, bool autoActive = false) {
    auto& screen = ui->GetObject()
                       .CreateChild(name, engine::TransformKind::Rect)
                       .AddComponent<CountingScreen>();
    screen.SetAutoActive(autoActive);
    return &screen;
  }

  AppRun run;
  UIManager* ui = nullptr;
  CountingScreen* level = nullptr;
  CountingScreen* start = nullptr;
};

TEST_F(UIManagerTest, RegistrationHidesScreensThatAreNotAutoActiveAndShowsThoseThatAre) {
  CountingScreen* overlay = Add("Overlay", true);
  CountingScreen* dormant = Add("Dormant");
  // Hidden before Init, this screen is passed over altogether. LevelScreen is hidden too in the
  // end, but by its registration.
  dormant->GetObject().SetActive(false);
  ui->Init();
  EXPECT_FALSE(level->GetObject().ActiveSelf());
  EXPECT_TRUE(overlay->GetObject().ActiveSelf());
  EXPECT_TRUE(ui->IsActive("Overlay"));
  EXPECT_EQ(ui->Find("Dormant"), nullptr) << "inactive in the scene: never registered";
  EXPECT_EQ(ui->ReferenceSize(), glm::vec2(1280, 720));
}

TEST_F(UIManagerTest, TheCanvasSizeIsInCanvasUnitsInAnyWindowAndScreenPointsTurnIntoThem) {
  ui->Init();
  engine::Canvas* canvas = ui->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // The sizes cover the reference itself, a larger window of the same shape, a square one and a
  // very wide one.
  for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1920, 1080), glm::vec2(1000, 1000),
                           glm::vec2(3000, 1000)}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    engine::Canvas::SetScreenSize(screen);
    EXPECT_EQ(ui->Size(), glm::vec2(1280, 720));
    // The corners are taken from the canvas's own pixel area rather than the window, so the
    // mapping is also checked where the two differ in shape.
    const engine::Rect shown = canvas->PixelRect();
    const glm::vec2 bottomLeft = ui->TransformScreenToUI(shown.Min());
    const glm::vec2 topRight = ui->TransformScreenToUI(shown.Max());
    EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
    EXPECT_NEAR(bottomLeft.y, 0, 1e-3);
    EXPECT_NEAR(topRight.x, 1280, 1e-3);
    EXPECT_NEAR(topRight.y, 720, 1e-3);
    // A shown width of 1920 pixels, for example, makes 1920 / 1280 = 1.5 pixels per unit.
    EXPECT_FLOAT_EQ(ui->PixelsPerUnit(), shown.width / 1280);
  }
  // The screen size is static and would carry over into later tests, so it is set again here.
  engine::Canvas::SetScreenSize({1920, 1080});
}

TEST_F(UIManagerTest, ActivatingTwiceKeepsOneEntryAndShowsOnce) {
  ui->Init();
  ui->ActiveController("LevelScreen");
  ui->ActiveController("LevelScreen");
  EXPECT_EQ(ui->ActiveControllers(), std::vector<UIController*>{level});
  EXPECT_EQ(level->activations, 1);
  // A name that was never registered is ignored, just like the deactivation of a screen that is
  // not active.
  ui->ActiveController("Nobody");
  ui->DeactiveController("StartScreen");  // not active: nothing
  EXPECT_EQ(ui->ActiveControllers(), std::vector<UIController*>{level});
  ui->DeactiveController("LevelScreen");
  EXPECT_TRUE(ui->ActiveControllers().empty());
  EXPECT_FALSE(level->GetObject().ActiveSelf());
}

TEST_F(UIManagerTest, ScreensAreTickedInActivationOrderAndANewcomerInTheSamePass) {
  Add("Overlay");
  ui->Init();
  ui->ActiveController("LevelScreen");
  ui->ActiveController("StartScreen");
  // Overlay joins while the pass is already running, so the manager's loop has to reach entries
  // added behind the current one.
  start->onTick = [this] { ui->ActiveController("Overlay"); };
  ui->OnUpdate();
  EXPECT_EQ(Ticks(), (std::vector<std::string>{"LevelScreen", "StartScreen", "Overlay"}));
  ui->DeactiveAllController();
  EXPECT_TRUE(ui->ActiveControllers().empty());
  EXPECT_FALSE(start->GetObject().ActiveSelf());
}

TEST_F(UIManagerTest, ScreensSwitchedDuringThePassAreTickedOnlyWhileActive) {
  // The transition's callbacks run inside a screen's tick and swap other screens in and out.
  struct Case {
    const char* what;
    const char* actor;                                  // the screen whose tick makes the change
    // Applied in the order given, which is what lets a case send a screen away and bring it back.
    std::vector<std::pair<bool, const char*>> changes;  // activate (true) or deactivate
    std::vector<std::string> ticks;
  };
  // Each case starts from LevelScreen, StartScreen, Overlay. When LevelScreen sends StartScreen
  // away and back, the order becomes LevelScreen, Overlay, StartScreen, and the pass follows it.
  // When StartScreen does this to LevelScreen, which has already had its tick, LevelScreen is not
  // ticked a second time.
  const Case cases[] = {
      {"a later screen is deactivated",
       "LevelScreen",
       {{false, "StartScreen"}},
       {"LevelScreen", "Overlay"}},
      {"an earlier screen is deactivated",
       "StartScreen",
       {{false, "LevelScreen"}},
       {"LevelScreen", "StartScreen", "Overlay"}},
      {"a screen deactivates itself",
       "LevelScreen",
       {{false, "LevelScreen"}},
       {"LevelScreen", "StartScreen", "Overlay"}},
      {"a later screen goes and comes back",
       "LevelScreen",
       {{false, "StartScreen"}, {true, "StartScreen"}},
       {"LevelScreen", "Overlay", "StartScreen"}},
      {"an earlier screen goes and comes back",
       "StartScreen",
       {{false, "LevelScreen"}, {true, "LevelScreen"}},
       {"LevelScreen", "StartScreen", "Overlay"}},
      {"a newcomer replaces the rest",
       "StartScreen",
       {{false, "LevelScreen"}, {false, "Overlay"}, {true, "Popup"}},
       {"LevelScreen", "StartScreen", "Popup"}},
  };
  CountingScreen* overlay = Add("Overlay");
  CountingScreen* popup = Add("Popup");
  ui->Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Everything is deactivated first so that the activations below give the same order in every
    // case, whatever the last one left behind.
    ui->DeactiveAllController();
    for (const char* name : {"LevelScreen", "StartScreen", "Overlay"}) ui->ActiveController(name);
    // The hook of the previous case refers to locals of an iteration that has ended, so it must be
    // gone before the next pass.
    for (CountingScreen* screen : {level, start, overlay, popup}) screen->onTick = nullptr;
    CountingScreen* actor = ui->Controller<CountingScreen>(c.actor);
    bool done = false;
    actor->onTick = [&] {
      // The change is made on the first tick only. If the actor were wrongly ticked twice, the
      // second tick would show in the list without repeating the change.
      if (std::exchange(done, true)) return;
      for (const auto& [activate, name] : c.changes) {
        activate ? ui->ActiveController(name) : ui->DeactiveController(name);
      }
    };
    Ticks().clear();
    ui->OnUpdate();
    EXPECT_EQ(Ticks(), c.ticks);
  }
}

TEST_F(UIManagerTest, DeactivatingEverythingKeepsWhatItsCallbacksActivate) {
  Add("Overlay");
  ui->Init();
  ui->ActiveController("LevelScreen");
  ui->ActiveController("StartScreen");
  // Overlay is activated while the manager is still deactivating the others. It was not active
  // when that began, so it must remain.
  level->onDeactive = [this] { ui->ActiveController("Overlay"); };
  ui->DeactiveAllController();
  std::vector<std::string> names;
  for (UIController* controller : ui->ActiveControllers()) names.push_back(controller->Name());
  EXPECT_EQ(names, std::vector<std::string>{"Overlay"});
  EXPECT_FALSE(level->GetObject().ActiveSelf());
  EXPECT_FALSE(start->GetObject().ActiveSelf());
}

TEST_F(UIManagerTest, ALaterRegistrationReplacesTheEarlierAndAWrongTypeIsAnError) {
  ui->Init();
  auto& replacement =
      ui->GetObject().CreateChild("Spare", engine::TransformKind::Rect).AddComponent<OtherScreen>();
  // The lookup goes by the registered name, not the object's: this object is called Spare but now
  // answers to LevelScreen.
  ui->Regist("LevelScreen", &replacement);
  EXPECT_EQ(ui->Find("LevelScreen"), &replacement);
  engine::LogCapture log;
  // The name is registered but with another type, which gives null and one logged error.
  EXPECT_EQ(ui->Controller<CountingScreen>("LevelScreen"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(ui->Controller<CountingScreen>("Missing"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "an unregistered name is no error";
  EXPECT_EQ(ui->Controller<CountingScreen>("StartScreen"), start);
}

TEST_F(UIManagerTest, TheBackActionIsOnlyReplacedByAValueAndOnlyWithdrawnByItsOwner) {
  int first = 0, second = 0;
  ui->OnBack();  // none installed: nothing
  // Kept in named variables because withdrawing an action takes the same function that was
  // installed.
  Tessel::Function<> one = [&first] { ++first; };
  Tessel::Function<> two = [&second] { ++second; };
  ui->SetOnBackCallback(one);
  // An empty callback does not clear the installed one, so the next back action still raises the
  // count to 1.
  ui->SetOnBackCallback(nullptr);
  ui->OnBack();
  EXPECT_EQ(first, 1);
  // This one was never installed, so withdrawing it leaves the other in place and the count goes
  // on to 2.
  ui->UnsetOnBackCallback(two);
  ui->OnBack();
  EXPECT_EQ(first, 2);
  ui->UnsetOnBackCallback(one);
  ui->OnBack();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

TEST(GameInfoTest, ShowFadesInHoldsAndFadesOutToHidden) {
  AppRun run;
  engine::Object& canvas = run.scene->CreateObject("Canvas", engine::TransformKind::Rect);
  canvas.AddComponent<engine::Canvas>();
  engine::Object& panel = canvas.CreateChild("Info", engine::TransformKind::Rect);
  auto& info = panel.AddComponent<GameInfo>();
  auto& image =
      panel.CreateChild("Back", engine::TransformKind::Rect).AddComponent<engine::Image>();
  // The colour starts fully opaque, and its red value is checked again later to show that the fade
  // changes the alpha only.
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  info.Init();
  EXPECT_FALSE(panel.ActiveSelf());
  info.Show();
  EXPECT_TRUE(panel.ActiveSelf());
  struct Step {
    float seconds;  // game time since Show
    float alpha;
  };
  // Frames of 0.05 s: fade-in to 0.1 s, full view to 1.1 s, fade-out to 1.6 s.
  const Step steps[] = {{0.05f, 0.5f}, {0.1f, 1.0f}, {1.0f, 1.0f}, {1.35f, 0.5f}};
  float elapsed = 0;
  for (const Step& step : steps) {
    // Adding 0.05f repeatedly drifts a little from the decimal targets. Without the margin an
    // extra frame could slip in, and one frame of the fade-out changes the alpha by 0.1, far
    // beyond the tolerance of 0.02.
    while (elapsed + 1e-4f < step.seconds) {
      engine::Time::BeginFrame(0.05f);
      info.OnUpdate();
      elapsed += 0.05f;
    }
    EXPECT_NEAR(image.GetColor().a, step.alpha, 0.02f) << "at " << step.seconds << " s";
  }
  EXPECT_FLOAT_EQ(image.GetColor().r, 0.2f);
  // Ten more frames bring the time from 1.35 s to 1.85 s, past the end of the fade-out at 1.6 s.
  for (int i = 0; i < 10; ++i) {
    engine::Time::BeginFrame(0.05f);
    info.OnUpdate();
  }
  // Once faded out, the panel has no state left to run and has hidden itself.
  EXPECT_EQ(info.CurrentState(), nullptr);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
}

}  // namespace
