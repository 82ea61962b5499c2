/*
 * Carries an item from pick-up to landing. While it is selected, OnUpdate raises the offset and
 * scale with the pick-up timer. OnRelease casts a ray downward, looks for a surface or a
 * container, and fixes the target and hop sizes; StartLanding then runs the jump, whose callback
 * starts Bounce. _initPosition holds the resting place, and CompleteLanding clears old tweens
 * before the item is held, lands again, is disabled or is destroyed.
 */
#include "museum/InteractiveItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "framework/RectUtility.h"
#include "museum/InteractiveItemContainer.h"
#include "museum/InteractiveItemTrigger.h"
#include "museum/RoomServices.h"
#include "services/RenderLayerController.h"

void InteractiveItem::Describe(engine::TypeBuilder<InteractiveItem>& type) {
  type.Inherit<Dragable>()
      .Field("_clickOffsetY", &InteractiveItem::_clickOffsetY)
      .Field("_clickScaleOffset", &InteractiveItem::_clickScaleOffset)
      .Field("_pickupDuration", &InteractiveItem::_pickupDuration)
      .Field("_releaseOffsetY", &InteractiveItem::_releaseOffsetY)
      .Field("_jumpPowerReleaseHigh", &InteractiveItem::_jumpPowerReleaseHigh)
      .Field("_jumpPowerReleaseLow", &InteractiveItem::_jumpPowerReleaseLow)
      .Field("_scaleDurationRelease", &InteractiveItem::_scaleDurationRelease)
      .Field("_jumpDurationHigh", &InteractiveItem::_jumpDurationHigh)
      .Field("_jumpDurationLow", &InteractiveItem::_jumpDurationLow)
      .Field("_jumpPowerHigh", &InteractiveItem::_jumpPowerHigh)
      .Field("_jumpPowerLow", &InteractiveItem::_jumpPowerLow)
      .Field("_bounceDuration", &InteractiveItem::_bounceDuration)
      .Field("_itemImage", &InteractiveItem::_itemImage)
      .Field("_itemTriggerList", &InteractiveItem::_itemTriggerList);
}

void InteractiveItem::Init() {
  Dragable::Init();
  engine::Tweens::Init();
  // Whatever parent the item has now counts as home, so Init must run before the item is moved
  // into a holder or container.
  _parent = GetObject().Parent();
  _sequence = {};
  _bounce = {};
  _jumpPower = 0.0f;
  _jumpDuration = 0.0f;
  // The held growth is added to this scale and the landing returns to it, so it must be read while
  // the item is at its normal size.
  _localScale = GetTransform().LocalScale();
  if (!_itemImage) _itemImage = GetComponent<engine::Image>();
  // Authored durations of zero would divide the lift and the flower's turn.
  _pickupDuration = std::max(_pickupDuration, kMinDuration);
  _jumpDurationHigh = std::max(_jumpDurationHigh, kMinDuration);
  _jumpDurationLow = std::max(_jumpDurationLow, kMinDuration);
  _onEnable = GetObject().ActiveInHierarchy() && Enabled();
}

bool InteractiveItem::IsLocked() const { return !GetObject().ActiveSelf(); }

RenderLayerController* InteractiveItem::LayerController() const {
  return GetComponent<RenderLayerController>();
}

void InteractiveItem::SetExitToCheck(engine::RectTransform* exit) {
  if (!_exit) _exit = exit;
}

void InteractiveItem::SetExitList(const std::vector<engine::Ref<engine::RectTransform>>* exitList) {
  if (!_exitList) _exitList = exitList;
}

void InteractiveItem::GenerateTargetPosition(const glm::vec3& worldPoint) {
  engine::Object* home = _parent.Get();
  _initPosition = home ? home->GetTransform().InverseTransformPoint(worldPoint) : worldPoint;
}

void InteractiveItem::ResetPosition() {
  if (_rectTransform) GetTransform().SetLocalPosition(_initPosition);
}

void InteractiveItem::OnUpdate(const TouchList& touches) {
  Dragable::OnUpdate(touches);
  if (IsSelected()) {
    _timer.Update(engine::Time::DeltaTime());
    float k = _timer.GetNormalizedTime();
    // At k = 0.5 the default settings give an offset of 15 and add 0.1 to each scale axis. The
    // growth is added, not multiplied, so a small item grows by a larger share.
    _clickOffset = {0.0f, _clickOffsetY * k, 0.0f};
    GetTransform().SetLocalScale(_localScale + glm::vec3(1.0f) * (_clickScaleOffset * k));
  }
  CheckTrigger();
}

void InteractiveItem::SetScrolling(bool on) const {
  engine::Object* parent = GetObject().Parent();
  if (!parent) return;
  if (auto* scroll = parent->GetComponentInParent<engine::ScrollRect>()) {
    // Ends any glide still under way, so the room does not carry on moving under the held item.
    if (!on) scroll->StopMovement();
    scroll->SetEnabled(on);
  }
}

void InteractiveItem::CompleteLanding() {
  // Kill covers a tween that is still active after completing. The skipped callback is what plays
  // the landing sound and creates the bounce, so neither starts from here.
  if (_sequence.IsActive()) _sequence.Complete(false);
  if (_sequence.IsActive()) _sequence.Kill();
  _sequence = {};
  if (_bounce.IsActive()) _bounce.Complete(false);
  if (_bounce.IsActive()) _bounce.Kill();
  _bounce = {};
}

void InteractiveItem::OnSelect() {
  SetScrolling(false);
  if (!room::IsSoundPlayingOn(ESoundType::SFX_Home_PickUp, GetObject()))
    room::PlaySoundOn(ESoundType::SFX_Home_PickUp, GetObject());
  // A hop still running would go on moving and scaling the item against the drag.
  CompleteLanding();
  _timer.SetTime(_pickupDuration);
  _timer.Reset();
}

void InteractiveItem::ReleaseToHome() {
  if (RenderLayerController* layer = LayerController()) layer->SetControlState(true);
  if (engine::Object* home = _parent.Get(); home && GetObject().Parent() != home)
    GetObject().SetParent(home, true);
}

// Goes through the hits in the order given. One without a container component ends the search as
// the surface, while a container that refuses the item is passed over in favour of whatever comes
// next. If nothing decides, null is returned with _overlapContainer still false, and OnRelease
// uses the low hop.
const engine::RaycastHit2D* InteractiveItem::FindSurface(
    const std::vector<engine::RaycastHit2D>& hits, bool& released) {
  for (const engine::RaycastHit2D& hit : hits) {
    if (!hit.collider) continue;
    engine::Object& hitObject = hit.collider->GetObject();
    // The item's own collider (and its pictures') is not a surface to land on.
    if (&hitObject == &GetObject() || hitObject.IsChildOf(GetObject())) continue;
    auto* container = hitObject.GetComponent<InteractiveItemContainer>();
    if (!container) {
      ReleaseToHome();
      released = true;
      return &hit;
    }
    if (container->CheckOverlapped(*this)) {
      _overlapContainer = true;
      return nullptr;
    }
  }
  return nullptr;
}

glm::vec3 InteractiveItem::CheckPosition(glm::vec3 target) const {
  engine::RectTransform* exit = _exit.Get();
  if (exit && _exitList && !_exitList->empty()) {
    engine::Object* parent = GetObject().Parent();
    glm::vec3 world = parent ? parent->GetTransform().TransformPoint(target) : target;
    // The exit is tested in world space but the target is local to the current parent, hence the
    // conversion before the test and the one back for the chosen point.
    if (Tessel::RectUtility::Contains(glm::vec2(world), *exit)) {
      int pick = engine::Random::Range(0, static_cast<int>(_exitList->size()));
      if (engine::RectTransform* point = (*_exitList)[pick].Get()) {
        glm::vec3 pointWorld = point->Position();
        target = parent ? parent->GetTransform().InverseTransformPoint(pointWorld) : pointWorld;
      }
    }
  }
  // Applies to redirected and ordinary targets alike: with the default 20, a y of 100 becomes 120.
  target.y += _releaseOffsetY;
  return target;
}

void InteractiveItem::OnRelease() {
  // Left over from an earlier release, a true value would suppress this landing.
  _overlapContainer = false;
  glm::vec3 world = GetTransform().Position();
  _hits = engine::Physics2D::RaycastAll({world.x, world.y}, {0.0f, -1.0f});
  const engine::RaycastHit2D* surface = nullptr;
  bool released = false;
  if (_hits.empty()) {
    ReleaseToHome();
  } else {
    surface = FindSurface(_hits, released);
  }

  // Read only now because ReleaseToHome may have changed the parent, and with it the local
  // position.
  glm::vec3 local = GetTransform().LocalPosition();
  // Takes the lift back out: at a local y of 130 with an offset of 30, the item aims for 100
  // before the release offset is added.
  glm::vec3 target{local.x, local.y - _clickOffset.y, local.z};
  // A null surface also takes the low branch, as does one at a distance of exactly 1; both keep
  // the height worked out above.
  if (surface && surface->distance > kHighLandingDistance) {
    // The surface's height in the space the item stands in, so it lands on it exactly.
    engine::Object* parent = GetObject().Parent();
    glm::vec3 hit{surface->point, 0.0f};
    target.y = parent ? parent->GetTransform().InverseTransformPoint(hit).y : hit.y;
    _jumpPowerRelease = _jumpPowerReleaseHigh;
    _jumpDuration = _jumpDurationHigh;
    _jumpPower = _jumpPowerHigh;
  } else {
    _jumpPowerRelease = _jumpPowerReleaseLow;
    _jumpDuration = _jumpDurationLow;
    _jumpPower = _jumpPowerLow;
  }
  target = CheckPosition(target);
  // An item taken by a container keeps its earlier resting place and gets no landing here.
  if (!_overlapContainer) _initPosition = target;
  // With more than one touch another finger is still down and may be holding something, so
  // scrolling waits.
  if (TouchCount() <= 1) SetScrolling(true);
  if (!_overlapContainer) StartLanding(target);
  _timer.Reset();
  // Cleared only after the target has been worked out from it.
  _clickOffset = glm::vec3(0.0f);
}

void InteractiveItem::StartLanding(const glm::vec3& target) {
  // Must come before the new sequence is stored, or the old one would keep running with no handle
  // to stop it.
  CompleteLanding();
  engine::Transform& transform = GetTransform();
  _sequence = engine::Tweens::NewSequence();
  _sequence.Append(engine::Tweens::LocalJump(transform, target, _jumpPowerRelease, 1, _jumpDuration));
  _sequence.Join(engine::Tweens::Scale(transform, _localScale, _scaleDurationRelease));
  // Runs once both the jump and the scaling are over. It captures this, so the sequence must not
  // outlive the item; OnDestroy ends it.
  _sequence.AppendCallback([this] {
    if (_onEnable && !room::IsSoundPlayingOn(ESoundType::SFX_Home_PutDown, GetObject()))
      room::PlaySoundOn(ESoundType::SFX_Home_PutDown, GetObject());
    Bounce();
  });
  _sequence.SetTarget(this);
}

void InteractiveItem::Bounce() {
  // Read now: the item may have been moved since the landing was built.
  engine::Transform& transform = GetTransform();
  // Start and end are the same place, so only the hop's height shows.
  _bounce = engine::Tweens::LocalJump(transform, transform.LocalPosition(), _jumpPower, 1,
                                      std::max(_bounceDuration, kMinDuration));
  _bounce.SetTarget(this);
}

void InteractiveItem::OnDisable() {
  _onEnable = false;
  // Ended before the position is set below, so a running jump cannot move the item off it.
  CompleteLanding();
  // Inside a container the resting place is the container's business.
  if (_rectTransform && GetObject().Parent() == _parent.Get())
    GetTransform().SetLocalPosition(_initPosition);
  _clickOffset = glm::vec3(0.0f);
}

void InteractiveItem::OnDestroy() {
  _onEnable = false;
  CompleteLanding();
}
