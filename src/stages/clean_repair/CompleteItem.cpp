/*
 * Switches the outline, the finished picture and its cover through the wiping, and ties the sponge
 * sound to the finger. Init comes first; the before-clean view then puts the cover up and the
 * after-clean view takes it away, while StopClean and StartClean only block or free the wiping.
 * The cover's active state is shared: once it is hidden, OnUpdate falls silent too.
 */
#include "stages/clean_repair/CompleteItem.h"

#include "framework/MonoSingleton.h"
#include "pieces/MaskPicture.h"
#include "services/SoundManager.h"
#include "shell/ActingFinger.h"

void CompleteItem::Init(int size) {
  if (engine::Object* complete = _complete.Get()) complete->SetActive(false);
  if (MaskPicture* mask = _mask.Get()) {
    // The size is set first, so that Init already runs with it.
    mask->SetBrushSize(size);
    mask->Init();
  }
  ShowMask(false);
}

void CompleteItem::ShowCompletePictureBeforeClean() {
  if (engine::Object* complete = _complete.Get()) complete->SetActive(true);
  ShowMask(true);
  if (engine::Object* edge = _edge.Get()) edge->SetActive(false);
}

void CompleteItem::ShowCompletePictureAfterClean() {
  if (engine::Object* complete = _complete.Get()) complete->SetActive(true);
  ShowMask(false);
}

void CompleteItem::StartClean() {
  if (MaskPicture* mask = _mask.Get()) mask->SetForceStop(false);
}

void CompleteItem::StopClean() {
  if (MaskPicture* mask = _mask.Get()) mask->SetForceStop(true);
}

// Without a mask this stays false, so a stage that waits on it does not move on.
bool CompleteItem::IsCleanCompleted() const {
  MaskPicture* mask = _mask.Get();
  return mask && mask->CleanPercentage(mask->NeedCleanPercentage());
}

void CompleteItem::OnUpdate(const TouchList& touches) {
  MaskPicture* mask = _mask.Get();
  const TouchControlData* finger = ActingFinger::Of(touches);
  const bool wiping = finger && mask && mask->GetObject().ActiveInHierarchy() && _isPointerEnter;
  if (wiping) {
    if (finger->_status == TouchStatus::Down &&
        Tessel::MonoSingleton<SoundManager>::Exist())
      Tessel::MonoSingleton<SoundManager>::Instance()->Play(ESoundType::SFX_Repair_Sponge);
    return;
  }
  StopSound();
}

// Runs on every frame without wiping and again on disable, so the manager and the playing sound
// are both checked first.
void CompleteItem::StopSound() {
  if (!Tessel::MonoSingleton<SoundManager>::Exist()) return;
  SoundManager* sound = Tessel::MonoSingleton<SoundManager>::Instance();
  if (sound->IsPlaying(ESoundType::SFX_Repair_Sponge)) sound->Stop(ESoundType::SFX_Repair_Sponge);
}

void CompleteItem::ShowMask(bool show) {
  if (MaskPicture* mask = _mask.Get()) mask->GetObject().SetActive(show);
}
