/*
 * Passes taps on the entrance to the stage's callback and swaps in the found picture if one is
 * set. Repeated Init calls add just one listener, which reads the callback at tap time, so a later
 * SetOnClickCallBack still takes effect.
 */
#include "stages/discovery_dig/Entrance.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

engine::Button* Entrance::GetButton() const { return GetComponent<engine::Button>(); }

void Entrance::Init() {
  engine::Button* button = GetButton();
  if (!button || _listening) return;
  _listening = true;
  button->OnClick().AddListener([self = engine::Ref<Entrance>(this)] {
    Entrance* entrance = self.Get();
    if (!entrance || !entrance->_onClickCallBack) return;
    // Calls a copy, so the handler may replace the stored callback.
    Tessel::Function<> callback = entrance->_onClickCallBack;
    callback();
  });
}

void Entrance::SetOnClickCallBack(Tessel::Function<> callback) {
  if (callback) _onClickCallBack = std::move(callback);
}

void Entrance::ShowFound() {
  if (!_foundPicture) return;
  if (engine::Image* image = GetComponent<engine::Image>()) image->SetSprite(_foundPicture);
}
