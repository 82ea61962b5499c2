/*
 * Runs the bronzes' repair as a numbered stage that moves at most one step a frame: repair, wipe
 * with the sponges, let the tool leave, then wait for the check. The work of each step is done by
 * the base class, and its result decides when the stage advances. The check is the one step ended
 * from outside the update, by the press handler. Phase reports the same progress in the base
 * class's coarser terms.
 */
#include "stages/clean_repair/BCRepairGamePlayScene.h"

#include "pieces/ClickAnimation.h"
#include "stages/clean_repair/CompleteItem.h"

void BCRepairGamePlayScene::Init(CulturalRelic* culturalRelic) {
  RepairGamePlayScene::Init(culturalRelic);
  // The sponges are prepared as the tool here but set up for wiping only in ReadyToClean.
  InitTool(_sponges.Get());
  _stage = RepairStage::ReadyToRepair;
}

void BCRepairGamePlayScene::OnUpdate(const TouchList& touches) {
  // The base update runs even while the steps below are held back.
  RepairGamePlayScene::OnUpdate(touches);
  // Like every stage it waits for the opening transition to end before it plays.
  if (!_canPlay || _stage == RepairStage::Unknown) return;
  _touches = touches;
  // The item is updated before the step, so the step works on its state for this frame.
  if (CompleteItem* item = _completeItem.Get()) item->OnUpdate(_touches);
  switch (_stage) {
    case RepairStage::ReadyToRepair:
      _stage = RepairStage::Repair;
      break;
    case RepairStage::Repair:
      if (RepairStep(_touches)) _stage = RepairStage::ReadyToClean;
      break;
    case RepairStage::ReadyToClean:
      FinishingSetUp(_sponges.Get());
      _stage = RepairStage::BeforeClean;
      break;
    case RepairStage::BeforeClean:
      // Wiping starts only when the hand is in position; until then this stage repeats.
      if (!HandOnPosition()) break;
      if (CompleteItem* item = _completeItem.Get()) item->StartClean();
      _stage = RepairStage::Clean;
      break;
    case RepairStage::Clean:
      if (WipeStep(_touches, false)) {
        // Hidden as soon as the wiping is done, before the wait for the tool to go.
        if (engine::Object* sponges = _sponges.Get()) sponges->SetActive(false);
        _stage = RepairStage::AfterRepair;
      }
      break;
    case RepairStage::AfterRepair:
      if (ToolGone(_touches)) _stage = RepairStage::ReadyToCheck;
      break;
    case RepairStage::ReadyToCheck:
      CheckSetUp(Tessel::Function<>(this, &BCRepairGamePlayScene::OnCheckPressed));
      _stage = RepairStage::Check;
      break;
    case RepairStage::Check:
      // No stage change here: OnCheckPressed moves on to AfterCheck.
      UpdateTimer(_touches);
      break;
    case RepairStage::AfterCheck:
      // Set before finishing, so the early return above stops later frames from calling
      // FinishRepair again.
      _stage = RepairStage::Unknown;
      FinishRepair();
      break;
    case RepairStage::Unknown:
      break;
  }
}

void BCRepairGamePlayScene::OnCheckPressed() {
  // A press outside the check is ignored, as is a second one, since the first has already moved
  // the stage on.
  if (_stage != RepairStage::Check) return;
  _stage = RepairStage::AfterCheck;
  RemoveCheckHandlers();
}

RepairGamePlayScene::EPhase BCRepairGamePlayScene::Phase() const {
  // Set-up stages count with a neighbour: ReadyToClean still reads as Repair, and ReadyToCheck as
  // ToolAway. AfterCheck and Unknown fall through to Done.
  switch (_stage) {
    case RepairStage::ReadyToRepair:
    case RepairStage::Repair:
    case RepairStage::ReadyToClean:
      return EPhase::Repair;
    case RepairStage::BeforeClean:
      return EPhase::BringTool;
    case RepairStage::Clean:
      return EPhase::Wipe;
    case RepairStage::AfterRepair:
    case RepairStage::ReadyToCheck:
      return EPhase::ToolAway;
    case RepairStage::Check:
      return EPhase::Check;
    case RepairStage::AfterCheck:
    case RepairStage::Unknown:
      break;
  }
  return EPhase::Done;
}
