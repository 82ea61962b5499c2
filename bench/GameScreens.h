#pragma once
// The game's screens reached as a child reaches them: the self-playing child plays from the start
// screen until the screen asked for is shown and playable. The museum is reached with every relic
// restored (a save made first by playing the whole game), so it holds every item.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "RootScene.h"
#include "app/autoplay/AutoplayInput.h"
#include "app/autoplay/SceneGoals.h"
#include "app/screens/ParentLock.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSource.h"
#include "engine/input/TouchFrameBuilder.h"
#include "engine/ui/Button.h"
#include "modes/GamePlayScene.h"
#include "modes/GameScene.h"
#include "modes/TransitionScene.h"
#include "shell/UIManager.h"

namespace bench {

enum class GameScreen { Start, Map, Discovery, Dig, Clean, Repair, Museum, Colouring, Settings };

inline const char* ScreenName(GameScreen screen) {
  static constexpr const char* kNames[] = {"start",  "map",    "discovery", "dig",      "clean",
                                           "repair", "museum", "colouring", "settings"};
  return kNames[static_cast<int>(screen)];
}

// No finger, no back key: the steady state of a screen nobody touches.
class NoTouches : public engine::InputSource {
 protected:
  void Produce(double now, engine::FrameInput& frame) override { _builder.BuildFrame(now, frame); }

 private:
  engine::TouchFrameBuilder _builder;
};

// A folder whose save has every relic restored, made once per process by playing the game.
inline const std::filesystem::path& CompleteSave() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made = std::filesystem::temp_directory_path() /
                                 ("relicyard-bench-complete-" + std::to_string(::getpid()));
    std::filesystem::remove_all(made);
    std::filesystem::create_directories(made);
    RootScene root(false, made);
    AutoplayInput* autoplay = nullptr;
    {
      auto source = std::make_unique<AutoplayInput>(root.Get().GetScene(), 5);
      source->SetQuitWhenDone(false);
      autoplay = source.get();
      root.Get().UseInput(std::move(source));
    }
    for (int frame = 0; frame < 60 * 60 * 40 &&
                        autoplay->GetOutcome() == AutoplayInput::Outcome::Playing; ++frame) {
      root.Step(1);
    }
    if (autoplay->GetOutcome() != AutoplayInput::Outcome::Finished)
      throw std::runtime_error(autoplay->Report());
    return made;
  }();
  return folder;
}

// Google Benchmark keeps the text of a skip, not a copy: these live to the end of the process.
inline const char* Kept(std::string text) {
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text)).c_str();
}

inline bool HostPlayable(const char* host) {
  const UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  const auto* scene = ui ? ui->Controller<GameScene>(host) : nullptr;
  return scene && ui->IsActive(host) && scene->Scene() && scene->Scene()->IsPlayable();
}

// Plays from the start up to the screen; the empty answer means it is shown and settled, with the
// input turned to no touches. Otherwise the answer says why it was not reached.
inline std::string Reach(RootScene& root, GameScreen screen) {
  engine::Scene& scene = root.Get().GetScene();
  SceneGoals goals(scene);
  auto onMap = [&goals] { return goals.FlowState() == "levelscreen" && !goals.TransitionBusy(); };
  std::function<bool()> reached;
  switch (screen) {
    case GameScreen::Start:
    case GameScreen::Settings:
      root.Step(300);
      break;
    case GameScreen::Map:
    case GameScreen::Colouring:
      reached = onMap;
      break;
    case GameScreen::Discovery:
      reached = [] { return HostPlayable("DiscoveryScene"); };
      break;
    case GameScreen::Dig:
      reached = [] { return HostPlayable("DigScene"); };
      break;
    case GameScreen::Clean:
      reached = [] { return HostPlayable("CleanScene"); };
      break;
    case GameScreen::Repair:
      reached = [] { return HostPlayable("RepairScene"); };
      break;
    case GameScreen::Museum:
      reached = [&goals] {
        return goals.FlowState() == "museumscreen" && !goals.TransitionBusy();
      };
      break;
  }
  if (reached) {
    auto source = std::make_unique<AutoplayInput>(scene, 3);
    AutoplayInput* autoplay = source.get();
    autoplay->SetQuitWhenDone(false);
    autoplay->StopWhen(reached);
    root.Get().UseInput(std::move(source));
    // With every relic restored the map offers the museum, and the child takes it.
    for (int frame = 0; frame < 60 * 60 * 10 &&
                        autoplay->GetOutcome() == AutoplayInput::Outcome::Playing; ++frame) {
      root.Step(1);
    }
    if (autoplay->GetOutcome() != AutoplayInput::Outcome::Finished) {
      std::string report = autoplay->Report();
      root.Get().UseInput(std::make_unique<NoTouches>());  // which ends the self-playing child
      return report;
    }
  }
  root.Get().UseInput(std::make_unique<NoTouches>());
  if (screen == GameScreen::Settings) {
    // Through the parental gate as a parent goes: the settings button, then the right answer.
    UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
    engine::Object* button = scene.Find("Canvas/StartScreen/SettingButton");
    auto* gate = ui ? ui->Controller<ParentLock>("ParentLock") : nullptr;
    if (!button || !gate) return "no settings button or gate";
    button->GetComponent<engine::Button>()->OnClick().Invoke();
    root.Step(2);
    engine::Object* answer =
        scene.Find("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(gate->Result()));
    if (!answer) return "the gate asked nothing";
    answer->GetComponent<engine::Button>()->OnClick().Invoke();
    root.Step(2);
    if (goals.FlowState() != "settingscreen") return "the gate did not open the settings";
  }
  if (screen == GameScreen::Colouring) {
    // Not on the road of a level: shown over the map as its own screen.
    UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
    if (!ui || !ui->Find("ColorGamePlayScene")) return "no colouring screen in this build";
    ui->ActiveController("ColorGamePlayScene");
  }
  root.Step(180);
  return "";
}

// The data folder a run to the screen starts on: none (a fresh one) or, for the museum, a copy of
// the complete save, which the caller removes.
inline std::filesystem::path DataFolderFor(GameScreen screen) {
  if (screen != GameScreen::Museum) return {};
  static int copies = 0;
  std::filesystem::path data = std::filesystem::temp_directory_path() /
                               ("relicyard-bench-museum-" + std::to_string(::getpid()) + "-" +
                                std::to_string(++copies));
  std::filesystem::remove_all(data);
  std::filesystem::copy(CompleteSave(), data, std::filesystem::copy_options::recursive);
  return data;
}

}  // namespace bench
