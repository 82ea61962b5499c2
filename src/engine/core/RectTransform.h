#pragma once

#include <array>

#include "engine/core/Transform.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// The placement of a UI element: a rectangle anchored in its parent's rectangle.
// The anchored position is the pivot's offset from the anchor reference point
// (the anchors blended by the pivot); the size is the anchors' span plus the size delta.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() : Transform(true) {}
  // The transform as a rectangle, or null when it is a plain transform.
  static RectTransform* Of(Transform& transform) {
    return transform.IsRect() ? static_cast<RectTransform*>(&transform) : nullptr;
  }
  static const RectTransform* Of(const Transform& transform) {
    return transform.IsRect() ? static_cast<const RectTransform*>(&transform) : nullptr;
  }

  const glm::vec2& AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(const glm::vec2& anchor) { Assign(_anchorMin, anchor); }
  const glm::vec2& AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(const glm::vec2& anchor) { Assign(_anchorMax, anchor); }
  const glm::vec2& Pivot() const { return _pivot; }
  void SetPivot(const glm::vec2& pivot) { Assign(_pivot, pivot); }
  const glm::vec2& AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(const glm::vec2& position) { Assign(_anchoredPosition, position); }
  const glm::vec2& SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(const glm::vec2& size) { Assign(_sizeDelta, size); }
  // Makes the rectangle this size along one axis without moving the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in this element's own space (the pivot is the origin). Kept with the world
  // matrix: a change of this element or of an ancestor works it out again.
  const Rect& GetRect() const;
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  std::array<glm::vec3, 4> GetLocalCorners() const;

  glm::vec3 LocalPosition() const override;
  void SetLocalPosition(const glm::vec3& position) override;
  void CopyPlacementFrom(const Transform& other) override;

 protected:
  void Derive() const override;

 private:
  Rect ParentRect() const;
  glm::vec2 AnchorReference() const;

  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _anchoredPosition{0.0f};
  glm::vec2 _sizeDelta{100.0f};
  mutable Rect _rect;
};

}  // namespace engine
