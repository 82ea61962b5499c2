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
  ShowPictures(_powerOn.Get(), _powerOff.Get(), true);
  room::PlayEffect(GetTransform().Position(), EParticleType::FX_Winds, GetObject());
}

void InteractiveAirConditioner::OnClosed() {
  ShowPictures(_powerOn.Get(), _powerOff.Get(), false);
  room::StopEffect(EParticleType::FX_Winds, GetObject());
}
