/*
 * Adds an on/off state to the pressable control, where a click goes through SetIsOn and so both
 * shows the check and notifies.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  _graphic = graphic;
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (Graphic* check = _graphic.Get()) check->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  // The base call lays on the state tint.
  Selectable::OnEnable();
  ShowCheck();
}

}  // namespace engine
