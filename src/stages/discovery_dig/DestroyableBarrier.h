#pragma once

#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"
#include "services/ESoundType.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One barrier (leaves, an ice block, stones, a clod of earth) broken tap by tap: each tap takes
// one of its health, plays its sound, maybe drops chips, and shows a more broken picture. At no
// health it reports itself destroyed and vanishes, or leaves a faint pit that takes no taps.
class DestroyableBarrier : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DestroyableBarrier";
  static void Describe(engine::TypeBuilder<DestroyableBarrier>& type) {
    type.Field("_health", &DestroyableBarrier::_health)
        .Field("_healthLevel6", &DestroyableBarrier::_healthLevel6)
        .Field("_healthLevel5", &DestroyableBarrier::_healthLevel5)
        .Field("_healthLevel4", &DestroyableBarrier::_healthLevel4)
        .Field("_healthLevel3", &DestroyableBarrier::_healthLevel3)
        .Field("_healthLevel2", &DestroyableBarrier::_healthLevel2)
        .Field("_healthLevel1", &DestroyableBarrier::_healthLevel1)
        .Field("_havePit", &DestroyableBarrier::_havePit)
        .Field("_pitPicture", &DestroyableBarrier::_pitPicture)
        .Field("_parent", &DestroyableBarrier::_parent);
  }

  // Shows the picture for its health and starts taking taps.
  void Init();
  // Called once, when its health runs out; an empty one is ignored.
  void SetOnDestroyedCallback(Tessel::Function<DestroyableBarrier*> callback);
  // Destroyed on the spot, and reported like a normal destruction.
  void ForceDestroy();
  // The tap: one health less, and destroyed at none.
  void OnTap();

  void SetSoundType(ESoundType sound) { _soundType = sound; }
  void SetIsIceStone(bool ice) { _isIceStone = ice; }
  void SetIsWallStone(bool wall) { _isWallStone = wall; }
  // The button that takes its taps, or null.
  engine::Button* GetButton() const;
  engine::RectTransform* GetRect() const;

  int Health() const { return _health; }
  bool IsDestroyed() const { return _destroyed; }

 private:
  void ShowHealthPicture();
  void PlayChips();
  void LeavePit(engine::Image* image);

  int _health = 6;
  engine::SpritePtr _healthLevel6;
  engine::SpritePtr _healthLevel5;
  engine::SpritePtr _healthLevel4;
  engine::SpritePtr _healthLevel3;
  engine::SpritePtr _healthLevel2;
  engine::SpritePtr _healthLevel1;
  bool _havePit = false;
  // The pit's own picture; without one the pit is the barrier's shape, faint and grey.
  engine::SpritePtr _pitPicture;
  engine::Ref<engine::Object> _parent;
  ESoundType _soundType = ESoundType::Unknown;
  Tessel::Function<DestroyableBarrier*> _onDestroyedCallback;
  bool _isIceStone = false;
  bool _isWallStone = false;
  bool _destroyed = false;
  bool _listening = false;
};
