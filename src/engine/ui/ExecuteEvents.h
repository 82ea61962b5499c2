#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Sends one kind of pointer event to the components of an object that handle it.
class ExecuteEvents {
 public:
  template <typename Handler>
  using Method = void (Handler::*)(PointerEventData&);

  // Whether an active, enabled component of the object handles the event.
  template <typename Handler>
  static bool CanHandle(const Object& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      Component& component = object.ComponentAt(i);
      if (dynamic_cast<Handler*>(&component) && component.IsActiveAndEnabled()) return true;
    }
    return false;
  }

  // Calls every handling component of the object; false when none handles it.
  template <typename Handler>
  static bool Execute(Object* object, PointerEventData& event, Method<Handler> method) {
    if (!object) return false;
    std::vector<Ref<Component>> targets;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
      Component& component = object->ComponentAt(i);
      if (dynamic_cast<Handler*>(&component)) targets.emplace_back(&component);
    }
    bool handled = false;
    for (const Ref<Component>& target : targets) {
      Component* component = target.Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      (dynamic_cast<Handler*>(component)->*method)(event);
      handled = true;
    }
    return handled;
  }

  // The object itself or its nearest ancestor that handles the event.
  template <typename Handler>
  static Object* GetEventHandler(Object* start) {
    for (Object* object = start; object; object = object->Parent()) {
      if (CanHandle<Handler>(*object)) return object;
    }
    return nullptr;
  }

  // Sends the event to the nearest handler from start upwards and returns it (or null).
  template <typename Handler>
  static Object* ExecuteHierarchy(Object* start, PointerEventData& event, Method<Handler> method) {
    Object* handler = GetEventHandler<Handler>(start);
    if (handler) Execute<Handler>(handler, event, method);
    return handler;
  }
};

}  // namespace engine
