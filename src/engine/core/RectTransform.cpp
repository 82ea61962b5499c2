/*
 * Places a rectangle relative to its parent's rectangle through anchors, a pivot, an offset and a
 * size difference. Derive works out the rectangle around the pivot, and GetRect calls Refresh
 * before handing it out. Asking for a parent's rectangle therefore works up the chain of
 * RectTransforms, ending at a parent of another kind or at none.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Object.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  Object* parent = GetObject().Parent();
  if (!parent) return {};
  if (auto* rect = RectTransform::Of(parent->GetTransform())) {
    return rect->GetRect();
  }
  return {};
}

// The point, in the parent's space, that the anchored position is measured from: a parent from -50
// to 50 with anchors 0 and 1 and pivot 0.5 gives 0.
glm::vec2 RectTransform::AnchorReference() const {
  Rect parent = ParentRect();
  return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

const Rect& RectTransform::GetRect() const {
  Refresh();
  return _rect;
}

void RectTransform::Derive() const {
  // A parent 200 wide, anchors 0.25 and 0.75 and a size delta of 20 give 120; with pivot 0.5 the
  // rectangle starts at -60, so the pivot is the local origin.
  glm::vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  glm::vec2 min = -size * _pivot;
  _rect = {min.x, min.y, size.x, size.y};
  Transform::Derive();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  float span = ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
  glm::vec2 sizeDelta = _sizeDelta;
  // Solves Derive's size formula for the delta, so the anchors stay put and the other axis is
  // untouched.
  sizeDelta[i] = size - span;
  SetSizeDelta(sizeDelta);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  Rect rect = GetRect();
  return {glm::vec3(rect.x, rect.y, 0.0f), glm::vec3(rect.x, rect.y + rect.height, 0.0f),
          glm::vec3(rect.x + rect.width, rect.y + rect.height, 0.0f),
          glm::vec3(rect.x + rect.width, rect.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  std::array<glm::vec3, 4> corners = GetLocalCorners();
  glm::mat4 toWorld = LocalToWorldMatrix();
  for (glm::vec3& corner : corners) corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
  return corners;
}

glm::vec3 RectTransform::LocalPosition() const {
  glm::vec2 position = AnchorReference() + _anchoredPosition;
  return {position, _localPosition.z};
}

void RectTransform::SetLocalPosition(const glm::vec3& position) {
  // The inverse of LocalPosition: x and y are stored as an offset from the anchors, and only z
  // goes into _localPosition.
  SetAnchoredPosition(glm::vec2(position) - AnchorReference());
  Assign(_localPosition.z, position.z);
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
  Transform::CopyPlacementFrom(other);
  if (auto* rect = RectTransform::Of(other)) {
    _anchorMin = rect->_anchorMin;
    _anchorMax = rect->_anchorMax;
    _pivot = rect->_pivot;
    _anchoredPosition = rect->_anchoredPosition;
    _sizeDelta = rect->_sizeDelta;
    MarkStale();
  }
}

}  // namespace engine
