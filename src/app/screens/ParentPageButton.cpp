/*
 * Passes the answer button's events on to the gate: a press is reported when the finger comes
 * down, the digit only when the click completes.
 */
#include "app/screens/ParentPageButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ParentPageButton::Init() {
  auto* button = GetComponent<engine::Button>();
  // The flag keeps a repeated Init from adding a second listener, which would report each click
  // twice.
  if (!button || _listening) return;
  _listening = true;
  engine::Ref<ParentPageButton> self(this);
  button->OnClick().AddListener([self] {
    if (self && self->_clickCallback) self->_clickCallback(self->_number);
  });
}

void ParentPageButton::SetClickCallback(Tessel::Function<int> callback) {
  if (callback) _clickCallback = std::move(callback);
}

void ParentPageButton::SetPressCallback(Tessel::Function<> callback) {
  if (callback) _pressCallback = std::move(callback);
}

void ParentPageButton::OnPointerDown(engine::PointerEventData&) {
  if (_pressCallback) _pressCallback();
}

void ParentPageButton::SetNumberSprite(engine::SpritePtr sprite) {
  // Without a child named "Text" the picture stays as it is.
  engine::Object* text = GetObject().Find("Text");
  if (!text) return;
  if (auto* image = text->GetComponentInChildren<engine::Image>(true))
    image->SetSprite(std::move(sprite));
}
