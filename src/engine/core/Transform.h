#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Placement of an object relative to its parent: position, rotation (a quaternion) and scale.
// World values are derived through the parent chain on request.
class Transform : public Component {
 public:
  Transform() = default;

  virtual glm::vec3 LocalPosition() const { return _localPosition; }
  virtual void SetLocalPosition(const glm::vec3& position) { _localPosition = position; }
  const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& rotation) { _localRotation = glm::normalize(rotation); }
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& scale) { _localScale = scale; }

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
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
  glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

  Transform* ParentTransform() const;

  // Copies the placement of another transform of the same kind (used when copying templates).
  virtual void CopyPlacementFrom(const Transform& other);

 protected:
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
};

}  // namespace engine
