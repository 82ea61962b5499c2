#include "museum/InteractiveDoor.h"

#include "engine/core/Transform.h"
#include "museum/RoomServices.h"

void InteractiveDoor::Init() {
  InteractiveToggle::Init();
  _initPosition = GetTransform().LocalPosition();
  _placed = true;
}

void InteractiveDoor::OnOpened() {
  // The first state at set-up comes before the closed place is known: a door authored open
  // stays where it was put.
  if (!_placed) return;
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() + _moveDistance);
}

void InteractiveDoor::OnClosed() {
  if (_placed) GetTransform().SetLocalPosition(_initPosition);
}

void InteractiveAirConditioner::OnOpened() {
  room::PlayEffect(GetTransform().Position(), EParticleType::FX_Winds, GetObject());
}

void InteractiveAirConditioner::OnClosed() { room::StopEffect(EParticleType::FX_Winds, GetObject()); }
