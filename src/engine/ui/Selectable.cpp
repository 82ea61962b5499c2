/*
 * Turns pointer events and settings into one of four states and lays that state's colour over a
 * target picture. Setters and pointer handlers change a field first and then call ApplyState,
 * which works the state out afresh from the flags. The state itself is not stored, so a changed
 * flag shows only once ApplyState has run.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  // Ends a press in progress, so a control made interactable again under the same finger shows
  // Highlighted, not Pressed.
  if (!interactable) _pressed = false;
  ApplyState();
}

void Selectable::SetTransition(Transition transition) {
  // Must run before the new transition is stored: with None, ApplyState returns early and the last
  // tint would stay on the picture.
  if (transition == Transition::None && _transition == Transition::ColorTint) {
    if (Graphic* graphic = TargetGraphic()) graphic->SetStateTint(Color::White());
  }
  _transition = transition;
  ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  ApplyState();
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* graphic = _targetGraphic.Get()) return graphic;
  return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old picture is cleared before the assignment, because TargetGraphic reads the field being
  // replaced.
  if (Graphic* previous = TargetGraphic()) previous->SetStateTint(Color::White());
  _targetGraphic = graphic;
  ApplyState();
}

Selectable::State Selectable::CurrentState() const {
  if (!_interactable) return State::Disabled;
  // A finger that slides off keeps _pressed, so the control shows Normal outside and Pressed again
  // when it slides back.
  if (_pressed && _inside) return State::Pressed;
  if (_inside) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState() {
  if (_transition != Transition::ColorTint) return;
  Graphic* graphic = TargetGraphic();
  if (!graphic) return;
  switch (CurrentState()) {
    case State::Normal:
      graphic->SetStateTint(_colors.normalColor);
      break;
    case State::Highlighted:
      graphic->SetStateTint(_colors.highlightedColor);
      break;
    case State::Pressed:
      graphic->SetStateTint(_colors.pressedColor);
      break;
    case State::Disabled:
      graphic->SetStateTint(_colors.disabledColor);
      break;
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  _pressed = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _inside = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _inside = false;
  ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  _pressed = false;
  _inside = false;
  if (_transition == Transition::ColorTint) {
    if (Graphic* graphic = TargetGraphic()) graphic->SetStateTint(Color::White());
  }
}

}  // namespace engine
