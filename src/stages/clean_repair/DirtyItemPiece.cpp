/*
 * Carries a piece through a level: it is armed, rubbed or tapped, tinted, bounced and then
 * reported finished. Init finds the mask and must come before SetImage, which sizes the picture
 * and sets that mask up; ReadyToClean then picks the tint and, in touch mode, arms the piece.
 * Rubbing ends a level in OnUpdate, while taps end it in IsCleanFinished, and both go through
 * PlayCompletion. _isReadyToClean holds a rubbed level open until the bounce is over, and
 * _isPlayAnimation keeps rubbing out meanwhile.
 */
#include "stages/clean_repair/DirtyItemPiece.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/MonoSingleton.h"
#include "pieces/Fly.h"
#include "pieces/MaskPicture.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/ActingFinger.h"

namespace {
SoundManager* Sounds() { return Tessel::MonoSingleton<SoundManager>::IfExists(); }
ParticleManager* Particles() { return Tessel::MonoSingleton<ParticleManager>::IfExists(); }
}  // namespace

void DirtyItemPiece::Init(bool useButton) {
  _isActive = _isPlayAnimation = _isReadyToClean = _isPointerEnter = _isArrived = false;
  // A bounce left running would later call OnBounceComplete and disarm a piece that has been armed
  // again.
  _tweener.Kill();
  _tweener = {};
  _fly = GetObject().GetComponent<Fly>();
  if (_fly) _fly->SetArriveCallback(Tessel::Function<>(this, &DirtyItemPiece::OnArrived));
  if (useButton) AddTapButton();
  _mask = GetObject().GetComponent<MaskPicture>();
  _stageFinished = nullptr;
}

void DirtyItemPiece::AddTapButton() {
  // One tap button, however often the piece is armed for taps.
  if (!_button) _button = GetObject().GetComponent<engine::Button>();
  if (!_button) _button = &GetObject().AddComponent<engine::Button>();
  // The old listener goes first, otherwise one tap would be counted twice after a second arming.
  if (_buttonListener) _button->OnClick().RemoveListener(_buttonListener);
  _buttonListener = _button->OnClick().AddListener(this, &DirtyItemPiece::OnButtonClick);
  // IsCleanFinished reads a button that is not interactable as a finished piece, so arming has to
  // switch it back on.
  _button->SetInteractable(true);
  _buttonClicks = 0;
}

void DirtyItemPiece::SetImage(engine::SpritePtr sprite) {
  engine::Image* image = GetObject().GetComponent<engine::Image>();
  if (!image) return;
  image->SetSprite(sprite);
  _isActive = true;
  engine::RectTransform* rect = image->GetRectTransform();
  if (sprite && rect) {
    sprite->EnsureTexture();
    glm::vec2 native = sprite->NativeSize();
    const engine::Rect& authored = rect->GetRect();
    // A small picture is shown at its own size; a larger one is shrunk into the slot, keeping
    // its shape so the mask's pixels stay square under the finger.
    if (native.x < authored.width && native.y < authored.height) {
      image->SetNativeSize();
    } else if (native.x > 0 && native.y > 0) {
      // The smaller ratio fits both sides: a 400 by 200 picture in a 200 by 150 slot gives
      // min(0.5, 0.75) = 0.5 and is shown at 200 by 100. At least one side is as large as the slot
      // here, so the factor is at most 1.
      float fit = std::min(authored.width / native.x, authored.height / native.y);
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, native.x * fit);
      rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, native.y * fit);
    }
  }
  if (_mask) _mask->Init();
}

void DirtyItemPiece::ReadyToClean(ECleanStage stage, bool useButton) {
  // Only level three sets this again, so its stars cannot carry over into another level.
  _stageFinished = nullptr;
  bool level = true;
  switch (stage) {
    case ECleanStage::Clean_LV1: _colorToSet = _colorLV1; break;
    case ECleanStage::Clean_LV2: _colorToSet = _colorLV2; break;
    case ECleanStage::Clean_LV3:
      _colorToSet = _colorLV3;
      _stageFinished = Tessel::Function<>(this, &DirtyItemPiece::PlayShineStars);
      break;
    // Other steps keep the last tint and leave the mask as it is; in touch mode the piece is still
    // armed.
    default: level = false; break;
  }
  if (useButton) return;  // tint chosen; finished by taps, the mask as it is
  if (level && _mask) _mask->ReInit();
  _isReadyToClean = true;
}

void DirtyItemPiece::PlayShineStars() {
  if (ParticleManager* particles = Particles()) {
    particles->Play(GetTransform().Position(), EParticleType::FX_ShineStar, &GetObject());
  }
}

void DirtyItemPiece::StartClean() {
  if (_mask) _mask->SetForceStop(false);
}

void DirtyItemPiece::StopClean() {
  if (_mask) _mask->SetForceStop(true);
}

void DirtyItemPiece::OnUpdate(const TouchList& touches) {
  bool cleaning = _isReadyToClean && !touches.empty() && !_isPlayAnimation && _isPointerEnter;
  if (!cleaning) {
    StopRubbing();
    return;
  }
  // The finger that rubs, not a thumb holding the tablet at the edge.
  const std::array<const TouchControlData*, 1> acting{ActingFinger::Of(touches)};
  if (acting[0] && acting[0]->_status == TouchStatus::Down) {
    SoundManager* sounds = Sounds();
    // The IsPlaying test keeps the sound from being started anew on every frame of one rub.
    if (_sound != ESoundType::Unknown && sounds && !sounds->IsPlaying(_sound, &GetObject())) {
      sounds->Play(_sound, &GetObject());
    }
    ParticleManager* particles = Particles();
    if (_particle != EParticleType::Unknown && particles) {
      particles->Play(acting, _particle, &GetObject());
    }
  }
  // Asked on every cleaning frame, whether or not the finger's status is Down, so the level ends
  // on the first such frame that finds enough dirt gone.
  if (_mask && _mask->CleanPercentage(_mask->NeedCleanPercentage())) {
    engine::Image* image = GetObject().GetComponent<engine::Image>();
    if (image) {
      image->SetColor(_colorToSet);
      if (image->GetMaterial()) image->GetMaterial()->SetColor("_Color", _colorToSet);
    }
    StopRubbing();
    PlayCompletion();
  }
}

void DirtyItemPiece::StopRubbing() {
  if (SoundManager* sounds = Sounds(); sounds && _sound != ESoundType::Unknown) {
    if (sounds->IsPlaying(_sound, &GetObject())) sounds->Stop(_sound, &GetObject());
  }
  if (ParticleManager* particles = Particles(); particles && _particle != EParticleType::Unknown) {
    particles->Stop(_particle, &GetObject());
  }
}

void DirtyItemPiece::PlayCompletion() {
  if (SoundManager* sounds = Sounds()) sounds->Play(ESoundType::SFX_Clean_PieceClean, &GetObject());
  if (_stageFinished) {
    // Moved out before the call, so it runs once per level and a callback set during the call is
    // kept.
    Tessel::Function<> finished = std::move(_stageFinished);
    _stageFinished = nullptr;
    finished();
  }
  // From here OnUpdate ignores rubbing, yet _isReadyToClean stays true, so a rubbed level also
  // waits for the bounce.
  _isPlayAnimation = true;
  // Made afresh from the size the piece has now: restarting the first bounce would also bring
  // back the size it had then (a piece shrunk into the washer would grow out of it).
  _tweener.Kill();
  // Added to the present scale: a piece at 1.0 grows to 1.2 in 0.2 seconds and is back at 1.0
  // after 0.4.
  glm::vec3 grow(kBounceScale);
  _tweener = engine::Tweens::Scale(GetTransform(), grow, kBounceSeconds)
                 .SetRelative()
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .SetAutoKill(false)
                 .SetTarget(this)
                 .OnComplete([piece = engine::Ref<DirtyItemPiece>(this)] {
                   if (piece) piece->OnBounceComplete();
                 });
}

void DirtyItemPiece::OnBounceComplete() {
  _isPlayAnimation = false;
  _isReadyToClean = false;
}

// In button mode this question also acts: the call that sees enough taps cleans the piece and
// turns its button off, and later calls return true because of that. The count must be exceeded,
// so with buttonClicks at 2 the third tap finishes the piece; with a negative number taps never
// do.
bool DirtyItemPiece::IsCleanFinished(bool useButton, int buttonClicks) {
  if (!useButton) return !_isReadyToClean;
  if (!_button) return false;
  if (!_button->Interactable()) return true;
  if (buttonClicks >= 0 && _buttonClicks > buttonClicks) {
    CleanImmediate(true);
    _button->SetInteractable(false);
    return true;
  }
  return false;
}

void DirtyItemPiece::CleanImmediate(bool shake) {
  engine::Image* image = GetObject().GetComponent<engine::Image>();
  if (image) {
    image->SetColor(_colorToSet);
    if (image->GetMaterial() && _mask) {
      image->GetMaterial()->SetColor("_Color", _colorToSet);
      _mask->CleanImmediate();
    }
  }
  if (shake) PlayCompletion();
  // Cleared without waiting for the bounce, so a piece cleaned this way counts as finished at
  // once.
  _isReadyToClean = false;
}

void DirtyItemPiece::Move(std::optional<glm::vec2> position) {
  if (_fly) {
    _fly->MoveTo(position);
  } else {
    _isArrived = true;  // nothing would ever report its arrival
  }
}

void DirtyItemPiece::SetSound(ESoundType sound) {
  // Unknown takes the tool's sound away; the old one is stopped while _sound still names it.
  if (sound == ESoundType::Unknown && _sound != ESoundType::Unknown) {
    if (SoundManager* sounds = Sounds()) sounds->Stop(_sound);
  }
  _sound = sound;
}

void DirtyItemPiece::SetParticle(EParticleType particle) {
  if (particle == EParticleType::Unknown && _particle != EParticleType::Unknown) {
    if (ParticleManager* particles = Particles()) particles->Stop(_particle);
  }
  _particle = particle;
}

void DirtyItemPiece::InitIndex() {
  engine::Object* parent = GetObject().Parent();
  if (!parent) return;
  // Collected before anything moves, because SetAsLastSibling reorders the very children being
  // walked. Children A, label, B end up as label, A, B, with A numbered 1 and B numbered 2.
  std::vector<DirtyItemPiece*> pieces;
  for (const auto& child : parent->Children()) {
    if (auto* piece = child->GetComponent<DirtyItemPiece>()) pieces.push_back(piece);
  }
  int k = 0;
  for (DirtyItemPiece* piece : pieces) {
    piece->_index = ++k;
    piece->GetObject().SetAsLastSibling();
    piece->GetObject().SetName("DirtyItemPiece_" + std::to_string(k));
  }
}

void DirtyItemPiece::OnDestroy() {
  _tweener.Kill();
  StopRubbing();
}
