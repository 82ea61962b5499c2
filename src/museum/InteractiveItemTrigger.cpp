/*
 * Runs the open/close states of a trigger and the sounds that go with them. Init enters the
 * authored state and connects the button; a tap then moves the machine to `transition`, and the
 * next OnUpdate carries it to the opposite state. Subclasses join in through hooks: OnOpened and
 * OnClosed run on entering a state, ReadyToClose and ReadyToOpen on leaving it.
 */
#include "museum/InteractiveItemTrigger.h"

#include "engine/core/Object.h"
#include "framework/StateTable.h"
#include "museum/RoomServices.h"

void InteractiveItemTrigger::Describe(engine::TypeBuilder<InteractiveItemTrigger>& type) {
  type.Field("_triggerType", &InteractiveItemTrigger::_triggerType)
      .Field("_triggerState", &InteractiveItemTrigger::_triggerState)
      .Field("_soundOnOpened", &InteractiveItemTrigger::_soundOnOpened)
      .Field("_soundOnClosed", &InteractiveItemTrigger::_soundOnClosed)
      .Field("_soundDuringOpened", &InteractiveItemTrigger::_soundDuringOpened)
      .Field("_soundDuringClosed", &InteractiveItemTrigger::_soundDuringClosed);
}

const Tessel::StateTable& InteractiveItemTrigger::GetStateTable() const {
  using T = InteractiveItemTrigger;
  // Built on the first call and shared by all triggers; it holds member pointers, not objects.
  static const Tessel::StateTable table =
      Tessel::StateTable::For<T>()
          .States({{"closed", &T::closed}, {"opened", &T::opened}, {"transition", &T::transition}})
          .Methods({{"State_ClosedBegin", &T::State_ClosedBegin},
                    {"State_ClosedEnd", &T::State_ClosedEnd},
                    {"State_OpenedBegin", &T::State_OpenedBegin},
                    {"State_OpenedEnd", &T::State_OpenedEnd},
                    {"State_TransitionUpdate", &T::State_TransitionUpdate}});
  return table;
}

void InteractiveItemTrigger::Init() {
  InitStates();
  if (_triggerType == EItemTriggerType::Static || _triggerType == EItemTriggerType::CloseAndOpen) {
    // A trigger authored without a state starts closed rather than stuck between states.
    SwitchState(_triggerState == EItemTriggerState::Opened ? opened.Get() : closed.Get());
  }
  _button = GetComponent<engine::Button>();
  // _listening keeps a repeated Init from adding the listener a second time.
  if (_button && !_listening) {
    _button->OnClick().AddListener(this, &InteractiveItemTrigger::OnButtonClick);
    _listening = true;
  }
  _rectTransform = engine::RectTransform::Of(GetTransform());
}

void InteractiveItemTrigger::OnButtonClick() {
  // A tap during `transition` is ignored, as is one on a trigger that has not entered a state.
  if (IsState(closed.Get()) || IsState(opened.Get())) SwitchState(transition);
}

void InteractiveItemTrigger::OnDisable() {
  // Disabling does not pass through the State_...End methods, so the sounds are stopped here.
  for (ESoundType sound : {_soundOnOpened, _soundOnClosed, _soundDuringOpened, _soundDuringClosed})
    if (room::IsSoundPlaying(sound)) room::StopSound(sound);
}

void InteractiveItemTrigger::State_ClosedBegin() {
  OnClosed();
  // Without a previous state this is the entry from Init, which stays silent.
  if (!PreviousState()) return;
  room::PlaySound(_soundOnClosed);
  room::PlaySound(_soundDuringClosed);
}

void InteractiveItemTrigger::State_ClosedEnd() {
  room::StopSound(_soundDuringClosed);
  ReadyToOpen();
}

void InteractiveItemTrigger::State_OpenedBegin() {
  OnOpened();
  if (!PreviousState()) return;
  room::PlaySound(_soundOnOpened);
  room::PlaySound(_soundDuringOpened);
}

void InteractiveItemTrigger::State_OpenedEnd() {
  room::StopSound(_soundDuringOpened);
  ReadyToClose();
}

void InteractiveItemTrigger::State_TransitionUpdate() {
  // The state that was left decides the direction: `closed` leads to `opened`, anything else to
  // `closed`.
  SwitchState(PreviousState() == closed.Get() ? opened.Get() : closed.Get());
}
