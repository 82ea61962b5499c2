/*
 * Loops a single clean stage: Start sets up the managers and opens the first round, and Update
 * ticks them and opens another when one is asked for. The stage's end and the back key both lead
 * to OnRoundOver, which just raises _restart. StartRound lowers it, copies the template and hands
 * the copy to the clean host.
 */
#include "stages/clean_repair/CleanStageDemo.h"

#include "engine/core/Object.h"
#include "framework/MonoSingleton.h"
#include "modes/BronzeAndCeramicGameMode.h"
#include "modes/GameScene.h"
#include "modes/ITiboScene.h"
#include "modes/TransitionScene.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/UIManager.h"

void CleanStageDemo::Start() {
  if (auto* particles = Tessel::MonoSingleton<ParticleManager>::IfExists()) particles->Init();
  if (auto* sounds = Tessel::MonoSingleton<SoundManager>::IfExists()) sounds->Init();
  UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  if (!ui) return;
  ui->Init();
  ui->SetOnBackCallback(Tessel::Function<>(this, &CleanStageDemo::OnRoundOver));
  StartRound();
}

void CleanStageDemo::Update() {
  if (auto* particles = Tessel::MonoSingleton<ParticleManager>::IfExists()) particles->OnUpdate();
  if (auto* sounds = Tessel::MonoSingleton<SoundManager>::IfExists()) sounds->OnUpdate();
  if (auto* ui = Tessel::MonoSingleton<UIManager>::IfExists()) ui->OnUpdate();
  // The round is rebuilt here and not in the callback, so the stage is not replaced while its own
  // code is still running. Coming after the managers, it also picks up a request raised during
  // their tick.
  if (_restart) StartRound();
}

void CleanStageDemo::StartRound() {
  _restart = false;
  UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  if (!ui) return;
  auto* host = ui->Controller<GameScene>(BronzeAndCeramicGameMode::CLEAN_SCENE_NAME);
  // The restart flag is already down, so a missing host, template or relic ends the attempt
  // quietly: it is not counted and not retried each frame.
  if (!host || !_template || !_relic) return;
  ++_rounds;
  ui->ActiveController(BronzeAndCeramicGameMode::TIBO_SCENE_NAME);
  if (auto* tibo = ui->Controller<ITiboScene>(BronzeAndCeramicGameMode::TIBO_SCENE_NAME)) {
    tibo->ShowTibo(false);
    tibo->ShowDray(false);
  }
  ui->ActiveController(BronzeAndCeramicGameMode::CLEAN_SCENE_NAME);
  // A fresh copy each round, as the game mode gives its hosts; the template stays as authored.
  engine::Object& copy = engine::Instantiate(_template->GetObject());
  host->SetScene(copy.GetComponent<GamePlayScene>(), _relic.Get());
  host->SetFinishCallback(Tessel::Function<>(this, &CleanStageDemo::OnRoundOver));
  host->CanPlay(ETiboTool::Unknown);
  if (TransitionScene* transition = host->Transition()) transition->Ready(ETransitionSceneMethod::DigClean);
}
