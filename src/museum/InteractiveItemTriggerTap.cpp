/*
 * Runs a tap's water effect and fills or empties the vessels offered to it, according to whether
 * the tap is open.
 */
#include "museum/InteractiveItemTriggerTap.h"

#include "engine/core/Transform.h"
#include "museum/IWaterContainer.h"
#include "museum/RoomServices.h"

void InteractiveItemTriggerTap::Init() {
  // Reset before the base Init, which may open the tap at once.
  _isActive = false;
  InteractiveItemTrigger::Init();
}

void InteractiveItemTriggerTap::OnOpened() {
  _isActive = true;
  glm::vec3 from = _particlePosition ? _particlePosition->GetTransform().Position()
                                     : GetTransform().Position();
  room::PlayEffect(from, EParticleType::FX_TapWater_Workroom, GetObject());
}

// Called on leaving `opened`, so the water stops as the flip starts, before `closed` is reached.
void InteractiveItemTriggerTap::ReadyToClose() {
  room::StopEffect(EParticleType::FX_TapWater_Workroom, GetObject());
  _isActive = false;
}

void InteractiveItemTriggerTap::Trigger(ITriggerMethods& target) {
  auto* vessel = dynamic_cast<IWaterContainer*>(&target);
  if (!vessel) return;
  if (_isActive && vessel->IsEmpty()) {
    vessel->FillWater();
  } else if (!_isActive && vessel->IsFull()) {
    vessel->PourWater();
  }
}
