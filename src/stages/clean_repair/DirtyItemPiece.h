#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Function.h"
#include "pieces/Fly.h"
#include "pieces/MaskPicture.h"
#include "services/EParticleType.h"
#include "services/ESoundType.h"
#include "shell/TouchControlData.h"
#include "stages/clean_repair/ECleanStage.h"


// One relic piece on the clean stage. Each frame it decides whether the child is rubbing it,
// plays the tool's rubbing sound and particle, and asks its dirt mask whether the current
// layer is gone; then it takes the level's tint and bounces. In button mode (tweezers, potion)
// it is finished by taps instead, or all at once by the stage.
class DirtyItemPiece : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
 public:
  static constexpr const char* kTypeName = "DirtyItemPiece";
  static void Describe(engine::TypeBuilder<DirtyItemPiece>& type) {
    type.Field("_index", &DirtyItemPiece::_index)
        .Field("_colorLV1", &DirtyItemPiece::_colorLV1)
        .Field("_colorLV2", &DirtyItemPiece::_colorLV2)
        .Field("_colorLV3", &DirtyItemPiece::_colorLV3);
  }

  // The completion bounce: grow by this much and back, twice over its duration.
  static constexpr float kBounceScale = 0.2f;
  static constexpr float kBounceSeconds = 0.2f;

  void Init(bool useButton);
  // Button mode for a piece made in touch mode: a tap button counting from 0.
  void AddTapButton();
  void SetImage(engine::SpritePtr sprite);
  void ReadyToClean(ECleanStage stage, bool useButton);
  void StartClean();
  void StopClean();
  void OnUpdate(const TouchList& touches);
  bool IsCleanFinished(bool useButton, int buttonClicks);
  void CleanImmediate(bool shake);
  bool IsArrived() const { return _isArrived; }
  // Flies to the fly target, or to a world point; a piece that cannot fly counts as arrived.
  void Move(std::optional<glm::vec2> position = std::nullopt);
  void SetSound(ESoundType sound);
  void SetParticle(EParticleType particle);

  // Authoring: numbers every piece under this one's parent in hierarchy order and names it.
  void InitIndex();

  bool IsActive() const { return _isActive; }
  int Index() const { return _index; }
  bool IsReadyToClean() const { return _isReadyToClean; }
  bool IsPlayAnimation() const { return _isPlayAnimation; }
  bool IsPointerEnter() const { return _isPointerEnter; }
  int ButtonClicks() const { return _buttonClicks; }
  engine::Button* GetButton() const { return _button.Get(); }
  MaskPicture* Mask() const { return _mask.Get(); }
  const engine::Color& ColorToSet() const { return _colorToSet; }
  ESoundType Sound() const { return _sound; }
  EParticleType Particle() const { return _particle; }

  void OnPointerEnter(engine::PointerEventData&) override { _isPointerEnter = true; }
  void OnPointerExit(engine::PointerEventData&) override { _isPointerEnter = false; }

 protected:
  void OnDestroy() override;

 private:
  // The tint, the piece-clean sound, the shine stars and the bounce.
  void PlayCompletion();
  void OnBounceComplete();
  void OnArrived() { _isArrived = true; }
  void OnButtonClick() { ++_buttonClicks; }
  void PlayShineStars();
  void StopRubbing();

  bool _isPlayAnimation = false;
  bool _isReadyToClean = false;
  bool _isPointerEnter = false;
  bool _isArrived = false;
  bool _isActive = false;
  int _index = -1;
  engine::Color _colorLV1{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Color _colorLV2{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Color _colorLV3{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Color _colorToSet{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<engine::Button> _button;
  engine::Ref<Fly> _fly;
  engine::Ref<MaskPicture> _mask;
  engine::Tween _tweener;  // the bounce
  int _buttonClicks = -1;
  int _buttonListener = 0;
  ESoundType _sound = ESoundType::Unknown;
  EParticleType _particle = EParticleType::Unknown;
  Tessel::Function<> _stageFinished;
};
