#pragma once

// A small world for the stage frame: a canvas with the UI manager, the transition screen, the
// mascot overlay, the four hosts with their back buttons and hints, and a catalogue of relics
// whose stages are tap stages. Frames step the engine and then the UI manager and the mode, as
// the root does.
#include <memory>
#include <string>
#include <vector>

#include "FakeTiboScene.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "modes/BackButton.h"
#include "modes/CulturalRelic.h"
#include "modes/CulturalRelicCenter.h"
#include "modes/GameMode.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ModesTypes.h"
#include "modes/TapStage.h"
#include "modes/TransitionScene.h"
#include "shell/ShellTypes.h"
#include "shell/TouchController.h"
#include "shell/UIManager.h"

namespace modes_test {

inline const char* kHostNames[] = {"DiscoveryScene", "DigScene", "CleanScene", "RepairScene"};

class StageWorld {
 public:
  StageWorld() {
    engine::RegisterEngineTypes();
    RegisterShellTypes();
    RegisterModesTypes();
    engine::Time::Reset();
    engine::Input::Clear();
    engine::Tweens::Reset();
    TouchController::Instance().Reset();
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
    app = std::make_unique<engine::App>(*scene);
    app->AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });

    engine::Object& canvas = scene->CreateObject("Canvas", engine::TransformKind::Rect);
    canvas.AddComponent<engine::Canvas>();
    ui = &canvas.AddComponent<UIManager>();

    engine::Object& cover = canvas.CreateChild("TransitionScene", engine::TransformKind::Rect);
    cover.AddComponent<engine::Image>().SetColor(engine::Color::Black());
    transition = &cover.AddComponent<TransitionScene>();

    tibo =
        &canvas.CreateChild("TiboScene", engine::TransformKind::Rect).AddComponent<FakeTiboScene>();

    for (const char* name : kHostNames) {
      engine::Object& hostObject = canvas.CreateChild(name, engine::TransformKind::Rect);
      GameScene* host = AddHost(hostObject, name);
      engine::Object& back = hostObject.CreateChild("BackButton", engine::TransformKind::Rect);
      back.AddComponent<engine::Image>();
      back.AddComponent<engine::Button>();
      backButtons.push_back(&back.AddComponent<BackButton>());
      back.SetActive(false);
      engine::Object& hintObject = hostObject.CreateChild("Hint", engine::TransformKind::Rect);
      for (const char* display : {"Error", "Ghost", "Hand"})
        hintObject.CreateChild(display, engine::TransformKind::Rect).AddComponent<engine::Image>();
      HintAnimation& hint = hintObject.AddComponent<HintAnimation>();
      hints.push_back(&hint);
      Wire(host, transition, tibo, &hint);
      hosts.push_back(host);
    }
    WireHints();

    engine::Object& catalogue = scene->CreateObject("Catalogue");
    center = &catalogue.AddComponent<CulturalRelicCenter>();
    ui->Init();
  }

  ~StageWorld() {
    scene->Clear();
    engine::FlushDestroyQueue();
    engine::Tweens::Reset();
    engine::Scene::SetActive(nullptr);
    engine::Input::Clear();
    TouchController::Instance().Reset();
  }

  // A stage template: an inactive object with a tap stage, its picture and its button.
  TapStage* MakeTapTemplate(const std::string& name, ETransitionSceneMethod method, int taps = 1) {
    engine::Object& object = scene->CreateObject(name, engine::TransformKind::Rect);
    engine::Object& picture = object.CreateChild("Picture", engine::TransformKind::Rect);
    picture.AddComponent<engine::Image>();
    picture.AddComponent<engine::Button>();
    TapStage& stage = object.AddComponent<TapStage>();
    SetTapFields(stage, picture, method, taps);
    object.SetActive(false);
    return &stage;
  }

  // A relic with its own four templates, whose stages finish after one tap each.
  CulturalRelic* MakeRelic(const std::string& name) {
    engine::Object& object = scene->CreateObject(name);
    CulturalRelic& relic = object.AddComponent<CulturalRelic>();
    CulturalRelicData& data = relic.GetData();
    data._discoveryScene =
        MakeTapTemplate(name + "Discovery", ETransitionSceneMethod::DiscoveryDig);
    data._digScene = MakeTapTemplate(name + "Dig", ETransitionSceneMethod::DigClean);
    data._cleanScene = MakeTapTemplate(name + "Clean", ETransitionSceneMethod::CleanRepair);
    data._repairScene = MakeTapTemplate(name + "Repair", ETransitionSceneMethod::Unknown);
    data._gameMode = EGameMode::BronzeAndCeramic;
    return &relic;
  }

  // One frame: input, the engine's frame (engine-ticked components, tweens), then the UI
  // manager and the mode, as the root ticks them.
  void Frame(std::vector<engine::Touch> touches = {}, bool back = false) {
    engine::Input::SetFrame(std::move(touches), back);
    app->StepHeadless();
    ui->OnUpdate();
    if (mode) mode->Update();
    engine::Input::Clear();
    ++frames;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames until the transition is idle again (at most ten seconds of them).
  int RunOutTransition() {
    int count = 0;
    while (transition->IsBusy() && count < 600) {
      Frame();
      ++count;
    }
    return count;
  }

  // A tap on the stage hosted by host: its button is clicked.
  void TapStageOf(int host) {
    GamePlayScene* stage = hosts[static_cast<size_t>(host)]->Scene();
    if (!stage) return;
    if (auto* button = stage->GetObject().GetComponentInChildren<engine::Button>(true))
      button->OnClick().Invoke();
  }

  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::App> app;
  UIManager* ui = nullptr;
  TransitionScene* transition = nullptr;
  FakeTiboScene* tibo = nullptr;
  CulturalRelicCenter* center = nullptr;
  std::vector<GameScene*> hosts;
  std::vector<BackButton*> backButtons;
  std::vector<HintAnimation*> hints;
  std::unique_ptr<GameMode> mode;
  int frames = 0;

 private:
  static GameScene* AddHost(engine::Object& object, const std::string& name);
  static void Wire(GameScene* host, TransitionScene* transition, FakeTiboScene* tibo,
                   HintAnimation* hint);
  static void SetTapFields(TapStage& stage, engine::Object& picture, ETransitionSceneMethod method,
                           int taps);
  void WireHints();
};

}  // namespace modes_test
