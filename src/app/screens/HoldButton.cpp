/*
 * Tracks the one finger that holds the button and calls back when its time is full. Pointer events
 * start or cancel the hold, Tick adds the time, and each change is drawn as the bar's x scale.
 */
#include "app/screens/HoldButton.h"

#include <algorithm>

#include "engine/core/FieldChecks.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

void HoldButton::Describe(engine::TypeBuilder<HoldButton>& type) {
  type.Field("_holdSeconds", &HoldButton::_holdSeconds, engine::CheckDuration)
      .Field("_fill", &HoldButton::_fill);
}

void HoldButton::SetHeldCallback(Tessel::Function<> callback) {
  if (callback) _heldCallback = std::move(callback);
}

float HoldButton::Progress() const {
  // A hold time of zero counts as full, which also avoids dividing by it.
  return _holdSeconds > 0.0f ? std::clamp(_held / _holdSeconds, 0.0f, 1.0f) : 1.0f;
}

void HoldButton::ShowProgress() {
  if (!_fill) return;
  engine::Transform& bar = _fill->GetTransform();
  glm::vec3 scale = bar.LocalScale();
  scale.x = Progress();
  bar.SetLocalScale(scale);
}

void HoldButton::Tick(float deltaTime) {
  if (!IsHeld()) return;
  _held += deltaTime;
  ShowProgress();
  if (_held < _holdSeconds) return;
  // Once per hold: the finger must lift and come down again for another.
  _finger = kNoFinger;
  _held = 0.0f;
  ShowProgress();
  // Runs last, with the hold already cleared, so a callback that disables this button makes
  // OnDisable cancel nothing.
  if (_heldCallback) _heldCallback();
}

void HoldButton::Cancel() {
  _finger = kNoFinger;
  _held = 0.0f;
  ShowProgress();
}

void HoldButton::OnPointerDown(engine::PointerEventData& event) {
  // A second finger spoils the hold: a hand laid flat is not a choice.
  if (IsHeld()) {
    Cancel();
    return;
  }
  _finger = event.pointerId;
  _held = 0.0f;
  ShowProgress();
}

void HoldButton::OnPointerUp(engine::PointerEventData& event) {
  // Lifting a finger that is not the holding one changes nothing.
  if (event.pointerId == _finger) Cancel();
}

void HoldButton::OnPointerExit(engine::PointerEventData& event) {
  if (event.pointerId == _finger) Cancel();
}
