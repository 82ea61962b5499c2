#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The base of everything the child can pick up: it knows where the object rests and what
// picking it up and letting it go do to it. Following a finger (telling a tap from a drag) is
// added by the stages and the museum that let the child drag things.
class Dragable : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Dragable";
  static void Describe(engine::TypeBuilder<Dragable>& type) {
    type.Field("_isActive", &Dragable::_isActive);
  }

  // Takes the object's rectangle and makes its current local position the resting place.
  // Subclasses extend it and call it first.
  virtual void Init();
  // A touch ended as a tap; nothing by default.
  virtual void OnClick() {}
  // Picked up: shown at twice its size.
  virtual void OnSelect();
  // Let go: back to its resting place at its own size.
  virtual void OnRelease();

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active) { _isActive = active; }
  const glm::vec3& InitPosition() const { return _initPosition; }
  engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }

 protected:
  // While false a touch can only end as a tap.
  bool _isActive = true;
  glm::vec3 _initPosition{0.0f};
  engine::Ref<engine::RectTransform> _rectTransform;
};
