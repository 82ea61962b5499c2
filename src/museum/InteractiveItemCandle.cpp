/*
 * Adds a flame to an item that can be anchored. Each click switches it on or off with a sound and
 * a particle effect, and UpdateRenderLayer keeps the flame's canvas just above the one it is
 * given.
 */
#include "museum/InteractiveItemCandle.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/ui/Canvas.h"
#include "museum/RoomServices.h"

void InteractiveItemCandle::Init() {
  AnchoredInteractiveItem::Init();
  _isFlameActive = false;
}

void InteractiveItemCandle::OnClick() {
  AnchoredInteractiveItem::OnClick();
  // Play and stop must use the same object, which is the item itself when no flame position is
  // set.
  engine::Object& flameAt = _particlePosition ? *_particlePosition : GetObject();
  if (_isFlameActive) {
    room::PlaySound(ESoundType::SFX_Home_CandleOff);
    room::StopEffect(EParticleType::FX_Candlefire, flameAt);
  } else {
    room::PlaySound(ESoundType::SFX_Home_CandleOn);
    room::PlayEffect(flameAt.GetTransform().Position(), EParticleType::FX_Candlefire, flameAt);
  }
  _isFlameActive = !_isFlameActive;
}

void InteractiveItemCandle::UpdateRenderLayer(engine::Canvas& canvas) {
  if (!_isFlameActive) return;
  auto* flame = GetObject().GetComponentInChildren<engine::ParticleGraphic>();
  if (!flame) return;
  auto* flameCanvas = flame->GetComponent<engine::Canvas>();
  if (!flameCanvas) return;
  flameCanvas->SetSortingLayerName(canvas.SortingLayerName());
  // A canvas at order 5 puts the flame at 6, in front of it.
  flameCanvas->SetSortingOrder(canvas.SortingOrder() + 1);
}
