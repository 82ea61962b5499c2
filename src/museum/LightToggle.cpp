#include "museum/LightToggle.h"

#include "engine/core/Object.h"
#include "museum/EnvironmentLight.h"
#include "museum/EnvironmentLightManager.h"

void LightToggle::Init() {
  if (auto* manager = Tessel::MonoSingleton<EnvironmentLightManager>::Instance())
    manager->Register(*this, _environmentLight.Get());
  InteractiveToggle::Init();
}

void LightToggle::LightChanged() {
  if (auto* manager = Tessel::MonoSingleton<EnvironmentLightManager>::IfExists())
    manager->LightChanged(_environmentLight.Get());
}

void LightToggle::ShowPictures(bool on) {
  if (_powerOn) _powerOn->GetObject().SetActive(on);
  if (_powerOff) _powerOff->GetObject().SetActive(!on);
}

void LightToggle::OnOpened() {
  LightChanged();
  ShowPictures(true);
}

void LightToggle::OnClosed() {
  LightChanged();
  ShowPictures(false);
}
