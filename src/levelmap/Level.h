#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Function.h"
#include "modes/CulturalRelic.h"

class RoadmapCar;
class TransitionScene;

// One level button of the road map. It shows its relic's picture, dark until the relic is
// restored, and a badge: a lock while the level cannot be played, its number while it can. A tap
// on a playable level sends the car to it; once the car is there the cover closes and the level
// hands its relic on.
class Level : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Level";
  static void Describe(engine::TypeBuilder<Level>& type) {
    type.Field("_levelID", &Level::_levelID)
        .Field("image", &Level::image)
        .Field("_culturalRelic", &Level::_culturalRelic)
        .Field("_lockBadge", &Level::_lockBadge)
        .Field("_numberBadge", &Level::_numberBadge);
  }

  static constexpr float kShakeDuration = 0.5f;

  ~Level() override;

  void Init(TransitionScene* transitionScene, RoadmapCar* roadmapCar);
  void SetSelectLevelCallback(Tessel::Function<CulturalRelic*> callback);

  // The level's number when its relic is restored (shown in full colour, unlocked); -1 otherwise.
  int CheckUnlocked();
  void Unlocked();
  // Playable as the next level; the picture stays dark.
  void CanPlay();
  void ResetClickState() { _isClicked = false; }

  int LevelID() const { return _levelID; }
  CulturalRelic* GetCulturalRelic() const { return _culturalRelic.Get(); }
  const glm::vec3& LocalPosition() const { return _localPosition; }
  bool IsLocked() const { return _isLocked; }
  bool IsClicked() const { return _isClicked; }
  bool IsShaking() const { return static_cast<bool>(_tweener); }
  engine::Button* GetButton() const;

  // The tap, as the button's click event calls it.
  void OnTap();

 private:
  void ShowBadges();
  void OnCarArrived();
  void OnCoverComplete();
  void KillShake(bool complete);

  int _levelID = -1;
  engine::Ref<engine::Image> image;
  engine::Ref<CulturalRelic> _culturalRelic;
  engine::Ref<engine::Object> _lockBadge;
  engine::Ref<engine::Object> _numberBadge;

  engine::Ref<RoadmapCar> _car;
  engine::Ref<TransitionScene> _transitionScene;
  Tessel::Function<CulturalRelic*> _selectLevelCallback;
  glm::vec3 _localPosition{0.0f};
  engine::Tween _tweener;
  bool _isLocked = true;
  bool _isClicked = false;
  bool _isRestored = false;
  engine::Ref<engine::Button> _listenedButton;
  int _listener = 0;
};
