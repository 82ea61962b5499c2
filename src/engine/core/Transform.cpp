/*
 * Turns a transform's local position, rotation and scale into world-space values and back. Matrix
 * queries go through Refresh, which rebuilds stale matrices from the topmost stale ancestor down,
 * while MarkStale pushes changes the other way, from a transform to its descendants. The inverse
 * is worked out separately and only on demand. World rotation bypasses the matrices and is
 * multiplied up the parent chain, and the world-space setters convert into the parent's space
 * before storing.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace engine {

glm::vec3 Transform::LocalEulerAngles() const {
  // The angles are worked back from the quaternion, so they can differ from those set while
  // meaning the same rotation: 270 about z reads back as -90.
  return glm::degrees(glm::eulerAngles(_localRotation));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(glm::quat(glm::radians(degrees)));
}

Transform* Transform::ParentTransform() const {
  Object* parent = GetObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
  // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
  // (10, 0, 0), the point (1, 0, 0) lands on (12, 0, 0). The position comes from the virtual
  // LocalPosition(), so an override takes effect here.
  glm::mat4 matrix = glm::translate(glm::mat4(1.0f), LocalPosition());
  matrix *= glm::mat4_cast(_localRotation);
  return glm::scale(matrix, _localScale);
}

void Transform::MarkStale() {
  if (_stale) return;
  _stale = true;
  _inverseStale = true;
  for (const auto& child : GetObject().Children()) child->GetTransform().MarkStale();
}

void Transform::Refresh() const {
  if (!_stale) return;
  Transform* parent = ParentTransform();
  // Derive reads the parent's stored matrix directly, so the parent has to be current first.
  if (parent) parent->Refresh();
  Derive();
  _stale = false;
  // The world matrix has just changed, so an inverse kept from before no longer matches it.
  _inverseStale = true;
}

void Transform::Derive() const {
  Transform* parent = ParentTransform();
  _localToWorld = parent ? parent->_localToWorld * LocalMatrix() : LocalMatrix();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
  Refresh();
  return _localToWorld;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
  Refresh();
  if (_inverseStale) {
    _worldToLocal = glm::inverse(_localToWorld);
    _inverseStale = false;
  }
  return _worldToLocal;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
  return Rotation() * localDirection;
}

glm::vec3 Transform::Position() const {
  Transform* parent = ParentTransform();
  return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
  Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

glm::quat Transform::Rotation() const {
  glm::quat rotation = _localRotation;
  for (Transform* parent = ParentTransform(); parent; parent = parent->ParentTransform()) {
    // Ancestors multiply from the left: a child turned 30 degrees about z under a parent turned 90
    // ends up at 120.
    rotation = parent->_localRotation * rotation;
  }
  return rotation;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
  Transform* parent = ParentTransform();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
}

glm::vec3 Transform::LossyScale() const {
  glm::mat4 matrix = LocalToWorldMatrix();
  // Undoing the world rotation leaves the scale on the diagonal.
  glm::mat3 axes = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(matrix);
  return {axes[0][0], axes[1][1], axes[2][2]};
}

void Transform::CopyPlacementFrom(const Transform& other) {
  // The fields are written directly, so the subtree is marked stale once instead of once per
  // setter.
  _localPosition = other._localPosition;
  _localRotation = other._localRotation;
  _localScale = other._localScale;
  MarkStale();
}

}  // namespace engine
