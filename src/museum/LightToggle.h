#pragma once

#include "engine/ui/Image.h"
#include "museum/EnvironmentLightManager.h"
#include "museum/InteractiveToggle.h"

class EnvironmentLight;

// A switch that lights a darkness overlay with its share of light while on. The lamp and the
// curtain also swap between their on and off pictures.
class LightToggle : public InteractiveToggle {
 public:
  static constexpr const char* kTypeName = "LightToggle";
  static void Describe(engine::TypeBuilder<LightToggle>& type) {
    type.Inherit<InteractiveToggle>()
        .Field("_intensity", &LightToggle::_intensity)
        .Field("_environmentLight", &LightToggle::_environmentLight)
        .Field("_powerOn", &LightToggle::_powerOn)
        .Field("_powerOff", &LightToggle::_powerOff);
  }

  // Registers with the light manager, then the switch set-up (whose first state lights the
  // overlay).
  void Init() override;
  void OnOpened() override;
  void OnClosed() override;

  float Intensity() const { return _intensity; }
  float ValidIntensity() const { return _currentState == EToggleState::Opened ? _intensity : 0.0f; }
  EnvironmentLight* GetEnvironmentLight() const { return _environmentLight.Get(); }

 private:
  void LightChanged();

  float _intensity = 30.0f;
  engine::Ref<EnvironmentLight> _environmentLight;
  engine::Ref<engine::Image> _powerOn;
  engine::Ref<engine::Image> _powerOff;
  engine::Ref<EnvironmentLightManager> _manager;
};

// A lamp: a light switch with its lit and unlit pictures.
class InteractiveLamp : public LightToggle {
 public:
  static constexpr const char* kTypeName = "InteractiveLamp";
  static void Describe(engine::TypeBuilder<InteractiveLamp>& type) { type.Inherit<LightToggle>(); }
};

// A curtain: a light switch with its open and drawn pictures.
class InteractiveCurtain : public LightToggle {
 public:
  static constexpr const char* kTypeName = "InteractiveCurtain";
  static void Describe(engine::TypeBuilder<InteractiveCurtain>& type) {
    type.Inherit<LightToggle>();
  }
};
