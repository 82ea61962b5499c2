/*
 * Runs a barrier from its first tap to its end. Init shows the picture and hooks the button once;
 * each tap then goes through OnTap, which lowers the health, plays the effects and, at zero,
 * reports and removes the barrier. ForceDestroy takes the same path from zero health. _destroyed
 * guards that ending, so it happens once.
 */
#include "stages/discovery_dig/DestroyableBarrier.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"

namespace {
constexpr int kIceChipsFromHealth = 3;
const engine::Color kPitTint{0.5f, 0.5f, 0.5f, 0.2f};
}  // namespace

engine::Button* DestroyableBarrier::GetButton() const { return GetComponent<engine::Button>(); }

engine::RectTransform* DestroyableBarrier::GetRect() const {
  return engine::RectTransform::Of(GetTransform());
}

void DestroyableBarrier::Init() {
  ShowHealthPicture();
  // Init clears the stone kinds, so SetIsIceStone and SetIsWallStone must be called after it.
  _isIceStone = false;
  _isWallStone = false;
  _destroyed = false;
  engine::Button* button = GetButton();
  if (!button || _listening) return;
  _listening = true;
  // The listener holds a Ref, not a bare pointer, because a pit's object and button outlive this
  // component.
  button->OnClick().AddListener([self = engine::Ref<DestroyableBarrier>(this)] {
    if (DestroyableBarrier* barrier = self.Get()) barrier->OnTap();
  });
}

void DestroyableBarrier::SetOnDestroyedCallback(Tessel::Function<DestroyableBarrier*> callback) {
  if (callback) _onDestroyedCallback = std::move(callback);
}

void DestroyableBarrier::ForceDestroy() {
  // Zero health skips the hit part of OnTap, so there is no hit sound and no chips, only the
  // ending.
  _health = 0;
  OnTap();
}

void DestroyableBarrier::OnTap() {
  // A second tap in the frame it breaks (its object goes at the frame's end) counts for nothing.
  if (_destroyed) return;
  if (_health > 0) {
    --_health;
    if (_soundType != ESoundType::Unknown)
      if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists())
        sounds->Play(_soundType, GetObject().Parent());
    // Runs after the health has dropped: an ice block tapped at 4 is now at 3 and sheds its first
    // chips.
    PlayChips();
    ShowHealthPicture();
  }
  if (_health != 0) return;
  _destroyed = true;
  if (_onDestroyedCallback) {
    // Calls a copy, so the running function survives even if the callback sets a new one.
    Tessel::Function<DestroyableBarrier*> callback = _onDestroyedCallback;
    callback(this);
  }
  engine::Image* image = GetComponent<engine::Image>();
  // Without an image there is nothing to show as a pit, so the object is destroyed instead.
  if (_havePit && image) {
    LeavePit(image);
    return;
  }
  engine::Destroy(&GetObject());
}

void DestroyableBarrier::PlayChips() {
  ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::IfExists();
  if (!particles) return;
  engine::Object* parent = GetObject().Parent();
  const glm::vec3 at = GetTransform().Position();
  if (_isIceStone && _health <= kIceChipsFromHealth)
    particles->Play(at, EParticleType::FX_IceDrop, parent);
  if (_isWallStone) particles->Play(at, EParticleType::FX_WallDrop, parent);
}

void DestroyableBarrier::ShowHealthPicture() {
  engine::Image* image = GetComponent<engine::Image>();
  if (!image) return;
  const engine::SpritePtr* byHealth[] = {nullptr,        nullptr,        &_healthLevel2,
                                         &_healthLevel3, &_healthLevel4, &_healthLevel5,
                                         &_healthLevel6};
  // The range test keeps the index inside the table. Health 0, 1 or above 6, like a level with no
  // picture set, falls back to _healthLevel1.
  const engine::SpritePtr* picture = _health >= 2 && _health <= 6 ? byHealth[_health] : nullptr;
  image->SetSprite(picture && *picture ? *picture : _healthLevel1);
}

void DestroyableBarrier::LeavePit(engine::Image* image) {
  if (_pitPicture) {
    image->SetSprite(_pitPicture);
    image->SetColor(engine::Color::White());
  } else {
    image->SetSprite(nullptr);
    image->SetColor(kPitTint);
  }
  // The pit is scenery: it takes no tap, so a pit over the entrance never hides it.
  image->SetRaycastTarget(false);
  if (engine::Button* button = GetButton()) button->SetInteractable(false);
  if (engine::Object* parent = _parent.Get()) GetObject().SetParent(parent, true);
  // Destroys only this component; the object stays with its image as the pit.
  engine::Destroy(this);
}
