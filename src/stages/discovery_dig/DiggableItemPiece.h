#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"
#include "pieces/FlyTarget.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One slot where a piece of the relic lies buried. Once the clods over it are gone, taps loosen
// it (its health); then it flies into the mascot's tray on the fixed step and reports itself.
class DiggableItemPiece : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DiggableItemPiece";
  static void Describe(engine::TypeBuilder<DiggableItemPiece>& type) {
    type.Field("_health", &DiggableItemPiece::_health)
        .Field("_flyDuration", &DiggableItemPiece::_flyDuration)
        .Field("_maxSpeed", &DiggableItemPiece::_maxSpeed)
        .Field("_target", &DiggableItemPiece::_target)
        .Field("_cover", &DiggableItemPiece::_cover);
  }

  enum class LittleStateMachine : int {
    ReadyToScale = 0,
    Expand = 1,
    AfterScale = 2,
    ReadyToFly = 3,
    Fly = 4,
    Stop = 5,
    Unknown = 268435455,
  };

  DiggableItemPiece() : Component(engine::Tick::FixedUpdate) {}

  // Empty and invisible until a picture is dealt to it; starts taking taps.
  void Init();
  // Deals a picture to the slot. A picture smaller than the slot both ways keeps its own size.
  void SetImage(engine::SpritePtr picture);
  // Called when the piece has reached its target; an empty one is ignored.
  void SetOnSelectedCallback(Tessel::Function<DiggableItemPiece*> callback);
  FlyTarget* GetFlyTarget() const { return _target.Get(); }
  // The tap: one health less; loose when it has none and no clod covers it.
  void OnTap();

  bool IsActive() const { return _isActive; }
  int Health() const { return _health; }
  LittleStateMachine State() const { return _state; }
  // Still lying in its slot (not loose, not flying).
  bool IsBuried() const { return _state == LittleStateMachine::Unknown && !_loose; }
  engine::Button* GetButton() const;
  engine::RectTransform* GetRect() const { return _transform.Get(); }

 protected:
  void FixedUpdate() override;

 private:
  bool IsCoveredByClod() const;

  int _health = 6;
  float _flyDuration = 1.0f;
  float _maxSpeed = 5000.0f;
  engine::Ref<FlyTarget> _target;
  // The hollow's front lip drawn over the buried piece; hidden once it comes loose.
  engine::Ref<engine::Object> _cover;
  bool _isActive = false;
  Tessel::Function<DiggableItemPiece*> _onSelectedCallback;
  glm::vec2 _currentSpeed{0.0f};
  engine::Ref<engine::RectTransform> _transform;
  LittleStateMachine _state = LittleStateMachine::Unknown;
  bool _loose = false;
  bool _listening = false;
};
