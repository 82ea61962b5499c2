#pragma once

#include <functional>

#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/Timer.h"
#include "pieces/ECurrentStage.h"
#include "pieces/EParticlePosition.h"
#include "services/EParticleType.h"
#include "services/ESoundType.h"
#include "shell/TouchControlData.h"

// The tool under the finger on every stage. While a finger is held the tool's picture follows
// it, swings (a chop, a dig, a potion's tilt) and plays the tool's sound and effect; when the
// finger is lifted the sound and effect stop after _duration and the picture stays where it was
// last used. A tool being exchanged flies off to the right; a spent tool (flown away, or given
// as spent) is cleared by the next touch and stays gone until the next picture. The potion also
// tints a water picture step by step while it pours.
class ClickAnimation : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ClickAnimation";
  static void Describe(engine::TypeBuilder<ClickAnimation>& type) {
    type.Field("_duration", &ClickAnimation::_duration)
        .Field("_water", &ClickAnimation::_water)
        .Field("_targetColor", &ClickAnimation::_targetColor);
  }

  enum class ShowStage : int {
    NotClicked = 0,  // no finger on the tool
    Clicked = 1,     // a finger is held this frame
    Show = 2,        // shown; the finger may have been lifted
    Unknown = 268435455,
  };
  // Whether the potion's pouring time may advance this frame (the stage answers).
  using ShouldUpdatePotionTimer = std::function<bool()>;

  static constexpr float kFlyawayStep = 50.0f;  // units per frame
  static constexpr float kPotionPourTime = 3.0f;

  ~ClickAnimation() override;

  void Init(bool disappearImmediately, ECurrentStage currentStage, bool playFlyawaySound);
  // The next tool picture, shown from the next held touch; a spent one (needReset) is cleared by
  // the next touch instead. A null picture changes nothing.
  void SetTexture(engine::SpritePtr texture, bool needReset);
  // Hides the tool and stops its effect; the picture is kept for the next touch.
  void ClearTexture();
  // Sends the tool off to the right edge of the screen.
  void Flyaway() { _isFlyaway = true; }
  void OnUpdate(const TouchList& touches);

  bool IsOutOfScreen() const { return _isOutOfScreen; }
  bool IsFlyaway() const { return _isFlyaway; }
  bool NeedReset() const { return _needReset; }
  void SetPlayFlyawaySound(bool play) { _playFlyawaySound = play; }
  // Unknown stops the sound set before; another sound leaves the old one playing.
  void SetSound(ESoundType sound);
  // Unknown stops every effect of the type set before.
  void SetParticle(EParticleType particle);
  void SetParticlePosition(EParticlePosition position);
  Tessel::Timer& PotionTimer() { return _potionTimer; }
  // The object is hidden while the tool is shown; null is ignored.
  void SetObjectNeedDisappear(engine::Object* object);
  void SetShouldUpdatePotionTimer(ShouldUpdatePotionTimer callback) {
    _shouldUpdatePotionTimer = std::move(callback);
  }

  ShowStage Stage() const { return _stage; }
  bool IsPotion() const { return _isPotion; }
  float ColorProgress() const { return _colorProgress; }
  const engine::SpritePtr& Sprite() const { return _sprite; }
  // Whether the tool's picture is on screen now.
  bool IsShown() const;

 protected:
  void OnDestroy() override;

 private:
  void UpdateFlyaway();
  void Show(const TouchList& touches);
  void Linger();
  void Swing();
  void PlaySoundAndEffect(const TouchList& touches);
  void StopSoundAndEffect();
  void TintWater();
  void StartPotion();
  void KillTween();

  float _duration = 0.1f;
  engine::Ref<engine::Image> _water;
  engine::Color _targetColor{0, 0, 0, 0};

  float _colorProgress = -1.0f;
  bool _isDisappearImmediately = false;
  bool _objectNeedDisappear = false;
  engine::Ref<engine::Object> _object;
  bool _needReset = false;
  bool _isOutOfScreen = false;
  bool _isFlyaway = false;
  bool _playFlyawaySound = false;
  bool _isPotion = false;
  bool _isPlayPotion = false;
  bool _isPlayPotionFinished = true;
  ShowStage _stage = ShowStage::Unknown;
  ESoundType _sound = ESoundType::Unknown;
  EParticleType _particle = EParticleType::Unknown;
  ECurrentStage _currentStage = ECurrentStage::Unknown;
  EParticlePosition _particlePosition = EParticlePosition::Unknown;
  Tessel::Timer _timer;
  Tessel::Timer _potionTimer;
  ShouldUpdatePotionTimer _shouldUpdatePotionTimer;
  engine::Ref<engine::RectTransform> _parentTransform;
  engine::SpritePtr _sprite;
  engine::Ref<engine::Image> _image;
  engine::Tween _tweener;
  engine::Color _color{0, 0, 0, 0};
  std::shared_ptr<engine::Material> _waterMaterial;
};
