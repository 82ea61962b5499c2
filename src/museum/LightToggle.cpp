#include "museum/LightToggle.h"

#include "engine/core/Object.h"
#include "museum/EnvironmentLight.h"
#include "museum/EnvironmentLightManager.h"

void LightToggle::Init() {
  // The room's own manager (the room is hidden while it is set up, so a search of the shown
  // scene would miss it); the scene's one otherwise.
  EnvironmentLightManager* manager = GetObject().GetComponentInParent<EnvironmentLightManager>();
  if (!manager) manager = Tessel::MonoSingleton<EnvironmentLightManager>::Instance();
  _manager = manager;
  if (manager) manager->Register(*this, _environmentLight.Get());
  InteractiveToggle::Init();
}

void LightToggle::LightChanged() {
  if (EnvironmentLightManager* manager = _manager.Get()) manager->LightChanged(_environmentLight.Get());
}


void LightToggle::OnOpened() {
  LightChanged();
  ShowPictures(_powerOn.Get(), _powerOff.Get(), true);
}

void LightToggle::OnClosed() {
  LightChanged();
  ShowPictures(_powerOn.Get(), _powerOff.Get(), false);
}
