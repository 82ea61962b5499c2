/*
 * Shows the tool picture at the acting finger and runs its swing, sound, particles and, for a
 * potion, the pouring and tinting of water. Init prepares it for a stage, the setters supply
 * picture and effects, and OnUpdate then drives everything. A touch moves the state from
 * NotClicked to Clicked, Show plays the effects and moves on to the Show state, and Linger ends
 * them and returns to NotClicked. A tool flying away bypasses this cycle until it has left the
 * screen; it then counts as spent and waits for SetTexture.
 */
#include "pieces/ClickAnimation.h"

#include <algorithm>
#include <array>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/ActingFinger.h"
#include "shell/UIManager.h"

namespace {

constexpr float kSwingDuration = 0.2f;
constexpr float kPotionTiltDuration = 0.5f;
constexpr float kPotionTilt = 90.0f;
constexpr const char* kTint = "_Color";

// Either manager may be absent, so each use checks for null and goes without sound or particles.
SoundManager* Sounds() { return Tessel::MonoSingleton<SoundManager>::IfExists(); }
ParticleManager* Particles() { return Tessel::MonoSingleton<ParticleManager>::IfExists(); }

// Without a UIManager the width is taken as 1920, which gives 960.
float HalfReferenceWidth() {
  UIManager* ui = Tessel::MonoSingleton<UIManager>::IfExists();
  return (ui ? ui->ReferenceSize().x : 1920.0f) * 0.5f;
}

}  // namespace

// The tweens are made with auto-kill off and act on this transform, so they have to be ended by
// hand.
ClickAnimation::~ClickAnimation() { _tweener.Kill(); }

// Resets the state for a new stage. The picture, the sound and the object to hide are not touched
// here and keep their earlier values.
void ClickAnimation::Init(bool disappearImmediately, ECurrentStage currentStage,
                          bool playFlyawaySound) {
  _timer.Reset();
  _timer.SetTime(_duration);
  _isDisappearImmediately = disappearImmediately;
  _colorProgress = 0;
  _isPotion = _isPlayPotion = _needReset = _isOutOfScreen = _isFlyaway = false;
  // True means that no tilt is pending; StartPotion sets it to false to demand one.
  _isPlayPotionFinished = true;
  _stage = ShowStage::NotClicked;
  _particle = EParticleType::Unknown;
  _currentStage = currentStage;
  _playFlyawaySound = playFlyawaySound;
  _shouldUpdatePotionTimer = nullptr;
  _image = GetComponent<engine::Image>();
  if (engine::Image* image = _image.Get()) {
    // Alpha 0 keeps the image invisible until Show has a picture to draw.
    image->SetColor({1, 1, 1, 0});
    // The tool is drawn over the stage but never takes a tap meant for what lies under it.
    image->SetRaycastTarget(false);
  }
  engine::Object* parent = GetObject().Parent();
  _parentTransform = parent ? engine::RectTransform::Of(parent->GetTransform()) : nullptr;
  // Swing builds a tween only when there is none, so the old one must go for the new stage to get
  // its own angle and pivot.
  KillTween();
  GetObject().SetAsLastSibling();
}

// Only stores the picture; Show puts it on the image at the next touch. A null picture is ignored
// and the former one stays. With needReset the next touch clears the tool instead of using it.
void ClickAnimation::SetTexture(engine::SpritePtr texture, bool needReset) {
  if (!texture) return;
  _sprite = std::move(texture);
  _needReset = needReset;
  // A new tool is back in play: it is no longer the one that flew off the screen.
  _isOutOfScreen = false;
  if (engine::Image* image = _image.Get()) image->SetPreserveAspect(true);
}

void ClickAnimation::ClearTexture() {
  _timer.Reset();
  if (engine::Image* image = _image.Get()) {
    image->SetSprite(nullptr);
    image->SetColor(engine::Color::Clear());
  }
  _colorProgress = 0;
  // The object is let go without being activated, so one that Show has hidden stays hidden.
  _object = nullptr;
  _objectNeedDisappear = false;
  _isPlayPotionFinished = true;
  _isPotion = _isPlayPotion = false;
  _shouldUpdatePotionTimer = nullptr;
  _stage = ShowStage::NotClicked;
  if (_particle != EParticleType::Unknown)
    if (ParticleManager* particles = Particles()) particles->Stop(_particle);
}

bool ClickAnimation::IsShown() const {
  const engine::Image* image = _image.Get();
  return image && image->GetSprite() && image->GetColor().a > 0;
}

void ClickAnimation::SetSound(ESoundType sound) {
  // The old sound must be stopped before the field is overwritten, as nothing else here remembers
  // which one was playing.
  if (sound == ESoundType::Unknown && _sound != ESoundType::Unknown)
    if (SoundManager* sounds = Sounds()) sounds->Stop(_sound);
  _sound = sound;
}

void ClickAnimation::SetParticle(EParticleType particle) {
  if (particle == EParticleType::Unknown && _particle != EParticleType::Unknown)
    if (ParticleManager* particles = Particles()) particles->Stop(_particle);
  _particle = particle;
}

void ClickAnimation::SetParticlePosition(EParticlePosition position) {
  // Cleared first, so that moving from the potion to another position also ends potion mode.
  _isPotion = false;
  if (engine::Image* image = _image.Get())
    if (engine::RectTransform* rect = image->GetRectTransform()) rect->SetPivot(PivotOf(position));
  if (position == EParticlePosition::Potion) StartPotion();
  _particlePosition = position;
}

// Arms the potion: with the finished flag false, Swing must tilt the bottle before Show lets the
// pouring begin.
void ClickAnimation::StartPotion() {
  _isPotion = true;
  _isPlayPotionFinished = false;
  _potionTimer.Reset();
  _potionTimer.SetTime(kPotionPourTime);
  _colorProgress = 0;
  engine::Image* water = _water.Get();
  // Without water or a material the potion still tilts and pours; only the tint is left out.
  if (!water || !water->GetMaterial()) return;
  // The water's own material, so the tint shows on this picture alone.
  if (!_waterMaterial) {
    _waterMaterial = std::make_shared<engine::Material>(*water->GetMaterial());
    water->SetMaterial(_waterMaterial);
  }
  // The starting tint is also the one OnDestroy puts back. The target takes over its alpha, so the
  // blend changes the colour but not the transparency.
  _color = _waterMaterial->GetColor(kTint, engine::Color::White());
  _targetColor.a = _color.a;
}

void ClickAnimation::SetObjectNeedDisappear(engine::Object* object) {
  if (!object) return;
  _object = object;
  _objectNeedDisappear = true;
}

void ClickAnimation::OnUpdate(const TouchList& touches) {
  if (_stage == ShowStage::Unknown) return;
  // While the tool flies, touches are not looked at.
  if (_isFlyaway && !_isOutOfScreen) {
    UpdateFlyaway();
    return;
  }
  bool touched = !touches.empty() && touches.front();
  // The tool goes to the finger that acts, not to a thumb holding the tablet at the edge.
  const TouchControlData* acting = ActingFinger::Of(touches);
  // A spent tool is not brought back under the finger: it waits, cleared, for its successor.
  if (acting && acting->_status == TouchStatus::Down && !_needReset && !_isOutOfScreen) {
    // As long as the acting finger's status is Down, each update comes through here and on to
    // Show. Linger is thus reached only at an update without such a finger.
    _stage = ShowStage::Clicked;
    glm::vec2 local{0.0f};
    if (engine::RectTransform* parent = _parentTransform.Get())
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *parent, glm::vec2(acting->_position), &local);
    GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
  }
  // Any first touch clears a spent tool, not just the acting finger. This comes before the switch
  // because ClearTexture sets the state to NotClicked, which the switch then handles in the same
  // update.
  if (touched && _needReset) ClearTexture();
  switch (_stage) {
    case ShowStage::Show:
      Linger();
      break;
    case ShowStage::Clicked:
      Show(touches);
      break;
    case ShowStage::NotClicked:
      if (_objectNeedDisappear)
        if (engine::Object* object = _object.Get()) object->SetActive(true);
      if (_isPotion && _tweener.IsPlaying()) _tweener.Pause();
      break;
    case ShowStage::Unknown:
      break;
  }
}

void ClickAnimation::UpdateFlyaway() {
  engine::Transform& transform = GetTransform();
  glm::vec3 position = transform.LocalPosition();
  float halfWidth = 0;
  if (const engine::Image* image = _image.Get())
    if (const engine::RectTransform* rect = image->GetRectTransform())
      halfWidth = rect->GetRect().width * 0.5f;
  // The tool is gone once its left edge passes the right border, for a centred pivot: with a half
  // width of 960 and a picture 200 wide, when x exceeds 1060.
  if (position.x - halfWidth > HalfReferenceWidth()) {
    _isOutOfScreen = true;
    _isFlyaway = false;
    _needReset = true;
    if (_playFlyawaySound)
      if (SoundManager* sounds = Sounds()) sounds->Stop(ESoundType::SFX_Clean_ToolChange);
  }
  // The flag is tested again because the block above may just have cleared it; otherwise the sound
  // stopped there would start anew.
  if (_playFlyawaySound && _isFlyaway)
    if (SoundManager* sounds = Sounds()) sounds->Play(ESoundType::SFX_Clean_ToolChange);
  position.x += kFlyawayStep;
  transform.SetLocalPosition(position);
}

// Ends the effects after a touch, at once for a potion and after the timer for other tools. The
// picture itself stays until ClearTexture.
void ClickAnimation::Linger() {
  if (_isPotion) {
    _potionTimer.Reset();
    StopSoundAndEffect();
    if (_tweener) {
      // The tilt is relative, so the bottle must be set upright before the tween is dropped;
      // otherwise the next tilt would go from 90 to 180 degrees.
      _tweener.Rewind();
      _tweener.Kill();
    }
    _tweener = engine::Tween();
    // Both flags false is the state in which Swing starts a new tilt.
    _isPlayPotion = _isPlayPotionFinished = false;
  } else {
    _timer.Update(engine::Time::DeltaTime());
    if (!_timer.OutOfTime() && !_isDisappearImmediately) return;
    _timer.Reset();
    StopSoundAndEffect();
  }
  _stage = ShowStage::NotClicked;
}

void ClickAnimation::Show(const TouchList& touches) {
  // Restarts the linger time, so it counts from the last update in which the tool was used.
  _timer.Reset();
  if (engine::Image* image = _image.Get()) {
    // Until the stage gives a picture there is no tool to draw (an image without a picture
    // would show as a white square).
    if (_sprite) {
      image->SetSprite(_sprite);
      image->SetColor(engine::Color::White());
    }
  }
  // The object is hidden while the tool is at work; the NotClicked case in OnUpdate activates it
  // again.
  if (_objectNeedDisappear)
    if (engine::Object* object = _object.Get()) object->SetActive(false);
  if (_currentStage != ECurrentStage::Unknown) Swing();
  if (!_isPotion) {
    PlaySoundAndEffect(touches);
  } else if (_isPlayPotionFinished) {
    // Pouring time passes only while the callback agrees. Without a callback the timer stands
    // still, and so does the tint.
    if (_shouldUpdatePotionTimer && _shouldUpdatePotionTimer())
      _potionTimer.Update(engine::Time::DeltaTime());
    PlaySoundAndEffect(touches);
  }
  TintWater();
  _stage = ShowStage::Show;
}

// Builds the stage's tween at first use and restarts it later. A potion's tween is restarted only
// when a tilt is pending, so a bottle that is already tilting or pouring is not disturbed.
void ClickAnimation::Swing() {
  if (_tweener) {
    if (!_isPotion) {
      _tweener.Restart();
    } else if (!_isPlayPotion && !_isPlayPotionFinished) {
      _isPlayPotion = true;
      _tweener.Restart();
    }
    return;
  }
  engine::Transform& transform = GetTransform();
  engine::RectTransform* rect = engine::RectTransform::Of(transform);
  float degrees = 0;
  switch (_currentStage) {
    case ECurrentStage::Discovery:
      // The pivot is the point the picture turns about, so each stage sets its own before the
      // rotation starts.
      if (rect) rect->SetPivot({0.2f, 0.2f});
      degrees = 120.0f;
      break;
    case ECurrentStage::Dig:
      if (rect) rect->SetPivot({0.38f, 0.4f});
      degrees = -30.0f;
      break;
    case ECurrentStage::Clean:
      // In this stage only a potion moves, and only when its tilt is pending and not yet running.
      if (!_isPotion || _isPlayPotion || _isPlayPotionFinished) return;
      _isPlayPotion = true;
      _tweener = engine::Tweens::Rotate(transform, kPotionTilt, kPotionTiltDuration)
                     .SetRelative()
                     .SetAutoKill(false)
                     .SetTarget(&transform)
                     .OnComplete([self = engine::Ref<ClickAnimation>(this)] {
                       // The callback holds a Ref instead of a plain pointer, so it can tell when
                       // the tool was destroyed before the tilt ended.
                       ClickAnimation* tool = self.Get();
                       if (!tool) return;
                       // The bottle stays tilted and pours.
                       tool->_tweener.Pause();
                       tool->_isPlayPotion = false;
                       tool->_isPlayPotionFinished = true;
                     });
      return;
    default:
      return;
  }
  // Two yoyo loops go out and back, 0.2 seconds each, so the swing takes 0.4 seconds and ends at
  // its starting angle. Auto-kill is off so that the finished tween can be restarted.
  _tweener = engine::Tweens::Rotate(transform, degrees, kSwingDuration)
                 .SetRelative()
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .SetAutoKill(false)
                 .SetTarget(&transform);
}

void ClickAnimation::PlaySoundAndEffect(const TouchList& touches) {
  if (_sound != ESoundType::Unknown)
    if (SoundManager* sounds = Sounds()) sounds->Play(_sound);
  if (_particle != EParticleType::Unknown)
    if (ParticleManager* particles = Particles()) {
      // Play takes a list, so the one finger that acts is wrapped in an array; the other touches
      // are not passed on.
      const std::array<const TouchControlData*, 1> acting{ActingFinger::Of(touches)};
      particles->Play(acting, _particle, GetObject().Parent());
    }
}

// The chosen sound and particle stay set, so the next Show can play them again.
void ClickAnimation::StopSoundAndEffect() {
  if (_sound != ESoundType::Unknown)
    if (SoundManager* sounds = Sounds()) sounds->Stop(_sound);
  if (_particle != EParticleType::Unknown)
    if (ParticleManager* particles = Particles()) particles->Stop(_particle);
}

void ClickAnimation::TintWater() {
  if (!_isPotion || !_waterMaterial || !_water) return;
  // The maximum keeps the water from turning back when Linger resets the timer: after a pour that
  // reached 0.4, a new one at 0.1 still shows 0.4.
  _colorProgress = std::max(_colorProgress, _potionTimer.GetNormalizedTime());
  _waterMaterial->SetColor(kTint, engine::Color::Lerp(_color, _targetColor, _colorProgress));
}

void ClickAnimation::KillTween() {
  _tweener.Kill();
  // The empty tween is what tells Swing to build a new one.
  _tweener = engine::Tween();
}

// Ends what could outlast the tool: its effects, the tint on the water's material and the tween on
// its transform.
void ClickAnimation::OnDestroy() {
  StopSoundAndEffect();
  if (_isPotion && _waterMaterial) _waterMaterial->SetColor(kTint, _color);
  KillTween();
}
