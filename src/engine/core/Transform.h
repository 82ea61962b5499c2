#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Placement of an object relative to its parent: position, rotation (a quaternion) and scale.
// The world matrix (and its inverse) is kept from one call to the next and worked out again
// only after a change of this transform, of an ancestor, or of the parent chain itself: every
// setter marks this transform and everything below it stale, and the object calls
// HierarchyChanged when it is moved to another parent.
class Transform : public Component {
 public:
  Transform() = default;

  // Whether this is a UI element's rectangle (RectTransform); cheaper than a cast, which hit
  // tests and drawing ask for every element.
  bool IsRect() const { return _isRect; }

  virtual glm::vec3 LocalPosition() const { return _localPosition; }
  virtual void SetLocalPosition(const glm::vec3& position) { Assign(_localPosition, position); }
  const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& rotation) {
    Assign(_localRotation, glm::normalize(rotation));
  }
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& scale) { Assign(_localScale, scale); }

  // Euler angles in degrees (z is the rotation on screen).
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& worldPosition);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& worldRotation);
  // The world scale, read off the axes of the world matrix (exact without skew).
  glm::vec3 LossyScale() const;

  glm::mat4 LocalMatrix() const;
  const glm::mat4& LocalToWorldMatrix() const;
  const glm::mat4& WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
  glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

  Transform* ParentTransform() const;

  // Copies the placement of another transform of the same kind (used when copying templates).
  virtual void CopyPlacementFrom(const Transform& other);

  // The object was given another parent (or none): what was derived from the old one is stale.
  void HierarchyChanged() { MarkStale(); }

 protected:
  explicit Transform(bool isRect) : _isRect(isRect) {}

  // Marks this transform and all below it stale. A stale transform's descendants are always
  // stale too (working one out works out its ancestors first), so the walk stops at the first
  // one already stale.
  void MarkStale();
  template <typename T>
  void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkStale();
  }
  // Brings what this transform derives up to date (its ancestors first).
  void Refresh() const;
  // Works out what this transform derives from its placement; its parent is up to date.
  virtual void Derive() const;

  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};

 private:
  bool _isRect = false;
  mutable glm::mat4 _localToWorld{1.0f};
  mutable glm::mat4 _worldToLocal{1.0f};
  mutable bool _stale = true;
  mutable bool _inverseStale = true;
};

}  // namespace engine
