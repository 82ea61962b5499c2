/*
 * Forwards a component's queries to its owning object and passes enabled changes on to Lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _object->GetTransform(); }

const std::string& Component::Name() const { return _object->Name(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
  // _object is null until an object takes the component, so it is tested before being
  // dereferenced.
  return _enabled && _object && _object->GetScene() && _object->ActiveInHierarchy();
}

}  // namespace engine
