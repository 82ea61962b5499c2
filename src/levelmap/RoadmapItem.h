#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "services/EParticleType.h"
#include "services/ESoundType.h"

namespace engine {
class Button;
class Object;
class SkeletonAnimation;
class TweenAnimation;
}  // namespace engine

// A decorative thing on the road map that answers a tap: a sound, an animation (skeletal, or a
// tween authored on the object) and a particle effect, each when asked for. An effect may also
// play all the time the item is shown.
class RoadmapItem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RoadmapItem";
  static void Describe(engine::TypeBuilder<RoadmapItem>& type) {
    type.Field("_clickPlaySound", &RoadmapItem::_clickPlaySound)
        .Field("_clickPlayAnimation", &RoadmapItem::_clickPlayAnimation)
        .Field("_clickPlayParticle", &RoadmapItem::_clickPlayParticle)
        .Field("_alwaysPlayParticle", &RoadmapItem::_alwaysPlayParticle)
        .Field("_particlePosition", &RoadmapItem::_particlePosition)
        .Field("_particleType", &RoadmapItem::_particleType)
        .Field("_soundType", &RoadmapItem::_soundType)
        .Field("_useTweenAnimation", &RoadmapItem::_useTweenAnimation)
        .Field("_skeletonAnimationName", &RoadmapItem::_skeletonAnimationName);
  }

  ~RoadmapItem() override;

  void Init();
  bool IsInit() const { return _isInit; }
  bool PlaysSoundOnTap() const { return _clickPlaySound; }
  bool PlaysParticleOnTap() const { return _clickPlayParticle; }

  // The tap, as the button's click event calls it.
  void OnTap();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PrepareParticle();
  void StopEffects();
  engine::Object& ParticleParent() const;

  bool _clickPlaySound = false;
  bool _clickPlayAnimation = false;
  bool _clickPlayParticle = false;
  bool _alwaysPlayParticle = false;
  engine::Ref<engine::Object> _particlePosition;
  EParticleType _particleType = EParticleType::Unknown;
  ESoundType _soundType = ESoundType::Unknown;
  bool _useTweenAnimation = false;
  std::string _skeletonAnimationName;

  engine::Ref<engine::SkeletonAnimation> _skeleton;
  engine::Ref<engine::TweenAnimation> _tweenAnimation;
  bool _isInit = false;
  engine::Ref<engine::Button> _button;
  int _listener = 0;
};
