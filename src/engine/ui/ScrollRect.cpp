/*
 * Moves a content rectangle inside a viewport, with the finger during a drag and by its own speed
 * or spring afterwards. OnBeginDrag notes where finger and content started, OnDrag places the
 * content from those two points, and OnEndDrag leaves the movement to Advance. While a drag lasts,
 * Advance does not move the content but measures the speed the glide will start with. The limits
 * come from CalculateOffset, which reads the bounds last stored by UpdateBounds, so those must be
 * refreshed first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// How far an over-pulled content shows: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float magnitude = std::abs(overStretching);
  // The result approaches viewSize without passing it and keeps the sign of the pull: 100 over a
  // view of 100 shows as about 35.
  return (1.0f - 1.0f / (magnitude * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target that reaches it in about smoothTime.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 for a positive step, so a long frame cannot
  // make the spring blow up.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * deltaTime;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the step reached or passed the target from either side; it then ends there with no
  // speed left, so the spring does not swing over.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    speed = 0.0f;
  }
  return result;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = _viewport.Get()) return viewport;
  return RectTransform::Of(GetObject().GetTransform());
}

void ScrollRect::UpdateBounds() {
  RectTransform* viewport = Viewport();
  RectTransform* content = _content.Get();
  if (!viewport || !content) return;
  Rect view = viewport->GetRect();
  _viewBounds = {view.Min(), view.Max()};
  // Going through world space takes in the content's own scale and rotation; the bounds are the
  // upright box around its four corners.
  glm::mat4 toView = viewport->WorldToLocalMatrix();
  glm::vec2 low(1e30f), high(-1e30f);
  for (const glm::vec3& corner : content->GetWorldCorners()) {
    glm::vec2 point = glm::vec2(toView * glm::vec4(corner, 1.0f));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // Content smaller than the viewport is held where its pivot puts it.
  glm::vec2 size = high - low;
  // Such content gets bounds as large as the view, so it has no spare length to scroll. In a view
  // from 0 to 100, content from 0 to 20 with pivot 0 has excess 80 and centre 10 + 40 = 50, giving
  // 0 to 100.
  glm::vec2 excess = _viewBounds.Size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] <= 0) continue;
    float center = (low[axis] + high[axis]) * 0.5f - excess[axis] * (content->Pivot()[axis] - 0.5f);
    low[axis] = center - _viewBounds.Size()[axis] * 0.5f;
    high[axis] = center + _viewBounds.Size()[axis] * 0.5f;
  }
  _contentBounds = {low, high};
}

glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
  glm::vec2 offset(0.0f);
  if (_movementType == MovementType::Unrestricted) return offset;
  glm::vec2 min = _contentBounds.min + delta;
  glm::vec2 max = _contentBounds.max + delta;
  bool axes[2] = {_horizontal, _vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    // A gap at the low end gives a negative offset: content from 10 to 210 in a view from 0 to 100
    // must move by -10.
    if (min[axis] > _viewBounds.min[axis]) {
      offset[axis] = _viewBounds.min[axis] - min[axis];
    } else if (max[axis] < _viewBounds.max[axis]) {
      offset[axis] = _viewBounds.max[axis] - max[axis];
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  glm::vec2 current = content->AnchoredPosition();
  // A locked axis keeps its present value, whatever the caller worked out for it.
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position != current) {
    content->SetAnchoredPosition(position);
    // The stored bounds describe the old place once the content has moved.
    UpdateBounds();
  }
}

// Ends an earlier glide, so that its speed is not blended into the one measured during the next
// drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  RectTransform* viewport = Viewport();
  if (!_content || !viewport) return;
  // From where the finger went down, so the content stays under it past the drag threshold.
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, event.pressPosition,
                                                                &local)) {
    return;
  }
  UpdateBounds();
  _pointerStartLocal = local;
  _contentStartPosition = _content->AnchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  RectTransform* viewport = Viewport();
  if (!_dragging || !_content || !viewport) return;
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, event.position,
                                                                &local)) {
    return;
  }
  UpdateBounds();
  // Measured from the start of the drag and not added up event by event, so limits applied on the
  // way leave no lasting shift between finger and content.
  glm::vec2 position = _contentStartPosition + (local - _pointerStartLocal);
  // CalculateOffset expects a movement from where the content is now, not a position.
  glm::vec2 offset = CalculateOffset(position - _content->AnchoredPosition());
  position += offset;
  if (_movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has just put the content at its limit; this gives back a part of the pull.
      // Pulled 100 too far in a view of 100, the offset is -100 and the content ends about 35 past
      // the limit.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::Update() { Advance(Time::UnscaledDeltaTime()); }

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = glm::vec2(0.0f);
  // Without this the first drag step after enabling would take a move made in between for speed.
  _hasPreviousPosition = false;
}

void ScrollRect::Advance(float deltaTime) {
  RectTransform* content = _content.Get();
  // A step of no length would divide by zero where the speed is measured.
  if (!content || deltaTime <= 0) return;
  UpdateBounds();
  glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
    glm::vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (_movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = _velocity[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                    _elasticity, deltaTime);
        // Speeds under one unit per second count as rest, or the content would creep on.
        _velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
      } else if (_inertia) {
        // The power ties the loss to time and not to the number of frames: at a rate of 0.135 a
        // speed of 1000 falls to about 367 after half a second and to 135 after a whole one.
        _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
        if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
        position[axis] += _velocity[axis] * deltaTime;
      } else {
        _velocity[axis] = 0.0f;
      }
    }
    if (_movementType == MovementType::Clamped) {
      // Checked before the move is made, so clamped content is not placed past its end even for
      // one frame.
      glm::vec2 clamp = CalculateOffset(position - content->AnchoredPosition());
      position += clamp;
      for (int axis = 0; axis < 2; ++axis) {
        if (clamp[axis] != 0) _velocity[axis] = 0.0f;  // stopped at an end
      }
    }
    SetContentAnchoredPosition(position);
  }
  if (_dragging && _inertia && _hasPreviousPosition) {
    glm::vec2 measured = (content->AnchoredPosition() - _previousPosition) / deltaTime;
    // Blending evens out jerky finger movement: a frame of 0.02 seconds counts for a fifth, one of
    // 0.1 or longer replaces the old speed.
    _velocity = glm::mix(_velocity, measured, std::min(1.0f, deltaTime * 10.0f));
  }
  // Noted when no drag is on as well, so the first measurement of a drag starts from the latest
  // step.
  _previousPosition = content->AnchoredPosition();
  _hasPreviousPosition = true;
}

float ScrollRect::HorizontalNormalizedPosition() {
  UpdateBounds();
  float spare = _contentBounds.Size().x - _viewBounds.Size().x;
  if (spare <= 0) return 0.0f;
  // A view from 0 to 100 over content from -50 to 250 has 200 to spare and stands at 50 / 200 =
  // 0.25.
  return (_viewBounds.min.x - _contentBounds.min.x) / spare;
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  UpdateBounds();
  float spare = _contentBounds.Size().x - _viewBounds.Size().x;
  if (spare <= 0) return;
  // The reverse of the reading above: 0.25 with 200 to spare wants the content's left end 50
  // before the view's.
  float wantedMin = _viewBounds.min.x - std::clamp(position, 0.0f, 1.0f) * spare;
  glm::vec2 anchored = content->AnchoredPosition();
  anchored.x += wantedMin - _contentBounds.min.x;
  bool horizontal = _horizontal;
  // Switched on for this one call, since the setter would otherwise hold x in place on an area
  // that does not scroll sideways.
  _horizontal = true;
  SetContentAnchoredPosition(anchored);
  _horizontal = horizontal;
  // A glide still under way would carry the content off the place just set.
  _velocity.x = 0.0f;
}

}  // namespace engine
