/*
 * Drives a two-state switch from a UI toggle. A tap changes the toggle's value, OnClick sends the
 * machine to `transition`, and the next OnUpdate moves it to the opposite state. Entering that
 * state records it, brings the toggle's value into line, calls the OnOpened or OnClosed hook and
 * then plays the sounds. Init must run first, because it creates both the toggle link and the
 * machine.
 */
#include "museum/InteractiveToggle.h"

#include "engine/core/Object.h"
#include "framework/StateTable.h"
#include "museum/RoomServices.h"

void InteractiveToggle::Describe(engine::TypeBuilder<InteractiveToggle>& type) {
  type.Field("_toggleState", &InteractiveToggle::_toggleState)
      .Field("_soundOnOpened", &InteractiveToggle::_soundOnOpened)
      .Field("_soundOnClosed", &InteractiveToggle::_soundOnClosed)
      .Field("_soundDuringOpened", &InteractiveToggle::_soundDuringOpened)
      .Field("_soundDuringClosed", &InteractiveToggle::_soundDuringClosed);
}

InteractiveToggle::~InteractiveToggle() = default;

void InteractiveToggle::Init() {
  engine::Toggle* toggle = GetComponent<engine::Toggle>();
  if (!toggle) toggle = &GetObject().AddComponent<engine::Toggle>();
  _toggle = toggle;
  toggle->SetInteractable(true);
  toggle->SetTransition(engine::Selectable::Transition::None);
  toggle->SetCheckGraphic(nullptr);
  // Clearing the listeners first keeps a repeated Init from leaving OnClick connected twice.
  toggle->OnValueChanged().RemoveAllListeners();
  toggle->OnValueChanged().AddListener(this, &InteractiveToggle::OnClick);
  // Set without notifying, since OnClick is already connected and a starting value is not a tap.
  toggle->SetIsOnWithoutNotify(_toggleState == EToggleState::Opened);
  _stateMachine = std::make_unique<LittleStateMachine>(*this);
  _stateMachine->Setup(_toggleState);
}

void InteractiveToggle::OnUpdate() {
  if (_stateMachine) _stateMachine->UpdateState();
}

void InteractiveToggle::OnClick(bool isOn) {
  if (isOn) {
    SwitchToOpen();
  } else {
    SwitchToClose();
  }
}

// Both switch methods only start the flip; State_TransitionUpdate chooses the end state from the
// one that was left, not from the toggle's value.
void InteractiveToggle::SwitchToOpen() {
  if (_stateMachine) _stateMachine->SwitchState(_stateMachine->transition);
}

void InteractiveToggle::SwitchToClose() {
  if (_stateMachine) _stateMachine->SwitchState(_stateMachine->transition);
}

void InteractiveToggle::ShowState(bool on) {
  // A notifying change would call OnClick and start another flip from inside the state that has
  // just been entered.
  if (engine::Toggle* toggle = _toggle.Get(); toggle && toggle->IsOn() != on)
    toggle->SetIsOnWithoutNotify(on);
}

void InteractiveToggle::ShowPictures(engine::Image* powerOn, engine::Image* powerOff, bool on) {
  if (powerOn) powerOn->GetObject().SetActive(on);
  // The two pictures are handled separately, so a switch may have just one of them.
  if (powerOff) powerOff->GetObject().SetActive(!on);
}

void InteractiveToggle::OnDisable() {
  // A disabled switch does not go through its State_...End methods, so a lasting sound would
  // otherwise play on.
  for (ESoundType sound : {_soundOnOpened, _soundOnClosed, _soundDuringOpened, _soundDuringClosed})
    if (room::IsSoundPlaying(sound)) room::StopSound(sound);
}

// --- the on/off machine ---

const Tessel::StateTable& InteractiveToggle::LittleStateMachine::GetStateTable() const {
  using M = LittleStateMachine;
  // Built once, on the first call, and shared by all switches.
  static const Tessel::StateTable table =
      Tessel::StateTable::For<M>()
          .States({{"closed", &M::closed}, {"opened", &M::opened}, {"transition", &M::transition}})
          .Methods({{"State_ClosedBegin", &M::State_ClosedBegin},
                    {"State_ClosedEnd", &M::State_ClosedEnd},
                    {"State_OpenedBegin", &M::State_OpenedBegin},
                    {"State_OpenedEnd", &M::State_OpenedEnd},
                    {"State_TransitionBegin", &M::State_TransitionBegin},
                    {"State_TransitionUpdate", &M::State_TransitionUpdate}});
  return table;
}

void InteractiveToggle::LittleStateMachine::Setup(EToggleState initial) {
  InitStates();
  // A switch authored without a state starts closed: left without one, its first tap would
  // enter `transition` with nothing to come back to.
  SwitchState(initial == EToggleState::Opened ? opened.Get() : closed.Get());
}

void InteractiveToggle::LittleStateMachine::State_ClosedBegin() {
  InteractiveToggle& owner = _interactiveToggle;
  owner._currentState = EToggleState::Closed;
  // The toggle is corrected before the hook runs, so an override of OnClosed sees the toggle,
  // IsOn() and CurrentState() agree.
  owner.ShowState(false);
  owner.OnClosed();
  // The first state, entered from Setup, has no predecessor and plays nothing.
  if (!PreviousState()) return;
  room::PlaySound(owner._soundOnClosed);
  room::PlaySound(owner._soundDuringClosed);
}

void InteractiveToggle::LittleStateMachine::State_ClosedEnd() {
  room::StopSound(_interactiveToggle._soundDuringClosed);
}

void InteractiveToggle::LittleStateMachine::State_OpenedBegin() {
  InteractiveToggle& owner = _interactiveToggle;
  owner._currentState = EToggleState::Opened;
  owner.ShowState(true);
  owner.OnOpened();
  if (!PreviousState()) return;
  room::PlaySound(owner._soundOnOpened);
  room::PlaySound(owner._soundDuringOpened);
}

void InteractiveToggle::LittleStateMachine::State_OpenedEnd() {
  room::StopSound(_interactiveToggle._soundDuringOpened);
}

void InteractiveToggle::LittleStateMachine::State_TransitionBegin() {
  // While the flip is under way the switch is neither on nor off, so IsOn() is false even when it
  // is being turned off.
  _interactiveToggle._currentState = EToggleState::Unknown;
}

void InteractiveToggle::LittleStateMachine::State_TransitionUpdate() {
  // For example, a tap on a closed switch enters `transition` with `closed` as the previous state,
  // so the next update goes to `opened`.
  SwitchState(PreviousState() == opened.Get() ? closed.Get() : opened.Get());
}
