#pragma once

#include <glm/vec3.hpp>

#include "museum/InteractiveToggle.h"

// A sliding door: open, it has moved by its distance; closed, it is back where it started.
// Doors start closed (their closed place is taken after the first state).
class InteractiveDoor : public InteractiveToggle {
 public:
  static constexpr const char* kTypeName = "InteractiveDoor";
  static void Describe(engine::TypeBuilder<InteractiveDoor>& type) {
    type.Inherit<InteractiveToggle>().Field("_moveDistance", &InteractiveDoor::_moveDistance);
  }

  void Init() override;
  void OnOpened() override;
  void OnClosed() override;

 private:
  glm::vec3 _moveDistance{0.0f};
  glm::vec3 _initPosition{0.0f};
  bool _placed = false;
};

// The air conditioner: blows while on, its light green and its breeze drawn.
class InteractiveAirConditioner : public InteractiveToggle {
 public:
  static constexpr const char* kTypeName = "InteractiveAirConditioner";
  static void Describe(engine::TypeBuilder<InteractiveAirConditioner>& type) {
    type.Inherit<InteractiveToggle>()
        .Field("_powerOn", &InteractiveAirConditioner::_powerOn)
        .Field("_powerOff", &InteractiveAirConditioner::_powerOff);
  }

  void OnOpened() override;
  void OnClosed() override;

 private:
  engine::Ref<engine::Image> _powerOn;
  engine::Ref<engine::Image> _powerOff;
};
