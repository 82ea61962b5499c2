/*
 * Lets one item at a time snap onto a free anchor, flipping the trigger through its button's click
 * event.
 */
#include "museum/InteractiveItemTriggerAnchor.h"

#include "engine/core/Transform.h"
#include "museum/IUseAnchorItem.h"

void InteractiveItemTriggerAnchor::Init() {
  // Cleared before the base Init, which may enter `opened` and set it through OnOpened; clearing
  // it afterwards would leave a free anchor marked taken.
  _isActive = false;
  InteractiveItemTrigger::Init();
  if (_button) _button->SetEnabled(false);
}

void InteractiveItemTriggerAnchor::Trigger(ITriggerMethods& target) {
  auto* item = dynamic_cast<IUseAnchorItem*>(&target);
  if (!item || !_isActive) return;
  glm::vec3 point = GetTransform().Position();
  if (!item->CheckDistance(point)) return;
  item->Anchor(point, *this);
  _isActive = false;
  if (_button) _button->OnClick().Invoke();
}

void InteractiveItemTriggerAnchor::OnReset() {
  // Taken in this very frame (still between states): land on free directly.
  if (IsState(transition.Get())) {
    // OnButtonClick ignores clicks during `transition`, so the click below would be lost and the
    // flip would end in `closed`.
    SwitchState(opened);
    return;
  }
  if (_button) _button->OnClick().Invoke();
}
