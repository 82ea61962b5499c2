#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "framework/Timer.h"
#include "museum/ITriggerMethods.h"
#include "pieces/Dragable.h"
#include "services/IRenderLayerItem.h"

class InteractiveItemTrigger;
class RenderLayerController;

namespace engine {
class ScrollRect;

}

// Everything the child can pick up in the museum room. Held, it floats a little above the
// finger and grows; let go, it finds the surface below it (or a container that takes it) and
// hops onto it, shrinking back, and lands with a sound. Let go in the room's exit zone, it is
// sent to one of the return points.
class InteractiveItem : public Dragable, public virtual ITriggerMethods, public IRenderLayerItem {
 public:
  static constexpr const char* kTypeName = "InteractiveItem";
  static void Describe(engine::TypeBuilder<InteractiveItem>& type);

  // The smallest duration used where the authored one would divide by zero.
  static constexpr float kMinDuration = 0.01f;
  // A surface closer than this below the item gets the low hop.
  static constexpr float kHighLandingDistance = 1.0f;

  void Init() override;
  void OnSelect() override;
  void OnRelease() override;
  void OnUpdate(const TouchList& touches) override;

  // Hidden (an unrestored relic): the room does not update it.
  virtual bool IsLocked() const;
  void UpdateRenderLayer(engine::Canvas& canvas) override { (void)canvas; }
  // The triggers this item reacts to, every frame; nothing by default.
  virtual void CheckTrigger() {}

  bool IsSelected() const override { return Dragable::IsSelected(); }
  float RestingLocalY() const override { return _initPosition.y; }

  const glm::vec3& TargetPosition() const { return _initPosition; }
  void SetTargetPosition(const glm::vec3& position) { _initPosition = position; }
  // The resting place becomes the world point seen from the item's home parent.
  void GenerateTargetPosition(const glm::vec3& worldPoint);
  void ResetPosition();
  engine::RectTransform* Rect() const { return _rectTransform.Get(); }
  const glm::vec3& LocalScale() const { return _localScale; }
  engine::Object* HomeParent() const { return _parent.Get(); }
  engine::Image* ItemImage() const { return _itemImage.Get(); }
  // Each keeps the first value set.
  void SetExitToCheck(engine::RectTransform* exit);
  void SetExitList(const std::vector<engine::Ref<engine::RectTransform>>* exitList);
  bool HasExit() const { return _exit != nullptr; }

  // The landing chosen by the last let-go (for the render order and tests).
  float JumpPowerRelease() const { return _jumpPowerRelease; }
  float JumpDuration() const { return _jumpDuration; }
  float JumpPower() const { return _jumpPower; }
  bool OverlapContainer() const { return _overlapContainer; }
  bool IsLanding() const { return _sequence.IsActive() || _bounce.IsActive(); }
  RenderLayerController* LayerController() const;

 protected:
  void OnEnable() override { _onEnable = true; }
  void OnDisable() override;
  void OnDestroy() override;

  // Puts the item back under its home parent, drawn in its own order again.
  void ReleaseToHome();
  // Sends a landing place inside the exit zone to a return point, then raises it by the release
  // offset.
  glm::vec3 CheckPosition(glm::vec3 target) const;
  // Scrolling of the room stays off while an item is held.
  void SetScrolling(bool on) const;
  // Ends a running landing at its target without its callbacks.
  void CompleteLanding();
  // The number of touches of this frame.
  size_t TouchCount() const { return _touchs ? _touchs->size() : 0; }

  float _clickOffsetY = 30.0f;
  float _clickScaleOffset = 0.2f;
  float _pickupDuration = 0.1f;
  float _releaseOffsetY = 20.0f;
  float _jumpPowerReleaseHigh = 130.0f;
  float _jumpPowerReleaseLow = 35.0f;
  float _scaleDurationRelease = 0.35f;
  float _jumpDurationHigh = 0.35f;
  float _jumpDurationLow = 0.35f;
  float _jumpPowerHigh = 50.0f;
  float _jumpPowerLow = 10.0f;
  float _bounceDuration = 0.35f;
  engine::Ref<engine::Image> _itemImage;
  std::vector<engine::Ref<InteractiveItemTrigger>> _itemTriggerList;
  engine::Sequence _sequence;
  Tessel::Timer _timer;
  glm::vec3 _localScale{1.0f};
  engine::Ref<engine::RectTransform> _exit;
  const std::vector<engine::Ref<engine::RectTransform>>* _exitList = nullptr;
  engine::Ref<engine::Object> _parent;
  float _jumpPowerRelease = 35.0f;
  float _jumpDuration = 0.0f;
  bool _overlapContainer = false;
  float _jumpPower = 0.0f;
  bool _onEnable = false;

 private:
  void StartLanding(const glm::vec3& target);
  void Bounce();
  // The first hit of the downward ray that decides the let-go: a container that takes the item
  // (null returned, _overlapContainer set) or a surface; skips the item's own colliders.
  const engine::RaycastHit2D* FindSurface(const std::vector<engine::RaycastHit2D>& hits,
                                          bool& released);

  // The hop after landing, made when the landing ends so it starts from where the item is.
  engine::Sequence _bounce;
  std::vector<engine::RaycastHit2D> _hits;
};
