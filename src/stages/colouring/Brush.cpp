/*
 * Reports its colour to a callback when its button is tapped; until one is set, a tap does
 * nothing.
 */
#include "stages/colouring/Brush.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void Brush::Init(const BrushData* brushData) {
  if (brushData) {
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(brushData->_sprite);
    _color = brushData->_color;
  }
  // A listener of 0 means none is attached, so calling Init again changes the look without a
  // second callback per tap.
  if (auto* button = GetComponent<engine::Button>(); button && _listener == 0) {
    _listener = button->OnClick().AddListener(this, &Brush::OnTap);
  }
}

void Brush::SetOnSelectedCallback(Tessel::Function<engine::Color> callback) {
  if (callback) _onSelectedCallback = std::move(callback);
}

void Brush::OnTap() {
  if (_onSelectedCallback) _onSelectedCallback(_color);
}

void Brush::OnDestroy() {
  if (auto* button = GetComponent<engine::Button>(); button && _listener != 0)
    button->OnClick().RemoveListener(_listener);
}
