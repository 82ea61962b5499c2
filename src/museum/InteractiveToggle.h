#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/StateMachine.h"
#include "framework/StateMember.h"
#include "museum/TriggerEnums.h"
#include "services/ESoundType.h"

// A fixed switch of the room turned on and off by tapping (a door, the air conditioner, a
// lamp, a curtain). Its UI toggle's value changes drive an on/off machine; a flip takes one
// frame in `transition`. The first state entered at set-up is silent.
class InteractiveToggle : public engine::Component {
 public:
  static constexpr const char* kTypeName = "InteractiveToggle";
  static void Describe(engine::TypeBuilder<InteractiveToggle>& type);

  class LittleStateMachine : public Tessel::StateMachine {
   public:
    explicit LittleStateMachine(InteractiveToggle& owner) : _interactiveToggle(owner) {}
    void Setup(EToggleState initial);

    Tessel::StateMember closed;
    Tessel::StateMember opened;
    Tessel::StateMember transition;

   protected:
    const Tessel::StateTable& GetStateTable() const override;

   private:
    void State_ClosedBegin();
    void State_ClosedEnd();
    void State_OpenedBegin();
    void State_OpenedEnd();
    void State_TransitionBegin();
    void State_TransitionUpdate();

    InteractiveToggle& _interactiveToggle;
  };

  ~InteractiveToggle() override;

  virtual void Init();
  virtual void OnUpdate();
  // The UI toggle's new value: on opens, off closes.
  virtual void OnClick(bool isOn);
  virtual void OnOpened() {}
  virtual void OnClosed() {}
  virtual void SwitchToOpen();
  virtual void SwitchToClose();

  // Shows the switched-on picture and hides the switched-off one, or the other way round.
  static void ShowPictures(engine::Image* powerOn, engine::Image* powerOff, bool on);

  bool IsOn() const { return _currentState == EToggleState::Opened; }
  EToggleState CurrentState() const { return _currentState; }
  engine::Toggle* GetToggle() const { return _toggle.Get(); }

 protected:
  void OnDisable() override;

  EToggleState _toggleState = EToggleState::Unknown;
  ESoundType _soundOnOpened = ESoundType::Unknown;
  ESoundType _soundOnClosed = ESoundType::Unknown;
  ESoundType _soundDuringOpened = ESoundType::Unknown;
  ESoundType _soundDuringClosed = ESoundType::Unknown;
  EToggleState _currentState = EToggleState::Unknown;
  engine::Ref<engine::Toggle> _toggle;
  std::unique_ptr<LittleStateMachine> _stateMachine;

 private:
  // Keeps the UI toggle's value in step with the state reached (a tap during a flip would
  // otherwise leave the two inverted).
  void ShowState(bool on);
};
