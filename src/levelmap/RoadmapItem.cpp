/*
 * Plays a map item's effects, any mix of sound, animation and particles, when it is tapped, or
 * keeps its particles running while it is shown. Init looks up what the authored flags ask for and
 * switches off flags that have no sound or particle type, so the later code need only test the
 * flags. After that OnEnable and OnDisable form a pair: hiding the item stops its effects, and
 * showing it restarts the lasting ones. Both do nothing before Init has finished.
 */
#include "levelmap/RoadmapItem.h"

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"

RoadmapItem::~RoadmapItem() {
  if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(_listener);
}

void RoadmapItem::Init() {
  if (_isInit) return;
  if (_clickPlayAnimation) {
    // Only one of the two is looked up. OnTap and StopEffects try the tween first and turn to the
    // skeleton when there is none.
    if (_useTweenAnimation) {
      _tweenAnimation = GetObject().GetComponent<engine::TweenAnimation>();
    } else {
      _skeleton = GetObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    }
  }
  if (_clickPlaySound && _soundType == ESoundType::Unknown) _clickPlaySound = false;
  if (_clickPlayParticle || _alwaysPlayParticle) PrepareParticle();
  // An item without a button is allowed: it cannot be tapped, but its lasting particles still
  // play.
  if (engine::Button* button = GetObject().GetComponent<engine::Button>()) {
    _button = button;
    _listener = button->OnClick().AddListener([self = engine::Ref<RoadmapItem>(this)] {
      if (RoadmapItem* item = self.Get()) item->OnTap();
    });
    button->SetTransition(engine::Selectable::Transition::None);
  }
  _isInit = true;
}

// Play and Stop both use this object, so an effect is stopped under the same parent it was started
// with.
engine::Object& RoadmapItem::ParticleParent() const {
  return _particlePosition ? *_particlePosition.Get() : GetObject();
}

// Runs from Init and again on each later enabling, because hiding the item stops the particles.
// With no particle type both flags go off for good.
void RoadmapItem::PrepareParticle() {
  if (_particleType == EParticleType::Unknown) {
    _clickPlayParticle = false;
    _alwaysPlayParticle = false;
    return;
  }
  if (!_alwaysPlayParticle) return;
  // Lasting particles rule out the tap's own, which would start the same effect a second time.
  _clickPlayParticle = false;
  if (ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::IfExists())
    particles->Play(ParticleParent().GetTransform().Position(), _particleType, &ParticleParent());
}

void RoadmapItem::OnTap() {
  if (SoundManager* sound = Tessel::MonoSingleton<SoundManager>::IfExists(); sound && _clickPlaySound) {
    // Quick taps do not restart a sound this item is still playing, whereas the animation below
    // starts over with each tap.
    if (!sound->IsPlaying(_soundType, &GetObject())) sound->Play(_soundType, &GetObject());
  }
  if (_clickPlayAnimation) {
    if (engine::TweenAnimation* tween = _tweenAnimation.Get()) {
      tween->Restart();
    } else if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) {
      if (engine::AnimationState* state = skeleton->GetAnimationState()) {
        state->SetAnimation(0, _skeletonAnimationName, false);
        // Then back to what it was doing before the tap.
        if (!skeleton->InitialAnimation().empty())
          state->AddAnimation(0, skeleton->InitialAnimation(), skeleton->InitialAnimationLoops(), 0);
      }
    }
  }
  if (ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::IfExists(); particles && _clickPlayParticle)
    particles->Play(ParticleParent().GetTransform().Position(), _particleType, &ParticleParent());
}

void RoadmapItem::OnEnable() {
  // The first enabling may come before Init, which starts the lasting particles itself.
  if (!_isInit) return;
  PrepareParticle();
  // Hidden, the skeleton was let go of its animation: shown again, it takes up its idle one.
  if (engine::SkeletonAnimation* skeleton = _skeleton.Get())
    if (engine::AnimationState* state = skeleton->GetAnimationState();
        state && !skeleton->InitialAnimation().empty())
      state->SetAnimation(0, skeleton->InitialAnimation(), skeleton->InitialAnimationLoops());
}

void RoadmapItem::OnDisable() {
  if (_isInit) StopEffects();
}

void RoadmapItem::StopEffects() {
  if (SoundManager* sound = Tessel::MonoSingleton<SoundManager>::IfExists(); sound && _clickPlaySound)
    sound->Stop(_soundType, &GetObject());
  if (engine::TweenAnimation* tween = _tweenAnimation.Get()) {
    // Back to the start of the tween, so an item hidden halfway through does not reappear in a
    // half-moved pose.
    tween->Rewind();
  } else if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) {
    if (engine::AnimationState* state = skeleton->GetAnimationState())
      state->SetEmptyAnimation(0, 0.1f);
  }
  if (ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::IfExists();
      particles && (_clickPlayParticle || _alwaysPlayParticle))
    particles->Stop(_particleType, &ParticleParent());
}
