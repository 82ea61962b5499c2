/*
 * Runs the room's fixed furniture. A tap reaches OnClick, which starts a switch according to the
 * current state, and the OnOpened and OnClosed hooks of the cabinet and the drawer change what is
 * seen. Both also turn away items that are too large before the base overlap check is asked.
 */
#include "museum/WorkRoomItemContainer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void WorkRoomItemContainer::Init() {
  InteractiveItemContainer::Init();
  SetIsActive(false);
}

void WorkRoomItemContainer::OnClick() {
  InteractiveItemContainer::OnClick();
  // The else matters: one tap starts at most one switch, even if the first changes the state at
  // once.
  if (_currentState == EItemContainerState::Closed) {
    SwitchToOpen();
  } else if (_currentState == EItemContainerState::Opened) {
    SwitchToClose();
  }
}

// --- cabinet ---

void CabinetContainer::Init() {
  WorkRoomItemContainer::Init();
  float height = 0.0f;
  if (engine::Image* door = _touchedImage.Get()) {
    const engine::SpritePtr& sprite = door->GetSprite();
    height = sprite ? sprite->NativeSize().y : 0.0f;
    // The sprite's own height comes first, and the laid-out height stands in when there is none. A
    // sprite 120 high gives a slide of 120; without a sprite, a door laid out 80 high slides 80.
    if (height <= 0.0f && door->GetRectTransform()) height = door->GetRectTransform()->GetRect().height;
  }
  _moveDistance = {0.0f, height, 0.0f};
  _ready = true;
}

bool CabinetContainer::CheckOverlapped(InteractiveItem& item) {
  // Equal height is refused too: a cabinet 200 high turns away an item of 200 and passes one of
  // 199 on.
  if (!item.Rect() || !_rectTransform ||
      item.Rect()->GetRect().height >= _rectTransform->GetRect().height)
    return false;
  return WorkRoomItemContainer::CheckOverlapped(item);
}

void CabinetContainer::OnOpened() {
  WorkRoomItemContainer::OnOpened();
  // The first state at set-up comes before the slide is known: nothing moves then.
  if (!_ready) return;
  if (engine::Image* door = _touchedImage.Get()) {
    engine::Transform& transform = door->GetTransform();
    // Measured from the initial position, not the current one, so opening twice does not slide the
    // door twice as far.
    transform.SetLocalPosition(_touchedImageInitPosition + _moveDistance);
  }
}

void CabinetContainer::OnClosed() {
  WorkRoomItemContainer::OnClosed();
  if (engine::Image* door = _touchedImage.Get())
    door->GetTransform().SetLocalPosition(_touchedImageInitPosition);
}

// --- drawer ---

bool DrawerContainer::CheckOverlapped(InteractiveItem& item) {
  if (!item.Rect() || !_rectTransform ||
      item.Rect()->GetRect().width >= _rectTransform->GetRect().width)
    return false;
  return WorkRoomItemContainer::CheckOverlapped(item);
}

void DrawerContainer::OnOpened() {
  WorkRoomItemContainer::OnOpened();
  // The tap target changes together with the picture; otherwise the next tap would be tested
  // against the hidden one.
  SetHitTestObject(_drawerOpened.Get());
  if (_drawerOpened) _drawerOpened->SetActive(true);
  if (_drawerClosed) _drawerClosed->SetActive(false);
}

void DrawerContainer::OnClosed() {
  WorkRoomItemContainer::OnClosed();
  SetHitTestObject(_drawerClosed.Get());
  if (_drawerOpened) _drawerOpened->SetActive(false);
  if (_drawerClosed) _drawerClosed->SetActive(true);
}
