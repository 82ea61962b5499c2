/*
 * Polls the scene once per update and moves to the next state when the current step reports that
 * it is done. The finishing and check states share the counter _steps and restart it at 0 on
 * entry, so a derived machine must route its finishing state's begin, update and end to the
 * Finishing methods here. The scene and the tool are looked up again on each call, and a call that
 * finds its object gone skips the work on it.
 */
#include "stages/clean_repair/RepairStepMachine.h"

#include "stages/clean_repair/CompleteItem.h"
#include "stages/clean_repair/RepairGamePlayScene.h"

RepairStepMachine::RepairStepMachine(RepairGamePlayScene* gamePlayScene, engine::Object* tool)
    : _gamePlayScene(gamePlayScene), _tool(tool) {}

const Tessel::StateTable& RepairStepMachine::GetStateTable() const {
  static const Tessel::StateTable table =
      Tessel::StateTable::For<RepairStepMachine>()
          .States({{"repair", &RepairStepMachine::repair},
                   {"drag", &RepairStepMachine::drag},
                   {"check", &RepairStepMachine::check}})
          .Methods({{"State_RepairUpdate", &RepairStepMachine::State_RepairUpdate},
                    {"State_CheckBegin", &RepairStepMachine::State_CheckBegin},
                    {"State_CheckUpdate", &RepairStepMachine::State_CheckUpdate},
                    {"State_CheckEnd", &RepairStepMachine::State_CheckEnd}});
  return table;
}

void RepairStepMachine::State_RepairUpdate() {
  RepairGamePlayScene* scene = _gamePlayScene.Get();
  if (scene && scene->RepairStep(scene->_touches)) SwitchState(FinishingState());
}

void RepairStepMachine::FinishingBegin() {
  RepairGamePlayScene* scene = _gamePlayScene.Get();
  if (!scene) return;
  scene->FinishingSetUp(_tool.Get());
  _steps = 0;
}

void RepairStepMachine::FinishingUpdate() {
  RepairGamePlayScene* scene = _gamePlayScene.Get();
  if (!scene) return;
  switch (_steps) {
    case 0:
      if (!scene->HandOnPosition()) return;
      // StartClean runs once, because the counter leaves 0 in the same update.
      if (CompleteItem* item = scene->_completeItem.Get()) item->StartClean();
      _steps = 1;
      break;
    case 1:
      if (scene->WipeStep(scene->_touches, true)) _steps = 2;
      break;
    case 2:
      if (scene->ToolGone(scene->_touches)) SwitchState(check);
      break;
    default:
      break;
  }
}

void RepairStepMachine::FinishingEnd() {
  if (engine::Object* tool = _tool.Get()) tool->SetActive(false);
}

void RepairStepMachine::State_CheckBegin() {
  _steps = 0;
}

void RepairStepMachine::State_CheckUpdate() {
  RepairGamePlayScene* scene = _gamePlayScene.Get();
  if (!scene) return;
  switch (_steps) {
    case 0:
      // The buttons listen only from here, so a press before the check step does nothing.
      scene->CheckSetUp(Tessel::Function<>(this, &RepairStepMachine::OnCheckPressed));
      _steps = 1;
      break;
    case 1:
      scene->UpdateTimer(scene->_touches);
      break;
    case 2:
      SwitchState(nullptr);
      scene->FinishRepair();
      break;
    default:
      break;
  }
}

void RepairStepMachine::State_CheckEnd() {
  if (RepairGamePlayScene* scene = _gamePlayScene.Get()) scene->RemoveCheckHandlers();
  // No case matches -1, so neither an update nor a late press can act on the counter until a state
  // sets it to 0 again.
  _steps = -1;
}

void RepairStepMachine::OnCheckPressed() {
  // Only the first press counts: it turns 1 into 2, and a second press finds 2 and changes
  // nothing.
  if (_steps == 1) _steps = 2;
}
